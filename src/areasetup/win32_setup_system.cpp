#include "areasetup/win32_setup_system.h"

#include <windows.h>

#include <shellapi.h>

#include "areasetup/framework/file.h"

namespace tidewire {

bool Win32SetupSystem::ReplaceContents(const std::string& file, std::string_view bytes) {
  CFile output;
  if (!output.Open(file)) return false;
  output.Write(bytes);
  output.Close();
  return true;
}

std::optional<std::string> Win32SetupSystem::SystemDirectory() {
  std::array<char, 1024> buffer{};
  const UINT length = GetSystemDirectoryA(buffer.data(), buffer.size());
  if (length == 0 || length >= buffer.size()) return std::nullopt;
  return std::string(buffer.data(), length);
}

void Win32SetupSystem::Start(const std::string& program, const std::string& parameters) {
  ShellExecuteA(nullptr, "open", program.c_str(), parameters.c_str(), ".\\", SW_SHOWNORMAL);
}

void Win32SetupSystem::Delete(const std::string& file) { DeleteFileA(file.c_str()); }

void Win32SetupSystem::Pause(std::chrono::milliseconds time) {
  Sleep(static_cast<DWORD>(time.count()));
}

}  // namespace tidewire
