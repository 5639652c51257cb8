// The dialog in which the user picks up to three viewing areas. The first is required.
#pragma once

#include "areasetup/apply_choice.h"
#include "areasetup/framework/dialog.h"

namespace tidewire {

class AreaSetupDialog final : public CDialog {
 public:
  AreaSetupDialog();

 private:
  bool OnInitDialog() override;
  std::optional<INT_PTR> OnMessage(UINT message, WPARAM wparam) override;
  void OnOK() override;

  bool OnPaint();
  HICON OnQueryDragIcon() const { return m_icon; }
  void OnSelchangeFirstArea();

  SlotChoice ChoiceIn(int list) const;

  HICON m_icon;  // shared with the system, and so never destroyed
};

}  // namespace tidewire
