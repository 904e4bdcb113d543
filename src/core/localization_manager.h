// Turns text keys into the texts of the chosen language, and switches the language.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/scene/singleton.h"
#include "platform/signal.h"

namespace skarnwall {

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    static constexpr const char* kTable = "Table json";

    /// Labels bound to a key follow by themselves; this is for texts that code has put together.
    Signal<> onLanguageChanged;

    /// A missing entry falls back to English, and then to the key.
    std::string GetText(std::string_view key) const;
    /// The entry with its `{}` filled in, so that a figure of the rules is written in one place only.
    template <typename... Args>
    std::string Format(std::string_view key, const Args&... args) const {
        return fmt::format(fmt::runtime(GetText(key)), args...);
    }
    /// A locale code that is not offered changes nothing.
    void ChangeLanguage(std::string_view lang);
};

}  // namespace skarnwall
