#include "areasetup/area_setup_dialog.h"

#include <cstdlib>

#include "areasetup/resource.h"
#include "areasetup/win32_setup_system.h"
#include "platform/win32/win32_code_pages.h"
#include "platform/win32/win32_support.h"

namespace tidewire {

AreaSetupDialog::AreaSetupDialog()
    : CDialog(AreaSetupTemplate),
      m_icon(LoadIconA(ThisModule(), MAKEINTRESOURCEA(AreaSetupIcon))) {}

bool AreaSetupDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SendMessageW(Window(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icon));
  SendMessageW(Window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_icon));
  // This sends no notification, so OK stays disabled as the template has it.
  for (const int list : {FirstAreaCombo, SecondAreaCombo, ThirdAreaCombo}) {
    SendMessageW(Control(list), CB_SETCURSEL, 0, 0);
  }
  return true;
}

std::optional<INT_PTR> AreaSetupDialog::OnMessage(UINT message, WPARAM wparam) {
  if (message == WM_PAINT) return OnPaint();
  if (message == WM_QUERYDRAGICON) return reinterpret_cast<INT_PTR>(OnQueryDragIcon());
  if (message == WM_COMMAND && wparam == MAKEWPARAM(FirstAreaCombo, CBN_SELCHANGE)) {
    OnSelchangeFirstArea();
    return TRUE;
  }
  return std::nullopt;
}

void AreaSetupDialog::OnOK() {
  Win32SetupSystem system;
  Win32CodePages code_pages;
  const AreaChoice choice{ChoiceIn(FirstAreaCombo), ChoiceIn(SecondAreaCombo),
                          ChoiceIn(ThirdAreaCombo)};
  // A list can change without saying so, and an empty first slot would lose its plug-ins.
  if (!choice.front().IsChosen()) return OnSelchangeFirstArea();

  if (const auto failure = ApplyChoice(choice, system, code_pages)) {
    MessageBoxW(Window(), ToWide(*failure).c_str(), L"エラー", MB_OK);
    std::exit(EXIT_FAILURE);
  }
  CDialog::OnOK();
}

// A minimised dialog has to draw its own icon. Returns false to have Windows paint as usual.
bool AreaSetupDialog::OnPaint() {
  if (!IsIconic(Window())) return false;
  PAINTSTRUCT paint{};
  HDC context = BeginPaint(Window(), &paint);
  SendMessageW(Window(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(context), 0);
  RECT client{};
  GetClientRect(Window(), &client);
  DrawIcon(context, (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2,
           (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2, m_icon);
  EndPaint(Window(), &paint);
  return true;
}

void AreaSetupDialog::OnSelchangeFirstArea() {
  EnableWindow(Control(IDOK), ChoiceIn(FirstAreaCombo).IsChosen());
}

SlotChoice AreaSetupDialog::ChoiceIn(int list) const {
  std::array<wchar_t, 64> text{};  // the longest item has 12 characters
  GetWindowTextW(Control(list), text.data(), std::ssize(text));
  return {SendMessageW(Control(list), CB_GETCURSEL, 0, 0), FromWide(text.data())};
}

}  // namespace tidewire
