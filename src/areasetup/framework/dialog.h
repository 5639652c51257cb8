// A modal dialog made from a resource template. An exception in a handler is shown in an error box,
// and the dialog stays open.
#pragma once

#include <windows.h>

#include <optional>

namespace tidewire {

class CDialog {
 public:
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;

  // Returns when the dialog has closed, or could not be created.
  void DoModal();

 protected:
  explicit CDialog(WORD template_id) : m_TemplateId(template_id) {}
  ~CDialog() = default;

  // Centres the dialog, and fills its lists from the dialog-init data that has the template's id.
  // Returns whether Windows should give the focus to the first tab stop.
  virtual bool OnInitDialog();

  // The dialog's own message map: a dialog procedure's result, or nothing for a message it lacks.
  virtual std::optional<INT_PTR> OnMessage(UINT message, WPARAM wparam) = 0;

  // Both close the dialog. Esc and the close box cancel.
  virtual void OnOK();
  void OnCancel();

  HWND Window() const { return m_Window; }
  HWND Control(int id) const { return GetDlgItem(m_Window, id); }

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wparam,
                                    LPARAM lparam) noexcept;
  INT_PTR Dispatch(UINT message, WPARAM wparam);
  void FillLists();
  void Centre();

  WORD m_TemplateId;
  HWND m_Window = nullptr;
};

}  // namespace tidewire
