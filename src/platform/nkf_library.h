// Nkf32.dll, the outside library that converts between the Japanese encodings.
#pragma once

#include <functional>

namespace tidewire {

class NkfLibrary {
 public:
  // The library has one option for the whole process. This runs `calls` while no other thread, of
  // this plug-in or a sibling, can use it. The two entries may be called only from there.
  virtual void RunExclusively(const std::function<void()>& calls) = 0;

  // Both throw an error that names the library if it, or the entry, is missing.
  virtual void SetNkfOption(const char* option) = 0;
  virtual void NkfConvert(char* output, const char* input) = 0;

 protected:
  ~NkfLibrary() = default;
};

}  // namespace tidewire
