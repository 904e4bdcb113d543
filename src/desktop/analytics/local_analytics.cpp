/*
 * Appends each event to a file as a line of JSON and moves the file aside when it would grow too
 * large. The availability check and the logging both go through `Append`, whose mutex keeps writes
 * from different threads apart.
 */
#include "desktop/analytics/local_analytics.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace skarnwall {

std::future<void> LocalAnalytics::CheckDependencies(std::function<void(int status)> continuation) {
    // Appending nothing still opens the file, or creates it, which is the test. `then` runs on the
    // background thread, and dropping the returned future waits for that thread.
    return std::async(std::launch::async, [this, then = std::move(continuation)] {
        then(Append("") ? kAvailable : kUnwritable);
    });
}

void LocalAnalytics::LogEvent(std::string_view name, const Parameters& parameters) {
    using Json = nlohmann::ordered_json;
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    Json event{{"time", now}, {"event", name}, {"parameters", Json::object()}};
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
    }
    // Broken UTF-8 in a value is replaced, where the default handler would throw.
    constexpr int kOneLine = -1;
    if (!Append(event.dump(kOneLine, ' ', false, Json::error_handler_t::replace) + '\n')) {
        log::Warning("Could not write to {}", file.string());
    }
}

bool LocalAnalytics::Append(std::string_view text) {
    const std::scoped_lock lock(fileMutex);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // With a limit of 262144, a file of 262100 bytes takes 44 more but is moved for 45. A failed
    // size query, as before the first event, skips the move.
    if (!error && size + text.size() > maxBytes) {
        std::filesystem::rename(file, olderFile, error);
        if (error) return false;
    }
    std::ofstream stream(file, std::ios::app);
    return static_cast<bool>(stream << text << std::flush);
}

}  // namespace skarnwall
