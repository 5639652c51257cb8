#include "nkf32/to_shift_jis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace tidewire::nkf32 {
namespace {

// What a character costs: roughly the bits it takes to single it out in a Japanese page.
constexpr unsigned kCostOfAscii = 8;
constexpr unsigned kCostOfKana = 7;
constexpr unsigned kCostOfFittingMark = 2;
constexpr unsigned kCostOfCommonKanji = 12;
constexpr unsigned kCostOfRareCharacter = 16;
constexpr unsigned kCostOfBadByte = 32;

constexpr unsigned kEscape = 0x1B;

constexpr bool In(unsigned value, unsigned first, unsigned last) {
  return value >= first && value <= last;
}

// 0 beyond the end, which is no encoding's trail byte.
unsigned ByteAt(std::string_view bytes, std::size_t index) {
  return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0;
}

// A text as one encoding reads it: what that costs, and the Shift_JIS it comes to. Characters go
// from JIS to Shift_JIS by arithmetic, since some have two code points in Unicode.
struct Reading {
  void AddAscii(unsigned byte) {
    if (byte == kEscape || byte >= 0x80) return AddBad();
    Add(kCostOfAscii, byte);
  }

  // Text in EUC-JP often passes for half-width katakana. The real thing gives itself away by
  // having its marks after letters that can take them.
  void AddHalfWidthKana(unsigned byte) {
    const unsigned before = text.empty() ? 0 : ByteAt(text, text.size() - 1);
    const auto mark = [](bool fits) { return fits ? kCostOfFittingMark : kCostOfRareCharacter; };
    if (byte == 0xDE) {  // ﾞ after ｶ to ﾄ or ﾊ to ﾎ
      Add(mark(In(before, 0xB6, 0xC4) || In(before, 0xCA, 0xCE)), byte);
    } else if (byte == 0xDF) {  // ﾟ after ﾊ to ﾎ
      Add(mark(In(before, 0xCA, 0xCE)), byte);
    } else if (In(byte, 0xAC, 0xAE)) {  // ｬｭｮ after ｷｼﾁﾆﾋﾐﾘ, or their voiced forms
      constexpr std::string_view kLetters = "\xB7\xBC\xC1\xC6\xCB\xD0\xD8\xDE\xDF";
      Add(mark(kLetters.find(static_cast<char>(before)) != std::string_view::npos), byte);
    } else {
      Add(kCostOfKana, byte);
    }
  }

  // The character at a row and cell of the JIS table, both from 1.
  void AddJis(unsigned row, unsigned cell) {
    const bool is_kana_or_symbol = row == 1 || In(row, 3, 5);
    const unsigned kanji_cost = In(row, 16, 47) ? kCostOfCommonKanji : kCostOfRareCharacter;
    Add(is_kana_or_symbol ? kCostOfKana : kanji_cost, (row + 1) / 2 + (row <= 62 ? 0x80 : 0xC0));
    Add(0, cell + (row % 2 == 0 ? 0x9E : cell <= 63 ? 0x3F : 0x40));
  }

  void AddBad() { Add(kCostOfBadByte, '?'); }

  void Add(unsigned byte_cost, unsigned byte) {
    cost += byte_cost;
    text += static_cast<char>(byte);
  }

