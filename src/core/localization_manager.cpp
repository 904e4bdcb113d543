/*
 * Passes each lookup to the engine's localization under the one table name `kTable`, and emits
 * `onLanguageChanged` only when the engine accepts the language code.
 */
#include "core/localization_manager.h"

#include "platform/engine.h"

namespace skarnwall {

std::string LocalizationManager::GetText(std::string_view key) const {
    return std::string(engine().localization.text(kTable, key));
}

std::string LocalizationManager::FormatWith(std::string_view key, fmt::format_args figures) const {
    return engine().localization.Format(kTable, key, figures);
}

void LocalizationManager::ChangeLanguage(std::string_view lang) {
    if (engine().localization.Select(lang)) onLanguageChanged.Emit();
}

}  // namespace skarnwall
