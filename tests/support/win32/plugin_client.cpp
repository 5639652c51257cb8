/*
 * Creates plug-in objects either through the registry or straight from the class factory of a
 * loaded DLL. Both ways end in the constructor of Plugin, which asks for the interface by the
 * identifier that IdentifiersOf reads from the type library, and then calls go through the
 * hand-declared IListing. A failed HRESULT goes to ThrowIfFailed, while unexpected values are
 * reported as GoogleTest failures.
 */
#include "support/win32/plugin_client.h"

namespace tidewire::test {
namespace {

// `name` is a copy because FindName takes a buffer that it may change. `found` goes in as the most
// matches wanted and comes back as the number found; at 0 there is no `info` to call, hence the
// check before GetTypeAttr.
GUID GuidOfType(ITypeLib* library, std::wstring name) {
  ComPtr<ITypeInfo> info;
  MEMBERID member = 0;
  USHORT found = 1;
  TYPEATTR* attributes = nullptr;
  ThrowIfFailed(library->FindName(name.data(), 0, &info, &member, &found), "FindName");
  ThrowIfFailed(found == 1 ? info->GetTypeAttr(&attributes) : E_FAIL, "GetTypeAttr");
  const GUID guid = attributes->guid;
  info->ReleaseTypeAttr(attributes);
  return guid;
}

}  // namespace

Identifiers IdentifiersOf(const std::wstring& module_name) {
  const std::wstring name = L"tw_" + module_name;
  ComPtr<ITypeLib> library;
  TLIBATTR* attributes = nullptr;
  ThrowIfFailed(
      LoadTypeLibEx(std::filesystem::absolute(name + L".dll").c_str(), REGKIND_NONE, &library),
      "LoadTypeLibEx");
  ThrowIfFailed(library->GetLibAttr(&attributes), "GetLibAttr");
  const GUID libid = attributes->guid;
  library->ReleaseTLibAttr(attributes);
  // For module "abc" the file is tw_abc.dll, the class tw_abc and the interface _tw_abc.
  return {libid, GuidOfType(library.Get(), name), GuidOfType(library.Get(), L"_" + name)};
}

DWORD Regsvr32(const std::wstring& module_name, const std::wstring& options) {
  // The temporary Process lives until ExitStatus has returned, and its destructor then ends a
  // regsvr32 that is still running.
  return Process(L"regsvr32", options + L" tw_" + module_name + L".dll").ExitStatus();
}

StringList TakeList(SAFEARRAY* array, LONG lower_bound) {
  // Frees the array on every way out, including a throw, so the texts are copied into the result
  // first.
  const UniqueSafeArray owner(array);
  VARTYPE type = VT_EMPTY;
  ThrowIfFailed(SafeArrayGetVartype(array, &type), "SafeArrayGetVartype");
  EXPECT_EQ(type, VT_BSTR);
  EXPECT_EQ(array->rgsabound[0].lLbound, lower_bound);
  StringList texts(array->rgsabound[0].cElements);
  const auto* element = static_cast<BSTR*>(array->pvData);
  for (std::u16string& text : texts) text = FromBstr(*element++);
  return texts;
}

Plugin Plugin::Create(const std::wstring& module_name) {
  CLSID clsid{};
  ComPtr<IUnknown> unknown;
  ThrowIfFailed(CLSIDFromProgID((L"TidewireModule.tw_" + module_name).c_str(), &clsid), "ProgID");
  ThrowIfFailed(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&unknown)),
                "CoCreateInstance");
  // The constructor takes its own reference through QueryInterface, so `unknown` can let go of the
  // object on return.
  return {unknown.Get(), IdentifiersOf(module_name).iid};
}

Plugin Plugin::Create(HMODULE library, const Identifiers& identifiers) {
  ComPtr<IClassFactory> factory;
  ComPtr<IUnknown> unknown;
  ThrowIfFailed(FindExport<decltype(DllGetClassObject)>(library, "DllGetClassObject")(
                    identifiers.clsid, IID_PPV_ARGS(&factory)),
                "DllGetClassObject");
  ThrowIfFailed(factory->CreateInstance(nullptr, IID_PPV_ARGS(&unknown)), "CreateInstance");
  return {unknown.Get(), identifiers.iid};
}

Plugin::Plugin(IUnknown* unknown, REFIID iid) {
  ThrowIfFailed(unknown->QueryInterface(iid, reinterpret_cast<void**>(object.GetAddressOf())),
                "QueryInterface");
}

void Plugin::Init(std::u16string_view proxy) const {
  // A failed ASSERT_TRUE only returns from Init: InitInstance is skipped, but the calling test
  // carries on.
  ASSERT_TRUE(proxy.starts_with(u"127.0.0.1:"));  // the real sites are never contacted
  VARIANT_BOOL result = VARIANT_FALSE;
  ThrowIfFailed(object->InitInstance(nullptr, ToBstr(proxy).get(), 30000, 30000, 30000, &result),
                "InitInstance");
  EXPECT_EQ(result, VARIANT_TRUE);
}

bool Plugin::Make_NewsList(short category) const {
  VARIANT_BOOL result = VARIANT_FALSE;
  ThrowIfFailed(object->Make_NewsList(category, &result), "Make_NewsList");
  // VARIANT_TRUE is -1, so the result is compared, not converted. False is the plug-in's own
  // answer; a failed call throws instead.
  return result == VARIANT_TRUE;
}

LONG Plugin::Get_NewsNum(short category) const {
  // Starts at -1 so that a count the plug-in never wrote is not taken for an empty list.
  LONG count = -1;
  ThrowIfFailed(object->Get_NewsNum(category, &count), "Get_NewsNum");
  return count;
}

StringList Plugin::Get_NewsList(short category) const {
  SAFEARRAY* lines = nullptr;
  ThrowIfFailed(object->Get_NewsList(category, &lines), "Get_NewsList");
  return TakeList(lines, 1);
}

Plugin HostTest::Load(const std::wstring& module_name) {
  // The fixture holds the DLL until it is destroyed. Objects made from it must be released
  // earlier, because their code lies in the DLL, and a second Load lets go of the first one.
  library.reset(LoadLibraryW(std::filesystem::absolute(L"tw_" + module_name + L".dll").c_str()));
  if (!library) ThrowLastError("Cannot load the plug-in");
  return Plugin::Create(library.get(), IdentifiersOf(module_name));
}

HRESULT HostTest::CanUnloadNow() const {
  // Load must have run first, since `library` holds no module before that.
  return FindExport<decltype(DllCanUnloadNow)>(library.get(), "DllCanUnloadNow")();
}

}  // namespace tidewire::test
