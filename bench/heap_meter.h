// Measures the heap by standing in for the program's operator new.
#pragma once

#include <cstddef>
#include <functional>

namespace tidewire::test {

// The most bytes that `work` had allocated at any one time.
std::size_t PeakHeapBytes(const std::function<void()>& work);

}  // namespace tidewire::test
