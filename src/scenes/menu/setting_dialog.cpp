// The settings dialog: volumes, vibration and the languages.
#include "platform/engine.h"
#include "scenes/menu/menu_parts.h"

namespace skarnwall {
namespace {

constexpr float kDialogWidth = 1560;
// The thirteen names below take five rows at this width: four full ones and a last row of one.
constexpr int kLanguageColumns = 3;

/// In the order of `MainMenu::SupportedLocales`. They are never translated, so that anyone finds their own.
constexpr std::array<std::string_view, MainMenu::SupportedLocales.size()> kLanguageNames{
    "English",    "Tiếng Việt", "中文",  "العربية",  "Deutsch", "Bahasa Indonesia", "Bahasa Melayu", "עברית",
    "Nederlands", "မြန်မာ",      "Shqip", "Français", "한국어"};

/// A column headed by an icon and a caption.
Widget AddSection(Widget parent, std::string_view icon, std::string_view key) {
    // Returns the section and not its heading, so a control that the caller adds comes beneath the
    // caption in the same column.
    const Widget section = parent.Panel(theme::kWell).Flex().Column(12).Padding(28, 0);
    const Widget heading = section.Box().Size(0, 52).Row(16);
    heading.Icon(icon, 44).Tint(theme::kTeal);
    heading.Caption(key, theme::kLabel).Left().Flex();
    return section;
}

// The handler is connected only after `AddSlider` returns, so nothing that happens while the
// slider is built can call the menu, whose pointer to it is assigned later still.
Slider* AddVolume(Widget section, std::string name, std::function<void()> onChange) {
    // The knob overhangs the track at both ends.
    Slider& slider = AddSlider(section.Box().Size(0, theme::kTouchSize).Box().Fill(20, 0), std::move(name));
    slider.onValueChanged.Connect(std::move(onChange));
    return &slider;
}

/// The picture that the menu switches between its on and off sprites.
Image* AddHighlight(Widget button) {
    // Starts on the same sprite that the menu keeps as `offSprite`, so a new button looks switched
    // off.
    Image* highlight = button.Picture("ui/round_edge", Image::Mode::Stretch).image();
    highlight->color = theme::kPrimary.fill;
    return highlight;
}

// Appends to `menu.languageButtons` without clearing it, so a second call for the same menu would
// list every language twice.
void AddLanguages(Widget section, MainMenu& menu) {
    const Widget grid = section.Box().Size(0, 516).Grid(kLanguageColumns, 92).Gather(kTop);
    for (size_t index = 0; index < kLanguageNames.size(); ++index) {
        // Name and code are paired by index alone: button 4 reads "Deutsch" and passes
        // `SupportedLocales[4]`. The handler holds its own copy of the code, because this string
        // ends with the loop's pass.
        const std::string code(MainMenu::SupportedLocales[index]);
        const Widget button = grid.Pad("btnLanguage").OnClick([&menu, code] { menu.ChangeLanguage(code); });
        menu.languageButtons.push_back({code, AddHighlight(button)});
        button.Text(kLanguageNames[index], {28}).Fill(14, 4);
    }
}

}  // namespace

// Every handler holds the menu by reference, so the menu must outlive the widgets built here.
void AddSettingDialog(Widget screen, MainMenu& menu) {
    const Dialog dialog = AddTabDialog(screen, menu, MenuTab::Setting, "menu_setting", kDialogWidth);
    dialog.AddCloseButton("btnSettingClose", [&menu] { menu.OnSettingClose(); });
    menu.onSprite = &screen.object()->engine().sprite("ui/round");
    menu.offSprite = &screen.object()->engine().sprite("ui/round_edge");

    const Widget halves = dialog.body.Box().Flex().Row(18);
    // Only this column has a fixed width. The language section flexes, as every section does, and
    // takes what is left of the row.
    const Widget left = halves.Box().Size(560, 0).Column(18);
    menu.musicSlider = AddVolume(AddSection(left, "icons/music", "setting_music"), "musicSlider",
                                 [&menu] { menu.OnSettingMusic(); });
    menu.soundSlider = AddVolume(AddSection(left, "icons/sound", "setting_sound"), "soundSlider",
                                 [&menu] { menu.OnSettingSound(); });

    const Widget toggle = AddSection(left, "icons/vibrate", "setting_vibrate").Pad("btnSettingVibrate");
    toggle.Size(0, theme::kTouchSize).OnClick([&menu] { menu.OnSettingVibrate(); });
    menu.vibrateIcon = AddHighlight(toggle);
    // Created without words and handed to the menu, so the toggle reads blank until a text is set.
    menu.vibrateText = toggle.Text("", theme::kLabel).Fill(14, 4).label();

    AddLanguages(AddSection(halves, "icons/language", "setting_language"), menu);
}

}  // namespace skarnwall
