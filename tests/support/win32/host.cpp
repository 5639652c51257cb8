/*
 * Wraps the Win32 calls behind the test host. Setting and the constructors of Process and Thread
 * report failure through ThrowLastError, while Eventually and Process::ExitStatus stop waiting
 * after kPatienceMs; the destructor of Thread waits without limit. InstallFolder changes the
 * current directory of the whole process, which relative file names then depend on. JumpOutOf
 * builds on PostedMessage, whose handler runs when the thread that created it dispatches messages.
 */
#include "support/win32/host.h"

#include <objbase.h>

#include <array>
#include <csetjmp>
#include <fstream>
#include <sstream>

#include "platform/win32/win32_code_pages.h"

namespace tidewire::test {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kPatienceMs = 60000;

DWORD WINAPI RunWork(void* work) {
  (*static_cast<std::function<void()>*>(work))();
  return 0;
}

// Kept out of line so that the array gets a frame of its own, over the stack that the abandoned
// calls had used. The volatile writes cannot be optimised away.
[[gnu::noinline]] void OverwriteDeadStack() {
  std::array<volatile char, 65536> stack;
  for (volatile char& byte : stack) byte = 0x7F;
}

}  // namespace

std::wstring Setting(const wchar_t* name) {
  std::array<wchar_t, 1024> value{};
  if (GetEnvironmentVariableW(name, value.data(), value.size()) == 0) {
    ThrowLastError("Run this through tests/run_under_wine");
  }
  return value.data();
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadFileBytes(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

void WriteFileBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ShiftJis(std::u16string_view text) {
  return Win32CodePages().Encode(CodePage::kShiftJis, text);
}

InstallFolder::InstallFolder() {
  // create_directory returns false for a folder that exists, so the number rises until a name is
  // free: with "install 1" taken, "install 2" is used.
  for (int number = 1; m_Path.empty() || !fs::create_directory(m_Path); ++number) {
    m_Path = fs::temp_directory_path() / ("install " + std::to_string(number));
  }
  // Wine maps Z: to the Unix root, so the setting holds an absolute Unix path. Subfolders are not
  // copied, as no recursive option is given.
  fs::copy(L"Z:" + Setting(L"TIDEWIRE_DIST"), m_Path);
  fs::current_path(m_Path);
}

// The folder itself goes with the Wine prefix: DLLs in it may still be loaded.
InstallFolder::~InstallFolder() { SetCurrentDirectoryW(m_Previous.c_str()); }

bool Eventually(const std::function<bool()>& condition) {
  for (const ULONGLONG start = GetTickCount64(); !condition(); Sleep(20)) {
    if (GetTickCount64() - start > kPatienceMs) return false;
  }
  return true;
}

Process::Process(const std::wstring& program, const std::wstring& arguments,
                 const fs::path& directory) {
  // CreateProcessW may write to its command line, so it needs a buffer that can be changed.
  std::wstring command_line = L"\"" + program + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      fs::absolute(directory).c_str(), &startup, &started)) {
    ThrowLastError("Cannot start a program");
  }
  m_Handle.reset(started.hProcess);
  CloseHandle(started.hThread);
}

DWORD Process::ExitStatus() const {
  WaitForSingleObject(m_Handle.get(), kPatienceMs);
  DWORD status = STILL_ACTIVE;
  GetExitCodeProcess(m_Handle.get(), &status);
  return status;
}

Thread::Thread(std::function<void()> work) : m_Work(std::move(work)) {
  // The new thread gets the address of m_Work, so that member must be filled first and must
  // outlive the thread.
  m_Handle.reset(CreateThread(nullptr, 0, RunWork, &m_Work, 0, nullptr));
  if (!m_Handle) ThrowLastError("Cannot start a thread");
}

Thread::~Thread() {
  HANDLE handle = m_Handle.get();
  DWORD index = 0;
  // A plain wait would deadlock if the thread called a COM object that lives in this
  // single-threaded apartment.
  CoWaitForMultipleHandles(0, INFINITE, 1, &handle, &index);
}

PostedMessage::PostedMessage(std::function<void()> handler)
    : m_Handler(std::move(handler)),
      m_Window(CreateWindowW(L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                             nullptr)) {
  // The message carries `this`, so the object must stay where it is until the message has been
  // handled.
  SetWindowLongPtrW(m_Window.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
  PostAgain();
}

void PostedMessage::PostAgain() {
  PostMessageW(m_Window.get(), WM_APP, 0, reinterpret_cast<LPARAM>(this));
}

LRESULT CALLBACK PostedMessage::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_APP) return DefWindowProcW(window, message, wparam, lparam);
  auto* const self = reinterpret_cast<PostedMessage*>(lparam);
  self->m_Handler();
  // Reached only if the handler returns; one that leaves by longjmp keeps m_Handled false.
  self->m_Handled = true;
  return 0;
}

bool JumpOutOf(const std::function<void()>& work) {
  std::jmp_buf landing;
  // Posted before setjmp has filled `landing`, but nothing dispatches it until `work` runs. Being
  // declared outside `work`, it is still destroyed normally after the jump.
  const PostedMessage jump([&] { std::longjmp(landing, 1); });
  if (setjmp(landing) == 0) {
    work();
    return false;
  }
  OverwriteDeadStack();
  return true;
}

}  // namespace tidewire::test
