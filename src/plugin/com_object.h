// IUnknown for every object of the DLL, and the count that DllCanUnloadNow answers from.
#pragma once

#include <wrl/client.h>

#include <atomic>

#include "plugin/boundary.h"

namespace tidewire {

using Microsoft::WRL::ComPtr;

// Live objects, class factories among them, and the host's LockServer calls.
inline std::atomic<long> g_module_locks = 0;

// The first interface is the object's identity. It starts with one reference, its creator's.
template <class First, class... Others>
class ComObject : public First, public Others... {
 public:
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = iid == IID_IUnknown ? static_cast<First*>(this) : FindInterface(iid);
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }

  STDMETHODIMP_(ULONG) AddRef() override { return ++m_References; }

  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --m_References;
    if (left == 0) {
      delete this;
      --g_module_locks;
    }
    return left;
  }

 protected:
  ComObject() = default;
  virtual ~ComObject() = default;

 private:
  // Null for one that the object does not have.
  virtual void* FindInterface(REFIID iid) = 0;

  std::atomic<ULONG> m_References = 1;
};

// The only way in which objects are made.
template <class Object>
HRESULT CreateObject(const ModuleInfo& module, REFIID iid, void** object) noexcept {
  Object* created = nullptr;
  const HRESULT creation = AtBoundary(module, [&] { created = new Object(module); });
  if (FAILED(creation)) return creation;
  ++g_module_locks;
  const HRESULT query = created->QueryInterface(iid, object);
  created->Release();
  return query;
}

}  // namespace tidewire
