#include "platform/win32/win32_file_system.h"

#include <algorithm>
#include <cstdint>

#include "platform/win32/win32_support.h"

namespace tidewire {
namespace {

UniqueHandle Open(const std::wstring& path, DWORD access, DWORD sharing, DWORD disposition) {
  return OwnFile(CreateFileW(path.c_str(), access, sharing, nullptr, disposition,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

FileContents Win32FileSystem::Read(const std::u16string& path, std::size_t limit) {
  using Status = FileContents::Status;
  const std::wstring wide_path = ToWide(path);
  const UniqueHandle file =
      Open(wide_path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  if (!file) {
    const DWORD error = GetLastError();
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return {missing ? Status::kMissing : Status::kUnreadable};
  }

  // Reading a pipe or a device could wait for ever.
  LARGE_INTEGER size{};
  if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.get(), &size)) {
    return {Status::kUnreadable};
  }

  Bytes bytes(static_cast<std::size_t>(std::min<std::int64_t>(size.QuadPart, limit)));
  DWORD count = 0;
  if (!bytes.empty() && !ReadFile(file.get(), bytes.data(), bytes.size(), &count, nullptr)) {
    return {Status::kUnreadable};
  }
  bytes.resize(count);
  return {Status::kRead, std::move(bytes)};
}

void Win32FileSystem::TryWrite(const std::u16string& path, std::string_view bytes) {
  // Shared with nobody: a reader would find the file empty for a moment, and "repair" it.
  const UniqueHandle file = Open(ToWide(path), GENERIC_WRITE, 0, CREATE_ALWAYS);
  DWORD count = 0;
  if (file) WriteFile(file.get(), bytes.data(), bytes.size(), &count, nullptr);
}

}  // namespace tidewire
