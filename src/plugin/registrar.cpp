#include "plugin/registrar.h"

#include <string>

#include "platform/win32/automation.h"
#include "plugin/type_library.h"

namespace tidewire {
namespace {

void ThrowIfError(LSTATUS error, std::string_view action) {
  ThrowIfFailed(HRESULT_FROM_WIN32(static_cast<DWORD>(error)), action);
}

// A null name is the key's default value.
void SetValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  ThrowIfError(RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(),
                               (value.size() + 1) * sizeof(wchar_t)),
               "Cannot write to the registry");
}

void DeleteKey(const std::wstring& key) {
  const LSTATUS error = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
  if (error != ERROR_FILE_NOT_FOUND) ThrowIfError(error, "Cannot delete from the registry");
}

}  // namespace

void RegisterServer(const ModuleInfo& module) {
  // The type library also registers the interface with the automation marshaller. The ProgID comes
  // last, so that a host never finds a plug-in that is half registered.
  std::wstring path = ThisModulePath();
  ThrowIfFailed(RegisterTypeLib(LoadOwnTypeLibrary().Get(), path.data(), nullptr),
                "Cannot register the type library");

  const std::wstring clsid = Braced(module.clsid);
  const std::wstring class_key = L"CLSID\\" + clsid;
  const std::wstring prog_id = module.prog_id;
  SetValue(class_key, nullptr, prog_id);
  SetValue(class_key + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
  SetValue(class_key + L"\\InprocServer32", nullptr, path);
  SetValue(class_key + L"\\ProgID", nullptr, prog_id);
  SetValue(class_key + L"\\TypeLib", nullptr, Braced(module.libid));
  SetValue(prog_id, nullptr, prog_id);
  SetValue(prog_id + L"\\CLSID", nullptr, clsid);
}

void UnregisterServer(const ModuleInfo& module) {
  DeleteKey(module.prog_id);
  DeleteKey(L"CLSID\\" + Braced(module.clsid));

  // UnRegisterTypeLib fails for a library that is not registered, with no status of its own for it.
  UniqueBstr path;
  if (FAILED(QueryPathOfRegTypeLib(module.libid, 1, 0, LOCALE_NEUTRAL, Receive(path)))) return;
  ThrowIfFailed(UnRegisterTypeLib(module.libid, 1, 0, LOCALE_NEUTRAL, SYS_WIN32),
                "Cannot unregister the type library");
}

}  // namespace tidewire
