// What a listing page is read into: its programmes and its stations.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tidewire {

// A programme's fields are known by number, from 1.
using FieldNumber = std::int16_t;

// The fields that mean the same on both sites. Each parser names its own fields 2 to 6.
namespace field {
inline constexpr FieldNumber title = 1;
inline constexpr FieldNumber detail_link = 2;  // in the site's own form
inline constexpr FieldNumber genre = 7;
inline constexpr FieldNumber attribute = 8;     // names, joined by ","
inline constexpr FieldNumber station_idx = 9;   // the station's number; empty if it has none
inline constexpr FieldNumber station_pos = 10;  // its place in that station's program_idx, from 1
}  // namespace field

class PROGRAM_TYPE {
 public:
  static constexpr FieldNumber kFieldCount = 10;

  std::u16string& operator[](FieldNumber number) { return m_Fields.at(Index(number)); }
  const std::u16string& operator[](FieldNumber number) const { return m_Fields.at(Index(number)); }

  void AddAttribute(std::u16string_view name) {
    std::u16string& names = (*this)[field::attribute];
    if (!names.empty()) names += u',';
    names += name;
  }

 private:
  static std::size_t Index(FieldNumber number) { return static_cast<std::size_t>(number - 1); }

  std::array<std::u16string, kFieldCount> m_Fields;
};

struct STATION_TYPE {
  std::size_t program_num() const { return program_idx.size(); }

  std::u16string station_name;
  std::u16string station_link{};           // Yahoo! TV only
  std::vector<std::size_t> program_idx{};  // programme numbers, from 1, in start order
};

}  // namespace tidewire
