// Cuts a byte text into pieces at any of a set of separators. It works in place on a private copy,
// in storage that Init obtains once, so that splitting allocates nothing.
#pragma once

#include <cstdint>
#include <memory>

namespace tidewire {

class TokenSplitter {
 public:
  // Both arguments are at least 1. Returns 1, or 0 if there is no storage; the other operations
  // need a 1.
  std::int32_t Init(std::int32_t maxItems, std::int32_t bufferSize);
  void Free();

  // Returns the number of pieces, empty ones included; a null or empty text has none. What does not
  // fit the buffer is cut off. Beyond the capacity, or a `limit` other than 0, the rest stays in
  // the last piece. If a newline is a separator, one at the very end is dropped.
  std::int32_t Split(const char* text, const char* separators, std::int32_t limit);

  std::int32_t GetCount() const { return m_count; }

  // Null beyond the count. A piece is valid until the next Split, Init or Free.
  const char* GetAt(std::uint32_t index) const;

 private:
  std::unique_ptr<char[]> m_buffer;
  std::int32_t m_maxItems = 0;
  std::int32_t m_bufferSize = 0;
  std::int32_t m_count = 0;
  std::unique_ptr<const char*[]> m_items;
};

}  // namespace tidewire
