// The COM binding of the shipped DLLs.
#include <gmock/gmock.h>

#include <set>

#include "support/win32/loopback_server.h"
#include "support/win32/plugin_client.h"

namespace tidewire::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const wchar_t* kModules[] = {L"nikkan_tv", L"nikkan_tv2", L"nikkan_tv3",
                                       L"yahoo_tv",  L"yahoo_tv2",  L"yahoo_tv3"};
constexpr std::u16string_view kNikkanTokyo = u"日刊スポーツ テレビ番組表(東京)";

// Gives an empty string when the key or value is missing, because the buffer starts zeroed and the
// result of the call is not looked at. A null name reads the key's default value.
std::wstring RegistryValue(const std::wstring& key, const wchar_t* name = nullptr) {
  wchar_t text[MAX_PATH] = {};
  DWORD size = sizeof text;
  RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size);
  return text;
}

bool KeyExists(const std::wstring& key) {
  Unique<HKEY, RegCloseKey> opened;
  return RegOpenKeyW(HKEY_CLASSES_ROOT, key.c_str(), Receive(opened)) == ERROR_SUCCESS;
}

std::wstring VersionValue(const std::wstring& file, const std::wstring& name) {
  std::vector<char> block(GetFileVersionInfoSizeW(file.c_str(), nullptr));
  GetFileVersionInfoW(file.c_str(), 0, block.size(), block.data());
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), (L"\\StringFileInfo\\041104B0\\" + name).c_str(), &value,
                      &length)) {
    // Kept apart from an empty value, because OLESelfRegister is expected to be present and empty.
    return L"missing";
  }
  return length == 0 ? L"" : static_cast<wchar_t*>(value);
}

// GetErrorInfo hands over the thread's error object and clears it, so a text can be read once for
// each failure. Without an error object the result is empty.
std::string LastErrorText() {
  ComPtr<IErrorInfo> info;
  UniqueBstr text;
  if (GetErrorInfo(0, &info) == S_OK) info->GetDescription(Receive(text));
  return ShiftJis(FromBstr(text.get()));
}

VARIANT Number(LONG value) {
  VARIANT variant{};
  variant.vt = VT_I4;
  variant.lVal = value;
  return variant;
}

// IDispatch takes positional arguments in reverse, so the last parameter comes first in the
// vector: Get_Contents(category, item) would be passed as {item, category}.
HRESULT Invoke(const Plugin& plugin, DISPID id, std::vector<VARIANT> last_first, VARIANT* result,
               EXCEPINFO* fault = nullptr) {
  DISPPARAMS arguments{last_first.data(), nullptr, last_first.size(), 0};
  return plugin->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &arguments, result, fault, nullptr);
}

// Checks the answers that need no page from the network, since the proxy given to Init is an
// address where nobody listens. It ends with ExitInstance, so the object must be initialised again
// before further use.
void ExpectVtableAnswers(const Plugin& plugin, bool is_nikkan) {
  const std::u16string today = is_nikkan ? u"今日の番組表" : u"今日の地上波";
  plugin.Init(kNobodyListens);
  EXPECT_EQ(plugin.Text(&IListing::Get_SourceName),
            is_nikkan ? kNikkanTokyo : u"Yahoo!テレビ番組表(東京)");
  short count = 0;
  EXPECT_EQ(plugin->Get_CategoryNum(&count), S_OK);
  EXPECT_EQ(count, is_nikkan ? 8 : 24);
  EXPECT_EQ(plugin.Text(&IListing::Get_CategoryName, short{1}), today);

  SAFEARRAY* array = nullptr;
  ASSERT_EQ(plugin->Get_CategoryNames(&array), S_OK);
  const StringList names = TakeList(array, 0);
  // Categories are numbered from 1 and element 0 is an extra one, so 8 categories make a list of
  // 9.
  ASSERT_EQ(std::ssize(names), count + 1);
  EXPECT_EQ(names[1], today);
  ASSERT_EQ(plugin->Get_Option(&array), S_OK);
  EXPECT_THAT(TakeList(array, 0), ElementsAre(u"", u"0", u"1"));

  // The last category reports success with an empty list, so success alone does not mean that
  // there are programmes.
  EXPECT_TRUE(plugin.Make_NewsList(count));
  EXPECT_EQ(plugin.Get_NewsNum(count), 0);
  EXPECT_THAT(plugin.Get_NewsList(count), ElementsAre());
  for (const auto method :
       {&IListing::Get_Contents, &IListing::Get_URL, &IListing::Get_Title, &IListing::Get_Date}) {
    // Item 1 does not exist in the empty list; asking for it gives an empty text and not an error.
    EXPECT_EQ(plugin.Text(method, count, 1), u"");
  }
  EXPECT_EQ(plugin->ExitInstance(), S_OK);
  EXPECT_FALSE(plugin.Make_NewsList(count));
}

