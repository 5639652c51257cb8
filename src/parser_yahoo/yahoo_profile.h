// The site profile of the three Yahoo! TV plug-ins.
#pragma once

#include "guide/site_profile.h"

namespace tidewire::yahoo {

SiteProfile Profile(std::u16string_view module_name);

}  // namespace tidewire::yahoo
