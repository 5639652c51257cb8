// The class object, through which COM creates a plug-in's objects.
#pragma once

#include "plugin/com_object.h"

namespace tidewire {

template <class Object>
class ClassFactory final : public ComObject<IClassFactory> {
 public:
  explicit ClassFactory(const ModuleInfo& module) : m_Module(module) {}

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    return outer ? CLASS_E_NOAGGREGATION : CreateObject<Object>(m_Module, iid, object);
  }

  STDMETHODIMP LockServer(BOOL lock) override {
    g_module_locks += lock ? 1 : -1;
    return S_OK;
  }

 private:
  void* FindInterface(REFIID iid) override {
    return iid == IID_IClassFactory ? static_cast<IClassFactory*>(this) : nullptr;
  }

  const ModuleInfo& m_Module;
};

}  // namespace tidewire
