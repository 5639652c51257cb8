// What the set-up program does with the user's choice, apart from any window: it writes the chosen
// slots' option files, registers their plug-ins, and deletes the plug-ins of the empty slots.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/code_pages.h"

namespace tidewire {

// What one of the dialog's lists shows.
struct SlotChoice {
  bool IsChosen() const { return item > 0; }

  int item;  // 1 to 47 is an area; 0 and -1 are none
  std::u16string text;
};

using AreaChoice = std::array<SlotChoice, 3>;

// Files are named relative to the current directory.
class SetupSystem {
 public:
  // Returns false if the file cannot be opened, and throws if it then cannot be written.
  virtual bool ReplaceContents(const std::string& file, std::string_view bytes) = 0;
  virtual std::optional<std::string> SystemDirectory() = 0;

  // Neither says how it went, and Start does not wait.
  virtual void Start(const std::string& program, const std::string& parameters) = 0;
  virtual void Delete(const std::string& file) = 0;

  virtual void Pause(std::chrono::milliseconds time) = 0;

 protected:
  ~SetupSystem() = default;
};

// Returns the message for a failure that ends the program, or nothing on success. After a failure
// or an exception, no plug-in has been registered or deleted.
std::optional<std::u16string> ApplyChoice(const AreaChoice& choice, SetupSystem& system,
                                          CodePages& code_pages);

}  // namespace tidewire
