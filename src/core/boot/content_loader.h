// Fetches music, pictures and campaign files: from the cache in the data folder, else from the web server,
// else from its mirror. Only what arrived whole and decodes is cached.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/campaign_data.h"
#include "platform/localization.h"
#include "platform/services/platform.h"
#include "platform/timing/sequence.h"

namespace skarnwall {

class AudioClip;
struct Sprite;

inline constexpr const char* kMusicPath = "/audio/music.mp3";
std::string BackgroundPath(int number);

/// The last segment of the address's path; empty unless that is a plain name inside a folder.
std::string GetFileNameFromUrl(std::string_view url);

class ContentLoader {
public:
    /// Called once, with either the content or a text that says what could not be had.
    template <typename Content>
    using Action = std::function<void(Content content, const std::string& error)>;
    /// Called every frame of a download with its fraction; may be empty.
    using Progress = std::function<void(float)>;

    ContentLoader(Platform services, std::string serverBaseUrl, std::string mirrorBaseUrl);

    /// In real seconds, for each address tried.
    float audioTimeout = 60;
    float imageTimeout = 30;

    Sequence LoadSingleAudio(std::string path, Action<std::shared_ptr<AudioClip>> action,
                             Progress onProgress);
    Sequence LoadSingleImage(std::string path, Action<const Sprite*> action);
    /// From one whole address, with no mirror and no time-out. `texts` are those that the campaign's names
    /// are keys of.
    Sequence LoadSingleJson(std::string url, const Localization::Entries& texts,
                            Action<std::optional<JsonData>> action, Progress onProgress);

    bool isCached(std::string_view url) const;
    const std::string& serverUrl() const { return server; }

private:
    struct Order {
        std::vector<std::string> urls;
        float timeout = 0;
        /// Takes the bytes, and tells whether they were what was wanted.
        std::function<bool(const std::string&)> decode;
        Progress onProgress;
        /// Begins the warning about an address that failed.
        const char* warning = "Fail: ";
        /// The warning goes on with the reason.
        bool withReason = false;
    };

    /// Ends as soon as `decode` has succeeded, or when no address is left. The order must outlast it.
    Sequence Fetch(const Order& order);
    /// Empty for an address without a usable file name, which is never cached.
    std::filesystem::path cacheFile(std::string_view url) const;

    Platform platform;
    std::string server;
    std::string mirror;
};

}  // namespace skarnwall
