// One instance of a type for each thread, without thread_local: with this compiler, one that has a
// destructor crashes the host once the DLL is unloaded.
//
// An instance belongs to those who hold it and goes with the last of them. So nothing has to run
// when a thread ends.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <utility>

#include "platform/win32/win32_support.h"

namespace tidewire {

template <class T>
class PerThread {
 public:
  // The calling thread's instance, made from the arguments if it has none.
  template <class... Arguments>
  std::shared_ptr<T> Get(Arguments&&... arguments) {
    AcquireSRWLockExclusive(&m_Lock);
    const Unique<SRWLOCK*, ReleaseSRWLockExclusive> held(&m_Lock);

    std::erase_if(m_Instances, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<T>& known = m_Instances[GetCurrentThreadId()];
    std::shared_ptr<T> instance = known.lock();
    if (!instance) known = instance = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    return instance;
  }

 private:
  SRWLOCK m_Lock = SRWLOCK_INIT;
  std::map<DWORD, std::weak_ptr<T>> m_Instances;
};

}  // namespace tidewire
