#include "areasetup/token_splitter.h"

#include <cstring>
#include <new>
#include <string_view>

namespace tidewire {

std::int32_t TokenSplitter::Init(std::int32_t maxItems, std::int32_t bufferSize) {
  Free();
  try {
    m_buffer = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(bufferSize));
    m_bufferSize = bufferSize;
    m_items = std::make_unique_for_overwrite<const char*[]>(static_cast<std::size_t>(maxItems));
    m_maxItems = maxItems;
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

void TokenSplitter::Free() {
  m_buffer.reset();
  m_items.reset();
  m_maxItems = 0;
  m_count = 0;
}

std::int32_t TokenSplitter::Split(const char* text, const char* separators, std::int32_t limit) {
  m_count = 0;
  if (!text || *text == '\0') return 0;

  char* const begin = m_buffer.get();
  char* const end =
      begin + std::string_view(text).copy(begin, static_cast<std::size_t>(m_bufferSize - 1));
  *end = '\0';

  const auto start_piece = [this](const char* at) {
    m_items[static_cast<std::size_t>(m_count++)] = at;
  };
  start_piece(begin);
  for (char* at = begin; at != end; ++at) {
    if (!std::strchr(separators, *at)) continue;
    if (*at == '\n' && at + 1 == end) {
      *at = '\0';
    } else if (m_count < m_maxItems && (limit == 0 || m_count < limit)) {
      *at = '\0';
      start_piece(at + 1);
    }
  }
  return m_count;
}

const char* TokenSplitter::GetAt(std::uint32_t index) const {
  return index < static_cast<std::uint32_t>(m_count) ? m_items[index] : nullptr;
}

}  // namespace tidewire
