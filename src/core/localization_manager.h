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
    /// The entry with its `{}` filled in, so that a figure of the rules is written in one place only. It
    /// never throws: a text that cannot take the figures gives way to the English one, and that to itself
    /// unfilled.
    template <typename... Args>
    std::string Format(std::string_view key, const Args&... args) const {
        return FormatWith(key, fmt::make_format_args(args...));
    }
    std::string FormatWith(std::string_view key, fmt::format_args figures) const;
    /// A locale code that is not offered changes nothing.
    void ChangeLanguage(std::string_view lang);
};

}  // namespace skarnwall
