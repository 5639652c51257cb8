#include "areasetup/framework/win_app.h"

#include <shlwapi.h>

#include <array>
#include <exception>
#include <new>

namespace tidewire {
namespace {

CWinApp* g_app = nullptr;

// These allocate nothing, as they may be reporting that memory has run out.

void ShowError(HWND owner, const wchar_t* text) {
  std::array<wchar_t, MAX_PATH> path{};
  GetModuleFileNameW(nullptr, path.data(), path.size() - 1);
  PathRemoveExtensionW(path.data());
  MessageBoxW(owner, text, PathFindFileNameW(path.data()), MB_OK | MB_ICONSTOP);
}

void ShowError(HWND owner, const char* utf8) {
  std::array<wchar_t, 1024> text{};
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text.data(), std::ssize(text) - 1);
  ShowError(owner, text.data());
}

}  // namespace

CWinApp::CWinApp() noexcept { g_app = this; }

void CWinApp::ReportCurrentException(HWND owner) noexcept {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    ShowError(owner, L"メモリが不足しています。");
  } catch (const std::exception& error) {
    ShowError(owner, error.what());
  }
}

}  // namespace tidewire

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*command_line*/,
                   int /*show*/) {
  tidewire::g_app->InitInstance();
  return 0;
}
