// The application object of a dialog program, and the entry point that runs it.
#pragma once

#include <windows.h>

namespace tidewire {

// A program defines one static object of a class derived from this.
class CWinApp {
 public:
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // Runs the program, which ends when this returns: there is no message loop but the dialog's.
  virtual void InitInstance() = 0;

  // For use in a catch block. Shows the fault in an error box that bears the program's name.
  static void ReportCurrentException(HWND owner) noexcept;

 protected:
  CWinApp() noexcept;
  ~CWinApp() = default;
};

}  // namespace tidewire