void ExpectDispatchAnswers(const Plugin& plugin) {
  const UniqueBstr proxy_text = ToBstr(kNobodyListens);
  VARIANT proxy{};
  proxy.vt = VT_BSTR;
  // Only borrowed: proxy_text keeps ownership, so this VARIANT and its copies in the table must
  // not be cleared.
  proxy.bstrVal = proxy_text.get();
  const VARIANT one = Number(1);
  const VARIANT time = Number(30000);
  constexpr VARTYPE kList = VT_ARRAY | VT_BSTR;
  struct {
    std::wstring name;
    DISPID id;
    std::vector<VARIANT> arguments;
    VARTYPE result;
  } operations[] = {
      {L"InitInstance", 0x60030000, {time, time, time, proxy, proxy}, VT_BOOL},
      {L"Get_SourceName", 0x60030002, {}, VT_BSTR},
      {L"Get_CategoryNum", 0x60030003, {}, VT_I2},
      {L"Get_CategoryName", 0x60030004, {one}, VT_BSTR},
      {L"Get_CategoryNames", 0x60030005, {}, kList},
      {L"Make_NewsList", 0x60030006, {one}, VT_BOOL},
      {L"Get_NewsNum", 0x60030007, {one}, VT_I4},
      {L"Get_NewsList", 0x60030008, {one}, kList},
      {L"Get_Contents", 0x60030009, {one, one}, VT_BSTR},
      {L"Get_URL", 0x6003000A, {one, one}, VT_BSTR},
      {L"Get_Title", 0x6003000B, {one, one}, VT_BSTR},
      {L"Get_Date", 0x6003000C, {one, one}, VT_BSTR},
      {L"Get_Option", 0x6003000E, {}, kList},
      {L"ExitInstance", 0x60030001, {}, VT_EMPTY},
  };
  for (auto& operation : operations) {
    SCOPED_TRACE(operation.id);
    wchar_t* name = operation.name.data();
    DISPID id = 0;
    // The ID is looked up by name and compared before it is used, so a renumbered method fails
    // even if calling it by name would still work.
    EXPECT_EQ(plugin->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);
    EXPECT_EQ(id, operation.id);
    VARIANT result{};
    EXPECT_EQ(Invoke(plugin, id, operation.arguments, &result), S_OK);
    EXPECT_EQ(result.vt, operation.result);
    // The caller owns the returned string or array.
    VariantClear(&result);
  }
  // This ID lies in the gap between Get_Date and Get_Option and must not be callable as a method.
  EXPECT_EQ(Invoke(plugin, 0x6003000D, {}, nullptr), DISP_E_MEMBERNOTFOUND);
}

using Binding = HostTest;

