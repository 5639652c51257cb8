// areasetup.exe: one modal dialog, and the program ends when it closes.
#include "areasetup/area_setup_dialog.h"
#include "areasetup/framework/win_app.h"

namespace tidewire {
namespace {

class AreaSetupApp final : public CWinApp {
 public:
  void InitInstance() override { AreaSetupDialog().DoModal(); }
};

AreaSetupApp g_app;

}  // namespace
}  // namespace tidewire
