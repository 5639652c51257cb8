// The type library in the plug-in's own file. Reading it needs no registration.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <wrl/client.h>

namespace tidewire {

Microsoft::WRL::ComPtr<ITypeLib> LoadOwnTypeLibrary();
Microsoft::WRL::ComPtr<ITypeInfo> LoadOwnTypeInfo(REFIID iid);

}  // namespace tidewire
