// SetupSystem on Windows.
#pragma once

#include "areasetup/apply_choice.h"

namespace tidewire {

class Win32SetupSystem final : public SetupSystem {
 public:
  bool ReplaceContents(const std::string& file, std::string_view bytes) override;
  std::optional<std::string> SystemDirectory() override;
  void Start(const std::string& program, const std::string& parameters) override;
  void Delete(const std::string& file) override;
  void Pause(std::chrono::milliseconds time) override;
};

}  // namespace tidewire
