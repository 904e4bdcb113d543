#include "desktop/settings_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "desktop/system/locations.h"
#include "platform/files.h"

namespace skarnwall {
namespace {

enum class Kind { Text, ContentAddress };

struct Field {
    std::string_view name;
    std::string Settings::*member;
    Kind kind = Kind::Text;
};

/// A new setting is a member of `Settings`, a row here, and its default in `assets/settings.json`.
constexpr std::array kFields{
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
        const std::string quoted = nlohmann::json(name).dump();
        const auto* field = std::ranges::find(kFields, name, &Field::name);
        if (field == kFields.end()) throw fault(quoted + " is no setting");
        if (!value.is_string()) throw fault(quoted + " must be a string");

        std::string text = value;
        if (field->kind == Kind::ContentAddress) {
            if (text.empty()) text = FileUrl(assetFolder + "/content");
            while (text.ends_with('/')) text.pop_back();
            if (!IsAddress(text)) throw fault(quoted + " must be an http://, https:// or file:// address");
        }
        settings.*field->member = std::move(text);
    }
}

}  // namespace

Settings LoadSettings(const std::string& assetFolder, const std::string& overrideFile) {
    Settings settings;
    ApplyFile(assetFolder + "/settings.json", assetFolder, settings);
    if (!overrideFile.empty()) ApplyFile(overrideFile, assetFolder, settings);
    return settings;
}

}  // namespace skarnwall
