// What an object with a dual interface needs besides its own methods: IDispatch, served from the
// type library, and the promise of error information.
#pragma once

#include "plugin/com_object.h"
#include "plugin/type_library.h"

namespace tidewire {

template <class Interface>
class DualObject : public ComObject<Interface, ISupportErrorInfo> {
 public:
  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
  }

  STDMETHODIMP GetTypeInfo(UINT index, LCID /*locale*/, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    const HRESULT status = LoadTypeInfo();
    return FAILED(status) ? status : m_TypeInfo.CopyTo(info);
  }

  STDMETHODIMP GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID /*locale*/,
                             DISPID* ids) override {
    if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!names || !ids) return E_POINTER;
    const HRESULT status = LoadTypeInfo();
    return FAILED(status) ? status : m_TypeInfo->GetIDsOfNames(names, count, ids);
  }

  STDMETHODIMP Invoke(DISPID id, REFIID reserved, LCID /*locale*/, WORD flags,
                      DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                      UINT* bad_argument) override {
    if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    const HRESULT status = LoadTypeInfo();
    if (FAILED(status)) return status;
    const ComPtr<Interface> self = KeepAlive();
    return m_TypeInfo->Invoke(self.Get(), id, flags, arguments, result, exception, bad_argument);
  }

  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override {
    return iid == m_Module.iid ? S_OK : S_FALSE;
  }

 protected:
  explicit DualObject(const ModuleInfo& module) : m_Module(module) {}

  // The host may release its last reference while a call lets the message queue run.
  ComPtr<Interface> KeepAlive() { return static_cast<Interface*>(this); }

  const ModuleInfo& m_Module;

 private:
  void* FindInterface(REFIID iid) override {
    if (iid == m_Module.iid || iid == IID_IDispatch) return static_cast<Interface*>(this);
    return iid == IID_ISupportErrorInfo ? static_cast<ISupportErrorInfo*>(this) : nullptr;
  }

  // At first use: a host that calls through the vtable never needs it.
  HRESULT LoadTypeInfo() {
    return AtBoundary(m_Module, [this] {
      if (!m_TypeInfo) m_TypeInfo = LoadOwnTypeInfo(m_Module.iid);
    });
  }

  ComPtr<ITypeInfo> m_TypeInfo;
};

}  // namespace tidewire
