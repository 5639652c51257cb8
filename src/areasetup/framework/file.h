// A file opened for writing. It is closed in any case when the object goes.
#pragma once

#include <string>
#include <string_view>

#include "platform/win32/win32_support.h"

namespace tidewire {

class CFile {
 public:
  // Creates the file or empties it. Others may read and write it meanwhile.
  bool Open(const std::string& name);

  // Both throw a WindowsError that names the file.
  void Write(std::string_view bytes);
  void Close();

 private:
  UniqueHandle m_Handle;
  std::string m_Failure;  // made beforehand, so that nothing disturbs the thread's last error
};

}  // namespace tidewire
