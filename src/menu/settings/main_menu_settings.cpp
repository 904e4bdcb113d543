// The menu's settings: volumes, vibration and language.
#include "core/localization_manager.h"
#include "menu/main_menu.h"
#include "menu/pager.h"

namespace skarnwall {

// Copies the profile to the controls; `Start` calls it once the scene's elements are set.
void MainMenu::updateUI() {
    musicSlider->SetValue(profile.setting.music);
    soundSlider->SetValue(profile.setting.sound);
    ShowVibration();
    UpdateLanguageButtonSprites(profile.setting.locale);
}

void MainMenu::OnSettingMusic() {
    profile.setting.music = musicSlider->value();
    // A dragged slider can change many times in a row, so the save is put off instead of made for
    // each value.
    game.SaveProfileSoon();
}

void MainMenu::OnSettingSound() {
    profile.setting.sound = soundSlider->value();
    game.SaveProfileSoon();
}

void MainMenu::OnSettingVibrate() {
    profile.setting.vibrate = !profile.setting.vibrate;
    ShowVibration();
    game.SaveProfile();
}

void MainMenu::ShowVibration() {
    vibrateIcon->sprite = profile.setting.vibrate ? onSprite : offSprite;
    vibrateText->SetKey(profile.setting.vibrate ? "setting_on" : "setting_off");
}

void MainMenu::ChangeLanguage(std::string_view lang) {
    // Unsupported locales and the present one are ignored, so a repeated choice causes no save and
    // no reload of texts.
    if (std::ranges::count(SupportedLocales, lang) == 0 || lang == profile.setting.locale) return;
    UpdateLanguageButtonSprites(lang);
    // Stored before the manager is told, so whatever reacts to the change finds the new locale in
    // the profile.
    profile.setting.locale = lang;
    game.SaveProfile();
    LocalizationManager::Instance()->ChangeLanguage(lang);
}

void MainMenu::UpdateLanguageButtonSprites(std::string_view selectedLocale) {
    for (const auto& [localeCode, buttonImage] : languageButtons) {
        // A locale that matches no button turns them all off.
        buttonImage->sprite = localeCode == selectedLocale ? onSprite : offSprite;
    }
}

// Shows both current pages again, so that their texts are set anew; neither pager moves. `Awake`
// connects it to the manager's signal.
void MainMenu::OnChangeLanguage() {
    OnDefenseItem(SwipeControl::Instance()->currentPage());
    OnGuideItem(SwipeGuideControl::Instance()->currentPage());
}

}  // namespace skarnwall
