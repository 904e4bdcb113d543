/*
 * Gets one piece of content at a time, from the cache or from the web. Each Load method hands
 * Fetch an order, whose `decode` callback puts the result into a local of the waiting coroutine,
 * and then calls its action with that result or with an error text. Fetch itself reports no
 * outcome: a local that is still empty afterwards means that every source failed. Cached files are
 * named by the last segment of the address alone, so two contents must not share a file name.
 */
#include "core/boot/content_loader.h"

#include "core/campaign/campaign_loader.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/services/audio.h"
#include "platform/services/device.h"
#include "platform/services/graphics.h"
#include "platform/services/http.h"

namespace skarnwall {
namespace {

/// A cached file that is of no use is deleted, so that it is fetched again.
bool DecodeCached(const std::filesystem::path& file, const std::function<bool(const std::string&)>& decode) {
    if (!files::Exists(file)) return false;
    try {
        if (decode(files::Read(file))) return true;
        log::Warning("Cached file {} does not decode", file.string());
    } catch (const FileError& error) {
        log::Warning("Unreadable cached file {}", error.what());
    }
    files::Remove(file);
    return false;
}

/// The game can do without the cache, so a failure is only logged.
void Cache(const std::filesystem::path& file, std::string_view bytes) {
    try {
        if (!file.empty()) files::WriteAtomically(file, bytes);
    } catch (const FileError& error) {
        log::Warning("Could not cache {}", error.what());
    }
}

}  // namespace

std::string BackgroundPath(int number) {
    return fmt::format("/images/vardelbg{}.jpg", number);
}

std::string GetFileNameFromUrl(std::string_view url) {
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    // Escapes stay as they are, so "%2F" cannot turn into a separator.
    const std::string_view name = path.substr(path.find_last_of("/\\") + 1);
    // Without a separator the search above gives npos, and npos + 1 is 0, so the whole text is the
    // name. The leading dot rules out "." and "..", which would lead out of the folder.
    // "/a/b.jpg?v=2" gives "b.jpg", and an address that ends in a slash gives an empty name.
    const bool plain = !name.starts_with('.') && name.find('\0') == std::string_view::npos;
    return plain ? std::string(name) : std::string();
}

// Paths are appended to both addresses as they are and begin with a slash, so the addresses should
// end without one.
ContentLoader::ContentLoader(Platform services, std::string serverBaseUrl, std::string mirrorBaseUrl)
    : platform(services), server(std::move(serverBaseUrl)), mirror(std::move(mirrorBaseUrl)) {}

Sequence ContentLoader::LoadSingleAudio(std::string path, Action<std::shared_ptr<AudioClip>> action,
                                        Progress onProgress) {
    std::shared_ptr<AudioClip> clip;
    const auto decode = [&](const std::string& bytes) {
        clip = platform.audio.Decode(bytes, Audio::Use::Music);
        return clip != nullptr;
    };
    const Order order{.urls = {server + path, mirror + path},
                      .timeout = audioTimeout,
                      .decode = decode,
                      .onProgress = onProgress,
                      .warning = "Download fail: ",
                      .withReason = true};
    co_await Fetch(order);
    action(clip, clip ? "" : path);
}

Sequence ContentLoader::LoadSingleImage(std::string path, Action<const Sprite*> action) {
    const Sprite* sprite = nullptr;
    const auto decode = [&](const std::string& bytes) {
        sprite = platform.graphics.DecodePicture(bytes);
        return sprite != nullptr;
    };
    // Leaves the other members at their defaults, so a picture reports no progress while it
    // downloads.
    const Order order{{server + path, mirror + path}, imageTimeout, decode};
    co_await Fetch(order);
    // The error holds the whole server address, unlike that of the audio, which is only the path.
    // BootSequence::OnErrorLoad blanks the address out before the player sees it.
    action(sprite, sprite ? "" : server + path);
}

Sequence ContentLoader::LoadSingleJson(std::string url, const Localization::Entries& texts,
                                       Action<std::optional<JsonData>> action, Progress onProgress) {
    std::optional<JsonData> campaign;
    // A campaign error becomes a plain false, so a cached campaign that no longer passes the
    // checks is deleted and downloaded again, instead of ending the sequence with an exception.
    const auto decode = [&](const std::string& text) {
        try {
            campaign = ParseCampaign(text, url, texts);
        } catch (const CampaignError& error) {
            log::Warning("{}", error.what());
        }
        return campaign.has_value();
    };
    const Order order{.urls = {url}, .decode = decode, .onProgress = onProgress};
    co_await Fetch(order);
    action(campaign, campaign ? "" : url);
}

Sequence ContentLoader::Fetch(const Order& order) {
    // The first address names the file whichever one delivers, so bytes from the mirror are found
    // here next time.
    const std::filesystem::path file = cacheFile(order.urls.front());
    if (DecodeCached(file, order.decode)) co_return;

    for (const std::string& url : order.urls) {
        const std::unique_ptr<HttpRequest> request = platform.http.Get(url, order.timeout);
        while (!request->done()) {
            // Calling an empty std::function throws, hence the test.
            if (order.onProgress) order.onProgress(request->progress());
            co_await NextFrame();
        }
        if (!request->error().empty()) {
            log::Warning("{}{}{}", order.warning, url, order.withReason ? " | " + request->error() : "");
        } else if (order.decode(request->body())) {
            // Comes after `decode` has accepted the bytes, so an error page sent in place of a
            // picture does not get into the cache.
            Cache(file, request->body());
            co_return;
        } else {
            log::Info("{} does not decode", url);
        }
    }
}

// Tells that a file is there, not that it decodes. A path without the server will do, since only
// its last segment counts.
bool ContentLoader::isCached(std::string_view url) const {
    return files::Exists(cacheFile(url));
}

std::filesystem::path ContentLoader::cacheFile(std::string_view url) const {
    const std::string name = GetFileNameFromUrl(url);
    return name.empty() ? std::filesystem::path()
                        : std::filesystem::path(platform.device.dataFolder()) / name;
}

}  // namespace skarnwall
