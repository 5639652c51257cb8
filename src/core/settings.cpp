#include "core/settings.h"

namespace tidewire {
namespace {

// No more of a file than this is ever read, however large it is.
constexpr std::size_t kLongestLine = 65536;

}  // namespace

CSettings::CSettings(const Platform& platform, std::u16string_view default_line)
    : m_Platform(platform), m_DefaultFields(Split(default_line, u';')) {}

void CSettings::InitInstance(std::u16string_view module_name) {
  m_FileName = Concat({u"option_", module_name, u".ini"});
  const std::optional<std::u16string> line = ReadFirstLine();
  if (!line) {
    m_Fields = m_DefaultFields;
    return;
  }

  m_Fields = Split(*line, u';');
  if (m_Fields.size() == m_DefaultFields.size()) return;
  if (m_Fields.size() > m_DefaultFields.size()) m_Fields.clear();
  m_Fields.insert(m_Fields.end(), m_DefaultFields.begin() + std::ssize(m_Fields),
                  m_DefaultFields.end());
  Save_();
}

void CSettings::Set_(std::int16_t idx, std::u16string_view Value) {
  if (!HasField(idx)) return;
  m_Fields[static_cast<std::size_t>(idx)] = Value;
  Save_();
}

std::u16string CSettings::Get_(std::int16_t idx) const {
  return HasField(idx) ? m_Fields[static_cast<std::size_t>(idx)] : std::u16string();
}

// Empty for a missing file, and nothing for one that cannot be read. Only a CR ends the line.
std::optional<std::u16string> CSettings::ReadFirstLine() const {
  const FileContents file = m_Platform.files.Read(m_FileName, kLongestLine + 1);
  const std::string_view line = View(file.bytes).substr(0, View(file.bytes).find('\r'));
  if (file.status == FileContents::Status::kUnreadable || line.size() > kLongestLine) {
    return std::nullopt;
  }
  return m_Platform.code_pages.Decode(CodePage::kShiftJis, line);
}

bool CSettings::HasField(std::int16_t idx) const {
  return idx >= local_code && idx < std::ssize(m_Fields);
}

void CSettings::Save_() const {
  const std::u16string line = Concat({u";", Get_(local_code), u";", Get_(area_name)});
  m_Platform.files.TryWrite(m_FileName, m_Platform.code_pages.Encode(CodePage::kShiftJis, line));
}

}  // namespace tidewire
