// Reads and checks the campaign. assets/campaign/README.md describes the files.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "core/records/campaign_data.h"
#include "platform/localization.h"

namespace skarnwall {

/// Broken content. The message is one line that names the file and the field.
class CampaignError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Loading a profile can move its frontier to the twelfth level of any map.
inline constexpr int kLeastLevelsInMap = 12;

/// Every ".json" file of the folder is one map, in the order of the file names. The names of maps and levels
/// are keys of `texts`, the entries of the fallback language.
JsonData LoadCampaign(const std::filesystem::path& folder, const Localization::Entries& texts);

/// A whole campaign in one text: {"maps": [...]}. `source` names it in errors.
JsonData ParseCampaign(std::string_view text, std::string_view source, const Localization::Entries& texts);

}  // namespace skarnwall
