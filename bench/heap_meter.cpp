#include "heap_meter.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

bool g_metering = false;
std::ptrdiff_t g_in_use = 0;
std::ptrdiff_t g_peak = 0;

void Count(void* block, std::ptrdiff_t sign) {
  if (!g_metering) return;
  g_in_use += sign * static_cast<std::ptrdiff_t>(malloc_usable_size(block));
  g_peak = std::max(g_peak, g_in_use);
}

}  // namespace

void* operator new(std::size_t size) {
  void* const block = std::malloc(size);
  if (!block) throw std::bad_alloc();
  Count(block, +1);
  return block;
}

void operator delete(void* block) noexcept {
  Count(block, -1);
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }

std::size_t tidewire::test::PeakHeapBytes(const std::function<void()>& work) {
  g_in_use = g_peak = 0;
  g_metering = true;
  work();
  g_metering = false;
  return static_cast<std::size_t>(g_peak);
}
