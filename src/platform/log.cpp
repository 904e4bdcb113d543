/*
 * Sends lines to standard error, subject to a level, and to the listeners whatever their level.
 * One mutex guards both the writing and the list of listeners. Callbacks run while it is held and
 * it is not recursive, so a callback must not write to the log, nor make or destroy a listener.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <mutex>
#include <vector>

namespace skarnwall::log {
namespace {

spdlog::level::level_enum ToConsoleLevel(Level level) {
    // In the order of `Level`, whose values are the indices.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                 spdlog::level::err};
    return kLevels.at(static_cast<size_t>(level));
}

struct Outputs {
    Outputs() {
        console.set_pattern("%T %^%l%$ %v");
        console.set_level(spdlog::level::warn);
    }

    std::mutex mutex;
    spdlog::logger console{"skarnwall", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::vector<Listener*> listeners;
};

Outputs& outputs() {
    static Outputs instance;
    return instance;
}

}  // namespace

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(outputs().mutex);
    outputs().console.log(ToConsoleLevel(level), line);
    for (const Listener* listener : outputs().listeners) listener->hear(level, line);
}

void SetConsoleLevel(Level level) {
    outputs().console.set_level(ToConsoleLevel(level));
}

Listener::Listener(std::function<void(Level, std::string_view)> callback) : hear(std::move(callback)) {
    const std::scoped_lock lock(outputs().mutex);
    outputs().listeners.push_back(this);
}

Listener::~Listener() {
    // Waits for a line that is being delivered, so the callback is not called once this returns.
    const std::scoped_lock lock(outputs().mutex);
    std::erase(outputs().listeners, this);
}

}  // namespace skarnwall::log