TEST_F(Binding, EachPluginRegistersAnswersAllOperationsAndUnregisters) {
  for (const std::wstring module : kModules) {
    SCOPED_TRACE(ShiftJis(FromWide(module)));
    const bool is_nikkan = module.starts_with(L"nikkan");
    const Identifiers ids = IdentifiersOf(module);
    const std::wstring class_key = L"CLSID\\" + Braced(ids.clsid);
    const std::wstring keys[] = {class_key, L"TidewireModule.tw_" + module,
                                 L"Interface\\" + Braced(ids.iid),
                                 L"TypeLib\\" + Braced(ids.libid)};

    ASSERT_EQ(Regsvr32(module), 0U);
    for (const std::wstring& key : keys) EXPECT_TRUE(KeyExists(key));
    EXPECT_EQ(RegistryValue(class_key + L"\\InprocServer32"),
              std::filesystem::absolute(L"tw_" + module + L".dll").wstring());
    EXPECT_EQ(RegistryValue(class_key + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");

    ExpectVtableAnswers(Plugin::Create(module), is_nikkan);
    ExpectDispatchAnswers(Plugin::Create(module));
    // No option file was supplied for the plug-in, so this one with Tokyo chosen is the default
    // that it wrote itself.
    EXPECT_EQ(ReadFileBytes(L"option_" + module + L".ini"),
              ShiftJis(is_nikkan ? u";008;東京" : u";tokyo;東京"));

    ASSERT_EQ(Regsvr32(module, L"/s /u"), 0U);
    for (const std::wstring& key : keys) EXPECT_FALSE(KeyExists(key));
  }
  // Unregistering once more, with nothing left to remove, must succeed as well.
  EXPECT_EQ(Regsvr32(kModules[0], L"/s /u"), 0U);
}

TEST_F(Binding, EachPluginDescribesItselfWithIdentifiersOfItsOwn) {
  std::set<std::wstring> identifiers;
  for (const std::wstring module : kModules) {
    const Identifiers ids = IdentifiersOf(module);
    identifiers.insert({Braced(ids.libid), Braced(ids.clsid), Braced(ids.iid)});

    const std::wstring file = L"tw_" + module + L".dll";
    std::vector<std::wstring> values;
    // The order of these names is the order of the expected values below.
    for (const wchar_t* name : {L"ProductName", L"FileVersion", L"ProductVersion", L"InternalName",
                                L"OriginalFilename", L"OLESelfRegister"}) {
      values.push_back(VersionValue(file, name));
    }
    EXPECT_THAT(values,
                ElementsAre(L"TidewireModule", L"1.00", L"1.00", L"tw_" + module, file, L""));

    ComPtr<ITypeInfo> info;
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(Load(module)->GetTypeInfo(0, 0, &info), S_OK);
    ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
    constexpr WORD kFlags = TYPEFLAG_FDUAL | TYPEFLAG_FHIDDEN | TYPEFLAG_FNONEXTENSIBLE;
    EXPECT_EQ(attributes->wTypeFlags & kFlags, kFlags);
    // The attributes belong to the type info and have to be handed back while it is still held.
    info->ReleaseTypeAttr(attributes);
  }
  // Six modules with three identifiers each; the set drops duplicates, so any identifier used
  // twice would make it smaller than 18.
  EXPECT_EQ(identifiers.size(), 18U);
}

TEST_F(Binding, AnotherApartmentCallsThroughTheStandardMarshaller) {
  // The marshaller finds the interface and its type library through the registry, so loading the
  // DLL alone would not do here.
  ASSERT_EQ(Regsvr32(L"yahoo_tv"), 0U);
  const IID iid = IdentifiersOf(L"yahoo_tv").iid;
  const Plugin plugin = Plugin::Create(L"yahoo_tv");
  IStream* stream = nullptr;
  ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(iid, plugin.object.Get(), &stream), S_OK);
  const Thread caller([&] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    ComPtr<IUnknown> unknown;
    // Releases the stream whether or not the call succeeds, so there is no other release of it.
    ASSERT_EQ(CoGetInterfaceAndReleaseStream(stream, IID_PPV_ARGS(&unknown)), S_OK);
    // A different pointer proves that the calls go through a proxy and not straight to the object
    // in its own apartment.
    EXPECT_NE(Plugin(unknown.Get(), iid).object.Get(), plugin.object.Get());
    ExpectVtableAnswers(Plugin(unknown.Get(), iid), /*is_nikkan=*/false);
    // The proxy has to be released before CoUninitialize takes down the apartment that it belongs
    // to.
    unknown.Reset();
    CoUninitialize();
  });
}

