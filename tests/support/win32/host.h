// What tests under Wine need in order to play a host: a folder, threads, processes and messages.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/win32/win32_support.h"

namespace tidewire::test {

// A variable that tests/run_under_wine has set. Throws if it has not.
std::wstring Setting(const wchar_t* name);

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);
std::string ShiftJis(std::u16string_view text);

// A new folder that holds the shipped files, and is the current directory while it exists.
class InstallFolder {
 public:
  InstallFolder();
  InstallFolder(const InstallFolder&) = delete;
  InstallFolder& operator=(const InstallFolder&) = delete;
  ~InstallFolder();

 private:
  std::filesystem::path m_Previous = std::filesystem::current_path();
  std::filesystem::path m_Path;
};

// Asks again and again, and gives up after a minute.
bool Eventually(const std::function<bool()>& condition);

// A running program. It is ended with the object if it still runs.
class Process {
 public:
  Process(const std::wstring& program, const std::wstring& arguments,
          const std::filesystem::path& directory = ".");
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { TerminateProcess(m_Handle.get(), STILL_ACTIVE); }

  // STILL_ACTIVE if it has not ended after a minute.
  DWORD ExitStatus() const;

 private:
  UniqueHandle m_Handle;
};

// Joined when the object goes. The joining thread serves COM calls meanwhile.
class Thread {
 public:
  explicit Thread(std::function<void()> work);
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  ~Thread();

 private:
  std::function<void()> m_Work;
  UniqueHandle m_Handle;
};

// A window message that waits in this thread's queue, and runs `handler` when it is dispatched.
class PostedMessage {
 public:
  explicit PostedMessage(std::function<void()> handler);

  void PostAgain();
  bool Handled() const { return m_Handled; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  std::function<void()> m_Handler;
  bool m_Handled = false;
  Unique<HWND, DestroyWindow> m_Window;
};

// Leaves `work` by a longjmp from the first message that it dispatches, so that no destructor runs,
// and overwrites the stack that it used. Returns false if it dispatched none.
bool JumpOutOf(const std::function<void()>& work);

}  // namespace tidewire::test
