#include "plugin/type_library.h"

#include "platform/win32/win32_support.h"

namespace tidewire {

using Microsoft::WRL::ComPtr;

ComPtr<ITypeLib> LoadOwnTypeLibrary() {
  ComPtr<ITypeLib> library;
  ThrowIfFailed(LoadTypeLibEx(ThisModulePath().c_str(), REGKIND_NONE, &library),
                "Cannot load the type library");
  return library;
}

ComPtr<ITypeInfo> LoadOwnTypeInfo(REFIID iid) {
  ComPtr<ITypeInfo> info;
  ThrowIfFailed(LoadOwnTypeLibrary()->GetTypeInfoOfGuid(iid, &info),
                "The type library lacks the interface");
  return info;
}

}  // namespace tidewire
