// Owners for COM's strings and arrays, and conversion between them and the project's own types.
#pragma once

#include <windows.h>

#include <ole2.h>

#include "platform/win32/win32_support.h"
#include "text/strings.h"

namespace tidewire {

using UniqueBstr = Unique<BSTR, SysFreeString>;
using UniqueSafeArray = Unique<SAFEARRAY*, SafeArrayDestroy>;

// A null BSTR is the empty text.
std::u16string FromBstr(BSTR text);

UniqueBstr ToBstr(std::u16string_view text);

// A one-dimensional array of BSTR.
UniqueSafeArray ToSafeArray(const StringList& texts, LONG lower_bound);

// A GUID as the registry writes it.
std::wstring Braced(const GUID& guid);

}  // namespace tidewire
