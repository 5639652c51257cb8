// Calls the shipped plug-ins as a host does. It declares their interface by hand, so that a change
// to the interface definition which would break a host breaks the tests too.
#pragma once

#include <gtest/gtest.h>
#include <wrl/client.h>

#include "platform/win32/automation.h"
#include "support/win32/host.h"

namespace tidewire::test {

using Microsoft::WRL::ComPtr;

// The proxy for a test that needs no page.
inline constexpr std::u16string_view kNobodyListens = u"127.0.0.1:1";

struct IListing : IDispatch {
  STDMETHOD(InitInstance)(BSTR, BSTR, LONG, LONG, LONG, VARIANT_BOOL*) PURE;
  STDMETHOD(ExitInstance)() PURE;
  STDMETHOD(Get_SourceName)(BSTR*) PURE;
  STDMETHOD(Get_CategoryNum)(short*) PURE;
  STDMETHOD(Get_CategoryName)(short, BSTR*) PURE;
  STDMETHOD(Get_CategoryNames)(SAFEARRAY**) PURE;
  STDMETHOD(Make_NewsList)(short, VARIANT_BOOL*) PURE;
  STDMETHOD(Get_NewsNum)(short, LONG*) PURE;
  STDMETHOD(Get_NewsList)(short, SAFEARRAY**) PURE;
  STDMETHOD(Get_Contents)(short, LONG, BSTR*) PURE;
  STDMETHOD(Get_URL)(short, LONG, BSTR*) PURE;
  STDMETHOD(Get_Title)(short, LONG, BSTR*) PURE;
  STDMETHOD(Get_Date)(short, LONG, BSTR*) PURE;
  STDMETHOD(Get_Option)(SAFEARRAY**) PURE;
};

struct Identifiers {
  GUID libid;
  CLSID clsid;
  IID iid;
};

// From the type library of tw_<module_name>.dll in the current directory.
Identifiers IdentifiersOf(const std::wstring& module_name);

// Runs regsvr32 on that file, and returns its exit status.
DWORD Regsvr32(const std::wstring& module_name, const std::wstring& options = L"/s");

// Takes over an array of BSTR, and expects its lower bound.
StringList TakeList(SAFEARRAY* array, LONG lower_bound);

// One plug-in object, called through its vtable. A failing call throws.
class Plugin {
 public:
  // By its ProgID.
  static Plugin Create(const std::wstring& module_name);

  // Without the registry, from a DLL that the caller has loaded.
  static Plugin Create(HMODULE library, const Identifiers& identifiers);

  Plugin(IUnknown* unknown, REFIID iid);

  IListing* operator->() const { return object.Get(); }

  void Init(std::u16string_view proxy) const;
  bool Make_NewsList(short category) const;
  LONG Get_NewsNum(short category) const;
  StringList Get_NewsList(short category) const;

  // Any operation that gives a text.
  template <class Method, class... Arguments>
  std::u16string Text(Method method, Arguments... arguments) const {
    UniqueBstr text;
    ThrowIfFailed((object.Get()->*method)(arguments..., Receive(text)), "A call failed");
    return FromBstr(text.get());
  }

  ComPtr<IListing> object;
};

// A test in a single-threaded apartment, with the shipped files in its current directory.
class HostTest : public testing::Test {
 protected:
  HostTest() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~HostTest() override { CoUninitialize(); }

  // Loads the DLL for the rest of the test, and creates an object without the registry.
  Plugin Load(const std::wstring& module_name);

  HRESULT CanUnloadNow() const;

  InstallFolder folder;
  Unique<HMODULE, FreeLibrary> library;
};

}  // namespace tidewire::test
