#include "areasetup/framework/dialog.h"

#include <cstring>
#include <string_view>

#include "areasetup/framework/win_app.h"
#include "platform/win32/win32_code_pages.h"
#include "platform/win32/win32_support.h"

namespace tidewire {
namespace {

constexpr WORD kDialogInitType = 240;

// Dialog-init data is a run of these, unaligned and each followed by its text, and then a 16-bit 0.
struct DialogInitEntry {
  static constexpr WORD kAddString = 0x0403;  // CB_ADDSTRING as 16-bit Windows numbered it

  WORD control;
  WORD message;
  DWORD size;  // of the text, which is Shift_JIS and ends with a NUL
};

std::string_view LoadDialogInit(WORD id) {
  HRSRC resource =
      FindResourceW(ThisModule(), MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(kDialogInitType));
  if (!resource) return {};
  return {static_cast<const char*>(LockResource(LoadResource(ThisModule(), resource))),
          SizeofResource(ThisModule(), resource)};
}

}  // namespace

void CDialog::DoModal() {
  DialogBoxParamW(ThisModule(), MAKEINTRESOURCEW(m_TemplateId), nullptr, Procedure,
                  reinterpret_cast<LPARAM>(this));
}

bool CDialog::OnInitDialog() {
  FillLists();
  Centre();
  return true;
}

void CDialog::OnOK() { EndDialog(m_Window, IDOK); }

void CDialog::OnCancel() { EndDialog(m_Window, IDCANCEL); }

INT_PTR CALLBACK CDialog::Procedure(HWND window, UINT message, WPARAM wparam,
                                    LPARAM lparam) noexcept {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, lparam);
  auto* const dialog = reinterpret_cast<CDialog*>(GetWindowLongPtrW(window, DWLP_USER));
  if (!dialog) return FALSE;  // a few messages come before WM_INITDIALOG
  dialog->m_Window = window;
  try {
    return dialog->Dispatch(message, wparam);
  } catch (...) {
    CWinApp::ReportCurrentException(window);
    return TRUE;
  }
}

INT_PTR CDialog::Dispatch(UINT message, WPARAM wparam) {
  if (message == WM_INITDIALOG) return OnInitDialog();
  if (const auto result = OnMessage(message, wparam)) return *result;
  if (message != WM_COMMAND) return FALSE;

  if (wparam == MAKEWPARAM(IDOK, BN_CLICKED)) {
    OnOK();
  } else if (wparam == MAKEWPARAM(IDCANCEL, BN_CLICKED)) {
    OnCancel();
  } else {
    return FALSE;
  }
  return TRUE;
}

void CDialog::FillLists() {
  std::string_view data = LoadDialogInit(m_TemplateId);
  for (DialogInitEntry entry{}; data.size() >= sizeof entry;) {
    std::memcpy(&entry, data.data(), sizeof entry);
    const std::string_view text = data.substr(sizeof entry, entry.size - 1);
    data = data.substr(sizeof entry + entry.size);
    if (entry.message != DialogInitEntry::kAddString) continue;

    const std::wstring item = ToWide(Win32CodePages().Decode(CodePage::kShiftJis, text));
    SendMessageW(Control(entry.control), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
}

void CDialog::Centre() {
  RECT screen{};
  RECT dialog{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
  GetWindowRect(m_Window, &dialog);
  SetWindowPos(m_Window, nullptr, (screen.left + screen.right - (dialog.right - dialog.left)) / 2,
               (screen.top + screen.bottom - (dialog.bottom - dialog.top)) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tidewire
