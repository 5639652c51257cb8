// A small host that shows how to call a plug-in. It needs nothing of this project to build: it
// finds the plug-ins by ProgID and calls them through IDispatch. docs/hosting.md has the whole
// interface.
//
//   example_host PROXY PROGID...
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <ole2.h>
#include <wrl/client.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Microsoft::WRL::ComPtr;

struct Failure {
  std::wstring text;
};

// A VARIANT that clears itself.
struct Variant : VARIANT {
  Variant() : VARIANT{} {}
  Variant(long number) : Variant() {
    vt = VT_I4;
    lVal = number;
  }
  Variant(const wchar_t* text) : Variant() {
    vt = VT_BSTR;
    bstrVal = SysAllocString(text);
  }
  Variant(const Variant& other) : Variant() { VariantCopy(this, const_cast<Variant*>(&other)); }
  Variant& operator=(const Variant&) = delete;
  ~Variant() { VariantClear(this); }

  std::wstring Text() const { return {bstrVal, SysStringLen(bstrVal)}; }

  // The elements from number 1 on. Some arrays also have an empty element 0.
  std::vector<std::wstring> List() const {
    LONG last = 0;
    SafeArrayGetUBound(parray, 1, &last);
    std::vector<std::wstring> texts;
    for (LONG index = 1; index <= last; ++index) {
      Variant element;
      element.vt = VT_BSTR;
      SafeArrayGetElement(parray, &index, &element.bstrVal);
      texts.push_back(element.Text());
    }
    return texts;
  }
};

class Plugin {
 public:
  explicit Plugin(const wchar_t* prog_id) {
    CLSID clsid{};
    if (FAILED(CLSIDFromProgID(prog_id, &clsid)) ||
        FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&m_Object)))) {
      throw Failure{std::wstring(L"Cannot create ") + prog_id + L". Is it registered?"};
    }
  }

  Variant Call(std::wstring name, std::initializer_list<Variant> arguments = {}) const {
    // IDispatch takes its arguments last first.
    std::vector<VARIANT> reversed(std::rbegin(arguments), std::rend(arguments));
    DISPPARAMS parameters{reversed.data(), nullptr, reversed.size(), 0};
    wchar_t* names = name.data();
    DISPID id = 0;
    Variant result;
    EXCEPINFO fault{};
    if (SUCCEEDED(m_Object->GetIDsOfNames(IID_NULL, &names, 1, 0, &id)) &&
        SUCCEEDED(m_Object->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, &result, &fault,
                                   nullptr))) {
      return result;
    }
    name.append(L" failed. ").append(fault.bstrDescription, SysStringLen(fault.bstrDescription));
    for (BSTR text : {fault.bstrSource, fault.bstrDescription, fault.bstrHelpFile}) {
      SysFreeString(text);
    }
    throw Failure{name};
  }

 private:
  ComPtr<IDispatch> m_Object;
};

// Writes a line of UTF-8.
void Print(const std::wstring& line, std::FILE* stream = stdout) {
  std::string utf8(3 * line.size() + 1, '\0');
  WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, utf8.data(), std::ssize(utf8), nullptr,
                      nullptr);
  std::fprintf(stream, "%s\n", utf8.c_str());
}

void ShowGuide(const wchar_t* prog_id, const wchar_t* proxy) {
  constexpr long kTimeoutMs = 10000;
  constexpr long kToday = 1;
  constexpr long kItem = 1;
  constexpr std::size_t kLinesShown = 5;

  const Plugin plugin(prog_id);
  plugin.Call(L"InitInstance", {L"TidewireExample/1.0", proxy, kTimeoutMs, kTimeoutMs, kTimeoutMs});
  Print(L"\n# " + plugin.Call(L"Get_SourceName").Text());
  std::wstring categories = L"Categories:";
  for (const std::wstring& name : plugin.Call(L"Get_CategoryNames").List()) {
    categories += L" " + name;
  }
  Print(categories);

  // Make_NewsList fetches the page, and is true even if that failed: an empty list is the sign.
  // Get_NewsList fixes the item numbers that the calls after it use.
  plugin.Call(L"Make_NewsList", {kToday});
  const std::vector<std::wstring> lines = plugin.Call(L"Get_NewsList", {kToday}).List();
  if (lines.empty()) throw Failure{L"The guide's page could not be fetched or read."};
  Print(L"Today, " + std::to_wstring(lines.size()) + L" programmes have not ended:");
  for (std::size_t i = 0; i < std::min(kLinesShown, lines.size()); ++i) Print(L"  " + lines[i]);

  Print(L"Link: " + plugin.Call(L"Get_URL", {kToday, kItem}).Text());
  Print(L"Time: " + plugin.Call(L"Get_Date", {kToday, kItem}).Text());
  Print(L"Contents:" + plugin.Call(L"Get_Contents", {kToday, kItem}).Text());
  plugin.Call(L"ExitInstance");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  SetConsoleOutputCP(CP_UTF8);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int status = 0;
  try {
    if (argc < 3) throw Failure{L"usage: example_host PROXY PROGID..."};
    for (int i = 2; i < argc; ++i) ShowGuide(argv[i], argv[1]);
  } catch (const Failure& failure) {
    Print(failure.text, stderr);
    status = 1;
  }
  CoUninitialize();
  return status;
}
