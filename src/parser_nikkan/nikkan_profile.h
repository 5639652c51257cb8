// The site profile of the three Nikkan Sports plug-ins.
#pragma once

#include "guide/site_profile.h"

namespace tidewire::nikkan {

SiteProfile Profile(std::u16string_view module_name);

}  // namespace tidewire::nikkan