TEST_F(Binding, TheDllMayGoOnlyWhenNoObjectOrLockIsLeft) {
  Plugin plugin = Load(L"nikkan_tv");
  EXPECT_EQ(CanUnloadNow(), S_FALSE);
  plugin.object.Reset();
  EXPECT_EQ(CanUnloadNow(), S_OK);

  const auto get_class =
      FindExport<decltype(DllGetClassObject)>(library.get(), "DllGetClassObject");
  ComPtr<IClassFactory> factory;
  // A DLL serves its own class only, so the identifier of a sibling plug-in is refused.
  EXPECT_EQ(get_class(IdentifiersOf(L"nikkan_tv2").clsid, IID_PPV_ARGS(&factory)),
            CLASS_E_CLASSNOTAVAILABLE);
  // The first round locks and the second unlocks through a newly fetched factory, so the lock must
  // be counted for the DLL and not for one factory. S_OK at the end also shows that the refused
  // creations left no object counted.
  for (const BOOL lock : {TRUE, FALSE}) {
    ASSERT_EQ(get_class(IdentifiersOf(L"nikkan_tv").clsid, IID_PPV_ARGS(&factory)), S_OK);
    ComPtr<IStream> refused;
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_PPV_ARGS(&refused)), E_NOINTERFACE);
    EXPECT_EQ(factory->CreateInstance(factory.Get(), IID_PPV_ARGS(&refused)),
              CLASS_E_NOAGGREGATION);
    factory->LockServer(lock);
    factory.Reset();
    EXPECT_EQ(CanUnloadNow(), lock ? S_FALSE : S_OK);
  }
}

// The run's exit status shows whether the process then also ends cleanly.
TEST_F(Binding, AHostCanEndItsThreadsAndFreeTheDllInEitherOrder) {
  Load(L"nikkan_tv");
  const Identifiers ids = IdentifiersOf(L"nikkan_tv");
  // Run on the main thread, then on two threads at once, then on a thread that outlives the
  // library handle. Each run makes and releases its own object and raises an exception within the
  // DLL, so that every thread has used the DLL's exception handling before it ends.
  const auto use = [&] {
    const Plugin plugin = Plugin::Create(library.get(), ids);
    plugin.Init(kNobodyListens);
    EXPECT_EQ(plugin.Text(&IListing::Get_SourceName), kNikkanTokyo);
    EXPECT_EQ(plugin->Get_SourceName(nullptr), E_POINTER);  // an exception, inside the DLL
  };
  use();
  {
    const Thread first(use);
    const Thread second(use);
  }
  const Thread ends_afterwards([&] {
    use();
    EXPECT_EQ(CanUnloadNow(), S_OK);
    library.reset();
    // The thread has run code of the DLL and still has to end, so the module must stay mapped
    // although the host has given up its handle.
    EXPECT_NE(GetModuleHandleW(std::filesystem::absolute(L"tw_nikkan_tv.dll").c_str()), nullptr);
  });
}

TEST_F(Binding, FaultsAreCaughtInAHostThatHasMinGwsSharedUnwinder) {
  // Loaded ahead of the plug-in, so that the plug-in enters a process that already holds another
  // unwinder. The exception raised for the null pointer must still be caught inside the DLL and
  // come back as E_POINTER.
  const Unique<HMODULE, FreeLibrary> unwinder(LoadLibraryA("Z:" SHARED_UNWINDER));
  ASSERT_NE(unwinder, nullptr);
  EXPECT_EQ(Load(L"yahoo_tv3")->Get_Option(nullptr), E_POINTER);
}

TEST_F(Binding, TheHostMayReleaseTheObjectDuringATransfer) {
  for (const bool by_dispatch : {false, true}) {
    const LoopbackServer proxy({Response("a page")});
    Plugin plugin = Load(L"nikkan_tv");
    plugin.Init(proxy.Address());
    const PostedMessage release([&] {
      // Drops the host's reference while Make_NewsList is still running. The call has to hold the
      // object itself until it returns, hence S_FALSE here and S_OK after the call. Both ways into
      // the object, vtable and dispatch, need that hold.
      plugin.object.Reset();
      EXPECT_EQ(CanUnloadNow(), S_FALSE);
    });
    if (by_dispatch) {
      EXPECT_EQ(Invoke(plugin, 0x60030006, {Number(1)}, nullptr), S_OK);
    } else {
      EXPECT_TRUE(plugin.Make_NewsList(1));
    }
    EXPECT_TRUE(release.Handled());
    EXPECT_EQ(CanUnloadNow(), S_OK);
  }
}

