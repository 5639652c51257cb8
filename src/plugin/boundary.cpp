#include "plugin/boundary.h"

#include <wrl/client.h>

#include <array>
#include <new>
#include <string_view>

#include "platform/win32/win32_support.h"

namespace tidewire {
namespace {

using Microsoft::WRL::ComPtr;

// Allocates nothing itself, as it may be reporting that memory has run out.
HRESULT Report(const ModuleInfo& module, HRESULT status, std::string_view utf8) noexcept {
  std::array<wchar_t, 512> description{};
  utf8 = utf8.substr(0, description.size() - 1);
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), std::ssize(utf8), description.data(),
                      std::ssize(description));

  ComPtr<ICreateErrorInfo> draft;
  ComPtr<IErrorInfo> info;
  if (SUCCEEDED(CreateErrorInfo(&draft))) {
    draft->SetGUID(module.iid);
    draft->SetSource(const_cast<wchar_t*>(module.prog_id));  // only read
    draft->SetDescription(description.data());
    draft.As(&info);
  }
  SetErrorInfo(0, info.Get());  // even null, so that an older error is not taken for this one
  return status;
}

}  // namespace

HRESULT ReportCurrentException(const ModuleInfo& module) noexcept {
  try {
    throw;
  } catch (const WindowsError& error) {
    return Report(module, error.Status(), error.what());
  } catch (const std::bad_alloc&) {
    return Report(module, E_OUTOFMEMORY, "Out of memory");
  } catch (const std::exception& error) {
    return Report(module, E_FAIL, error.what());
  } catch (...) {
    return Report(module, E_UNEXPECTED, "Unexpected fault");
  }
}

}  // namespace tidewire
