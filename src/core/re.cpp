#include "core/re.h"

#include <stdexcept>
#include <utility>

namespace tidewire {
namespace {

constexpr std::u16string_view kHexDigits = u"0123456789ABCDEF";
constexpr std::u16string_view kBase64Digits =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A linear congruential generator. tools/make_site_settings.py has the same numbers.
class Offsets {
 public:
  explicit Offsets(std::int32_t index) : m_State(static_cast<std::uint32_t>(index) * 7919 + 1013) {}

  // From 0 to 127, so that a shifted ASCII character still fits two hex digits.
  std::size_t Next() {
    m_State = m_State * 1664525 + 1013904223;
    return m_State >> 25;
  }

 private:
  std::uint32_t m_State;
};

bool IsLeadByte(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xEF);
}

[[noreturn]] void ThrowDamaged() { throw std::runtime_error("The built-in text table is damaged"); }

}  // namespace

bool re::InitInstance() {
  m_Table = Split(dt(m_StoredText.index, m_StoredText.text), u';');
  return m_Table.size() == m_StoredText.entry_count;
}

std::u16string re::GR(std::int16_t index) const {
  if (index < 0 || index >= std::ssize(m_Table)) return {};
  return m_Table[static_cast<std::size_t>(index)];
}

std::u16string re::dt(std::int32_t index, std::u16string_view enc_res) const {
  if (enc_res.size() % 2 != 0 || enc_res.find_first_not_of(kHexDigits) != kNotFound) ThrowDamaged();

  Offsets offsets(index);
  std::u16string base64;
  for (std::size_t i = 0; i < enc_res.size(); i += 2) {
    const std::size_t value = kHexDigits.find(enc_res[i]) * 16 + kHexDigits.find(enc_res[i + 1]);
    const std::size_t offset = offsets.Next();
    if (value < offset) ThrowDamaged();
    base64 += static_cast<char16_t>(value - offset);
  }

  const auto text = DecodeBase64(base64);
  if (!text) ThrowDamaged();
  return *text;
}

// Takes Shift_JIS a byte at a time. Gives the character that the byte completes, if any.
std::u16string re::JoinDbcsByte(std::optional<char>& pending_lead, char byte) const {
  if (!pending_lead && IsLeadByte(byte)) {
    pending_lead = byte;
    return {};
  }
  const std::optional<char> lead = std::exchange(pending_lead, std::nullopt);
  return m_CodePages.Decode(CodePage::kShiftJis,
                            lead ? std::string{*lead, byte} : std::string{byte});
}

// Stops at the first "=". Bits and a lead byte left over at the end are dropped.
std::optional<std::u16string> re::DecodeBase64(std::u16string_view text) const {
  std::u16string result;
  std::optional<char> pending_lead;
  std::size_t bits = 0;
  int bit_count = 0;
  for (const char16_t c : text.substr(0, text.find(u'='))) {
    const std::size_t digit = kBase64Digits.find(c);
    if (digit == kNotFound) return std::nullopt;
    bits = bits << 6 | digit;
    bit_count += 6;
    if (bit_count >= 8) {
      bit_count -= 8;
      result += JoinDbcsByte(pending_lead, static_cast<char>(bits >> bit_count));
    }
  }
  return result;
}

}  // namespace tidewire
