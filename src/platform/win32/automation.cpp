#include "platform/win32/automation.h"

#include <array>
#include <new>

namespace tidewire {

std::u16string FromBstr(BSTR text) { return FromWide({text, SysStringLen(text)}); }

UniqueBstr ToBstr(std::u16string_view text) {
  UniqueBstr bstr(SysAllocStringLen(reinterpret_cast<const wchar_t*>(text.data()), text.size()));
  if (!bstr) throw std::bad_alloc();
  return bstr;
}

UniqueSafeArray ToSafeArray(const StringList& texts, LONG lower_bound) {
  SAFEARRAYBOUND bound{texts.size(), lower_bound};
  UniqueSafeArray array(SafeArrayCreate(VT_BSTR, 1, &bound));
  if (!array) throw std::bad_alloc();
  // Nobody else has the array yet, so it needs no lock. It frees the elements it has been given.
  auto* element = static_cast<BSTR*>(array->pvData);
  for (const std::u16string& text : texts) *element++ = ToBstr(text).release();
  return array;
}

std::wstring Braced(const GUID& guid) {
  std::array<wchar_t, 39> text{};
  StringFromGUID2(guid, text.data(), std::ssize(text));
  return text.data();
}

}  // namespace tidewire
