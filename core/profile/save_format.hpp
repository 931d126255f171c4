#pragma once

#include "core/profile/profile.hpp"
#include "core/profile/profile_cfg.hpp"

namespace Tarsel::System {

// The two files' contents, as [MS-NRBF] streams.
std::string encode(const Tarsel_ProfileCfg& settings);
std::string encode(const ProfileData& profiles);

// These throw a std::runtime_error for bytes that are not a whole stream of that record.
Tarsel_ProfileCfg decodeSettings(std::string_view bytes);
ProfileData decodeProfiles(std::string_view bytes);

}
