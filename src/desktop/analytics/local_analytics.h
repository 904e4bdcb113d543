// The analytics service of a desktop: one JSON line for each event, in the data folder. Nothing leaves the
// machine.
#pragma once

#include <filesystem>
#include <mutex>

#include "platform/services/analytics.h"

namespace skarnwall {

class LocalAnalytics : public Analytics {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = std::uintmax_t{256} * 1024;
    /// The status when the file cannot be written.
    static constexpr int kUnwritable = 1;

    /// A file that would grow beyond `maxFileBytes` becomes the one older file, and a new one is begun.
    explicit LocalAnalytics(const std::filesystem::path& dataFolder,
                            std::uintmax_t maxFileBytes = kDefaultMaxBytes)
        : file(dataFolder / "analytics.jsonl"),
          olderFile(dataFolder / "analytics.old.jsonl"),
          maxBytes(maxFileBytes) {}

    std::future<void> CheckDependencies(std::function<void(int status)> continuation) override;
    void LogEvent(std::string_view name, const Parameters& parameters) override;

private:
    bool Append(std::string_view text);

    const std::filesystem::path file;
    const std::filesystem::path olderFile;
    const std::uintmax_t maxBytes;
    std::mutex fileMutex;
};

}  // namespace skarnwall
