// The game's log. Any thread may write to it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace skarnwall::log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Lines below this level reach listeners only, not standard error. The default is `Warning`.
void SetConsoleLevel(Level level);

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line for as long as it lives, one line at a time, on the writer's thread.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level level, std::string_view line);
    std::function<void(Level, std::string_view)> hear;
};

}  // namespace skarnwall::log
