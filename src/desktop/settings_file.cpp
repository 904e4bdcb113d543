/*
 * Fills a Settings value from JSON in two passes of ApplyFile: first the asset folder's
 * settings.json, then the optional override file, whose fields replace those of the first. The
 * table kFields ties each JSON name to a member of Settings, and that member's type decides which
 * check the value gets. Nothing is skipped quietly: an unknown name or an unfit value throws, with
 * the path in front of the message.
 */
#include "desktop/settings_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <variant>

#include "desktop/system/locations.h"
#include "platform/files.h"

namespace skarnwall {
namespace {

enum class Kind { Text, ContentAddress };

// One row of the table. The variant's alternative, a string or a 16-bit member, selects the branch
// in ApplyFile; `kind` matters for strings alone.
struct Field {
    std::string_view name;
    std::variant<std::string Settings::*, std::uint16_t Settings::*> member;
    Kind kind = Kind::Text;
};

/// A new setting is a member of `Settings`, a row here, and its default in `assets/settings.json`.
constexpr std::array kFields{
    Field{"networkAddress", &Settings::networkAddress},
    Field{"networkPort", &Settings::networkPort},
    Field{"contentUrl", &Settings::contentUrl, Kind::ContentAddress},
    Field{"mirrorUrl", &Settings::mirrorUrl, Kind::ContentAddress},
    Field{"productSmallId", &Settings::productSmallId},
    Field{"productMediumId", &Settings::productMediumId},
    Field{"productMediumPlusId", &Settings::productMediumPlusId},
    Field{"productLargeId", &Settings::productLargeId},
    Field{"productXlargeId", &Settings::productXlargeId},
    Field{"productSuperId", &Settings::productSuperId},
    Field{"directAndroidAppId", &Settings::directAndroidAppId},
    Field{"directIosAppId", &Settings::directIosAppId},
    Field{"directAndroidPlacementId", &Settings::directAndroidPlacementId},
    Field{"directIosPlacementId", &Settings::directIosPlacementId},
    Field{"mediationAndroidAppKey", &Settings::mediationAndroidAppKey},
    Field{"mediationIosAppKey", &Settings::mediationIosAppKey},
    Field{"mediationAndroidRewardedAd", &Settings::mediationAndroidRewardedAd},
    Field{"mediationIosRewardedAd", &Settings::mediationIosRewardedAd},
    Field{"shareTitle", &Settings::shareTitle},
    Field{"shareLink", &Settings::shareLink},
};

bool IsAddress(std::string_view text) {
    return std::ranges::any_of(std::array{"http://", "https://", "file://"}, [text](std::string_view scheme) {
        return text.starts_with(scheme) && text.size() > scheme.size();
    });
}

// Writes each field as soon as it passes, so a throw halfway leaves `settings` partly changed.
void ApplyFile(const std::string& path, const std::string& assetFolder, Settings& settings) {
    const auto fault = [&path](const std::string& what) { return std::runtime_error(path + ": " + what); };
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(files::Read(path));
    } catch (const nlohmann::json::exception& error) {
        throw fault(fmt::format("the settings are not JSON: {}", error.what()));
    }
    if (!document.is_object()) throw fault("the settings must be a JSON object");

    for (const auto& [name, value] : document.items()) {
        // Dumped as JSON, so that a quote or line break in the name is escaped and the message
        // stays on one line.
        const std::string quoted = nlohmann::json(name).dump();
        const auto* field = std::ranges::find(kFields, name, &Field::name);
        if (field == kFields.end()) throw fault(quoted + " is no setting");
        if (const auto* port = std::get_if<std::uint16_t Settings::*>(&field->member)) {
            // A negative number or one with a fraction, such as -1 or 80.0, is not stored as
            // unsigned and fails the first test; 65536 fails the second.
            if (!value.is_number_unsigned() || value > std::numeric_limits<std::uint16_t>::max()) {
                throw fault(quoted + " must be a whole number from 0 to 65535");
            }
            settings.** port = value;
            continue;
        }
        if (!value.is_string()) throw fault(quoted + " must be a string");

        std::string text = value;
        if (field->kind == Kind::ContentAddress) {
            // An override file can thus return to the shipped content with "". The asset folder is
            // used whichever file is being read.
            if (text.empty()) text = FileUrl(assetFolder + "/content");
            while (text.ends_with('/')) text.pop_back();
            if (!IsAddress(text)) throw fault(quoted + " must be an http://, https:// or file:// address");
        }
        settings.*std::get<std::string Settings::*>(field->member) = std::move(text);
    }
}

}  // namespace

// Works on a local value, so a caller gets either complete settings or an exception.
Settings LoadSettings(const std::string& assetFolder, const std::string& overrideFile) {
    Settings settings;
    ApplyFile(assetFolder + "/settings.json", assetFolder, settings);
    if (!overrideFile.empty()) ApplyFile(overrideFile, assetFolder, settings);
    return settings;
}

}  // namespace skarnwall
