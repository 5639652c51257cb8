// Reading and writing whole files. Relative paths start at the process's current directory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/strings.h"

namespace tidewire {

struct FileContents {
  enum class Status { kRead, kMissing, kUnreadable };

  Status status;
  Bytes bytes{};  // empty unless the file was read
};

class FileSystem {
 public:
  // Reads the file from its start, up to `limit` bytes.
  virtual FileContents Read(const std::u16string& path, std::size_t limit) = 0;

  // Creates or replaces the file, if it can.
  virtual void TryWrite(const std::u16string& path, std::string_view bytes) = 0;

 protected:
  ~FileSystem() = default;
};

}  // namespace tidewire