  std::uint64_t cost = 0;
  std::string text;
};

// Each of these reads the character at the front of `bytes`, and returns how many bytes it took.

std::size_t ReadShiftJis(std::string_view bytes, Reading& reading) {
  const unsigned lead = ByteAt(bytes, 0);
  const unsigned trail = ByteAt(bytes, 1);
  if ((In(lead, 0x81, 0x9F) || In(lead, 0xE0, 0xFC)) && In(trail, 0x40, 0xFC) && trail != 0x7F) {
    const unsigned even_row = 2 * (lead - (lead <= 0x9F ? 0x80 : 0xC0));
    if (trail >= 0x9F) {
      reading.AddJis(even_row, trail - 0x9E);
    } else {
      reading.AddJis(even_row - 1, trail - (trail < 0x7F ? 0x3F : 0x40));
    }
    return 2;
  }
  In(lead, 0xA1, 0xDF) ? reading.AddHalfWidthKana(lead) : reading.AddAscii(lead);
  return 1;
}

std::size_t ReadEucJp(std::string_view bytes, Reading& reading) {
  const auto is_jis = [&](std::size_t index) { return In(ByteAt(bytes, index), 0xA1, 0xFE); };
  const unsigned lead = ByteAt(bytes, 0);
  if (is_jis(0) && is_jis(1)) {
    reading.AddJis(lead - 0xA0, ByteAt(bytes, 1) - 0xA0);
    return 2;
  }
  if (lead == 0x8E && In(ByteAt(bytes, 1), 0xA1, 0xDF)) {
    reading.Add(kCostOfKana, ByteAt(bytes, 1));
    return 2;
  }
  if (lead == 0x8F && is_jis(1) && is_jis(2)) {  // a supplementary kanji, which Shift_JIS lacks
    reading.AddBad();
    return 3;
  }
  reading.AddAscii(lead);
  return 1;
}

class ReadIso2022Jp {
 public:
  std::size_t operator()(std::string_view bytes, Reading& reading) {
    const unsigned lead = ByteAt(bytes, 0);
    if (lead == kEscape) {
      for (const Shift& shift : kShifts) {
        if (!bytes.starts_with(shift.sequence)) continue;
        m_Set = shift.set;
        return shift.sequence.size();
      }
    }
    if (m_Set == Set::kKanji && In(lead, 0x21, 0x7E) && In(ByteAt(bytes, 1), 0x21, 0x7E)) {
      reading.AddJis(lead - 0x20, ByteAt(bytes, 1) - 0x20);
      return 2;
    }
    if (m_Set == Set::kKana && In(lead, 0x21, 0x5F)) {
      reading.Add(kCostOfKana, lead + 0x80);
      return 1;
    }
    if (lead == '\n') m_Set = Set::kAscii;  // so a lost escape spoils one line at most
    reading.AddAscii(lead);
    return 1;
  }

 private:
  enum class Set { kAscii, kKanji, kKana };

  struct Shift {
    std::string_view sequence;
    Set set;
  };

  static constexpr auto kShifts = std::to_array<Shift>({
      {"\x1B(B", Set::kAscii},
      {"\x1B(J", Set::kAscii},
      {"\x1B$@", Set::kKanji},
      {"\x1B$B", Set::kKanji},
      {"\x1B(I", Set::kKana},
  });

  Set m_Set = Set::kAscii;
};

// Only prices the text and weeds out bad bytes: what it leaves in `reading` is still UTF-8.
std::size_t ReadUtf8(std::string_view bytes, Reading& reading) {
  const unsigned lead = ByteAt(bytes, 0);
  const auto length = static_cast<std::size_t>(std::countl_one(static_cast<std::uint8_t>(lead)));
  bool is_sequence = In(lead, 0xC2, 0xF4);
  for (std::size_t i = 1; is_sequence && i < length; ++i) {
    is_sequence = In(ByteAt(bytes, i), 0x80, 0xBF);
  }
  if (!is_sequence) {
    reading.AddAscii(lead);
    return 1;
  }
  // Japanese takes three bytes a character, and other encodings seldom hit that form by chance.
  reading.cost += length == 3 ? kCostOfKana : kCostOfRareCharacter;
  reading.text += bytes.substr(0, length);
  return length;
}

Reading Read(std::string_view bytes, auto read_character) {
  Reading reading;
  reading.text.reserve(bytes.size());
  while (!bytes.empty()) bytes.remove_prefix(read_character(bytes, reading));
  return reading;
}

// The characters for which JIS and Windows chose different code points. Code page 932 knows only
// Windows' choice.
constexpr std::u16string_view kJisCodePoints = u"\u301C\u2016\u2212\u2014\u00A2\u00A3\u00AC";
constexpr std::u16string_view kWindowsCodePoints = u"\uFF5E\u2225\uFF0D\u2015\uFFE0\uFFE1\uFFE2";

std::string Utf8ToShiftJis(std::string_view utf8, CodePages& code_pages) {
  std::u16string text = code_pages.Decode(CodePage::kUtf8, utf8);
  if (text.starts_with(u'\uFEFF')) text.erase(0, 1);
  for (char16_t& c : text) {
    const std::size_t twin = kJisCodePoints.find(c);
    if (twin != std::u16string_view::npos) c = kWindowsCodePoints[twin];
  }
  return code_pages.Encode(CodePage::kShiftJis, text);
}

}  // namespace

std::string ToShiftJis(std::string_view input, CodePages& code_pages) {
  Reading best = Read(input, ReadShiftJis);
  const auto consider = [&best](Reading other) {
    const bool is_better = other.cost < best.cost;
    if (is_better) best = std::move(other);
    return is_better;
  };
  consider(Read(input, ReadEucJp));
  consider(Read(input, ReadIso2022Jp()));
  if (consider(Read(input, ReadUtf8))) return Utf8ToShiftJis(best.text, code_pages);
  return std::move(best.text);
}

}  // namespace tidewire::nkf32
