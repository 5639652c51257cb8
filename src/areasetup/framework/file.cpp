#include "areasetup/framework/file.h"

namespace tidewire {

bool CFile::Open(const std::string& name) {
  m_Failure = name + " への書き込みに失敗しました";
  m_Handle = OwnFile(CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  return m_Handle != nullptr;
}

void CFile::Write(std::string_view bytes) {
  DWORD written = 0;
  if (!WriteFile(m_Handle.get(), bytes.data(), bytes.size(), &written, nullptr)) {
    ThrowLastError(m_Failure);
  }
  if (written != bytes.size()) throw WindowsError(HRESULT_FROM_WIN32(ERROR_DISK_FULL), m_Failure);
}

void CFile::Close() {
  if (!CloseHandle(m_Handle.release())) ThrowLastError(m_Failure);
}

}  // namespace tidewire