TEST_F(Binding, ABadContentLengthFailsTheCallWithAnErrorTextAndNoMore) {
  // 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits; it has to be refused
  // instead.
  const std::string no_number = Response("x", "Content-Length: 4294967297\r\n");
  // One reply for each Make_NewsList below, in order: two failing direct calls, one failing call
  // by dispatch, and a good one that shows the plug-in still works after them.
  const LoopbackServer proxy(
      {no_number, Response("x", "Content-Length: 2147483647\r\n"), no_number, Response("x")});
  const Plugin plugin = Load(L"nikkan_tv");
  plugin.Init(proxy.Address());
  for (const char* text : {"Content-Length", "too large"}) {
    // Starts as true, so a false afterwards must have been written by the failing call.
    VARIANT_BOOL result = VARIANT_TRUE;
    EXPECT_EQ(plugin->Make_NewsList(1, &result), E_FAIL);
    EXPECT_EQ(result, VARIANT_FALSE);
    EXPECT_THAT(LastErrorText(), HasSubstr(text));
  }

  EXCEPINFO fault{};
  EXPECT_EQ(Invoke(plugin, 0x60030006, {Number(1)}, nullptr, &fault), DISP_E_EXCEPTION);
  // The strings in EXCEPINFO are the caller's to free, which these two owners do.
  const UniqueBstr source(fault.bstrSource);
  const UniqueBstr description(fault.bstrDescription);
  EXPECT_EQ(FromBstr(source.get()), u"TidewireModule.tw_nikkan_tv");
  EXPECT_THAT(ShiftJis(FromBstr(description.get())), HasSubstr("Content-Length"));
  EXPECT_TRUE(plugin.Make_NewsList(1));
}

TEST_F(Binding, AMissingConversionLibraryOrEntryIsNamed) {
  // Plug-ins of earlier tests have left it loaded.
  const auto unload = [] {
    while (HMODULE loaded = GetModuleHandleW(L"Nkf32.dll")) FreeLibrary(loaded);
  };
  unload();
  std::filesystem::remove("Nkf32.dll");
  const LoopbackServer proxy({Response("x"), Response("x")});
  const Plugin plugin = Load(L"yahoo_tv");
  plugin.Init(proxy.Address());

  VARIANT_BOOL result = VARIANT_TRUE;
  EXPECT_EQ(plugin->Make_NewsList(1, &result), HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND));
  EXPECT_THAT(LastErrorText(), HasSubstr("Nkf32.dll"));

  // A DLL that loads but lacks the expected entries, to tell a missing entry from a missing file.
  // The same object must try to load again after its first failure.
  std::filesystem::copy("tw_yahoo_tv2.dll", "Nkf32.dll");
  EXPECT_EQ(plugin->Make_NewsList(1, &result), HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND));
  EXPECT_THAT(LastErrorText(), HasSubstr("Nkf32.dll has no entry SetNkfOption"));
  // Otherwise a later test would get this wrong module under the name Nkf32.dll.
  unload();
}

TEST_F(Binding, ALockedOptionFileKeepsTheUsersArea) {
  WriteFileBytes("option_nikkan_tv.ini", ShiftJis(u";047;沖縄"));
  const Plugin plugin = Load(L"nikkan_tv");
  {
    // Sharing only writes makes every attempt to read the file fail while a write would still go
    // through. A plug-in that took unreadable for missing could therefore overwrite the user's
    // area with the default.
    const UniqueHandle lock =
        OwnFile(CreateFileW(L"option_nikkan_tv.ini", GENERIC_READ, FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr));
    plugin.Init(kNobodyListens);
    EXPECT_EQ(plugin.Text(&IListing::Get_SourceName), kNikkanTokyo);
  }
  plugin.Init(kNobodyListens);
  // With the lock gone the file still says Okinawa, so the Tokyo shown meanwhile was never saved.
  EXPECT_EQ(plugin.Text(&IListing::Get_SourceName), u"日刊スポーツ テレビ番組表(沖縄)");
}

}  // namespace
}  // namespace tidewire::test
