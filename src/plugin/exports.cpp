// The four exports of an in-process COM server. This file is compiled once for each plug-in.
#include "module.h"
#include "plugin/class_factory.h"
#include "plugin/listing_object.h"
#include "plugin/registrar.h"

using namespace tidewire;

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (clsid != kModule.clsid) return CLASS_E_CLASSNOTAVAILABLE;

  // The static run-time never gives back what it takes at each load, so the DLL stays loaded.
  const HRESULT pinning = AtBoundary(kModule, PinThisModule);
  if (FAILED(pinning)) return pinning;
  return CreateObject<ClassFactory<ListingObject<ModuleInterface>>>(kModule, iid, object);
}

STDAPI DllCanUnloadNow() { return g_module_locks == 0 ? S_OK : S_FALSE; }

STDAPI DllRegisterServer() {
  return AtBoundary(kModule, [] { RegisterServer(kModule); });
}

STDAPI DllUnregisterServer() {
  return AtBoundary(kModule, [] { UnregisterServer(kModule); });
}
