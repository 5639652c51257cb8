// The parsers' constant tables that give a name for a code in the page: genres, tags and credits.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace tidewire {

struct NamedCode {
  std::u16string_view code;
  std::u16string_view name;
};

// Compares exactly. A code that the table lacks has the empty name.
inline std::u16string_view NameOf(std::u16string_view code, std::span<const NamedCode> table) {
  const auto row = std::ranges::find(table, code, &NamedCode::code);
  return row == table.end() ? std::u16string_view() : row->name;
}

}  // namespace tidewire
