// FileSystem over CreateFile.
#pragma once

#include "platform/file_system.h"

namespace tidewire {

class Win32FileSystem final : public FileSystem {
 public:
  FileContents Read(const std::u16string& path, std::size_t limit) override;
  void TryWrite(const std::u16string& path, std::string_view bytes) override;
};

}  // namespace tidewire
