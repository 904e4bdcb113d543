// The elements of the menu scene that `MainMenu` works on. The scene sets them all as it is built.
#pragma once

#include <map>

#include "menu/level_map/level_preview.h"
#include "menu/level_map/map_scenery.h"
#include "menu/upgrades/upgrade_row.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "services/shop/ruby_packs.h"

namespace skarnwall {

enum class MenuTab { Play = 1, Shop, Defense, Setting, Guide, PlayPVE, Ranking };

struct TabControls {
    /// Shown while the tab is selected.
    GameObject* marker = nullptr;
    /// Null for a tab without one. Its animator knows the triggers "open" and "close".
    GameObject* dialog = nullptr;
};

struct LanguageButtonState {
    std::string localeCode;
    Image* buttonImage = nullptr;
};

struct MenuControls {
    RectTransform* canvas = nullptr;
    /// The two panels, of which one is shown.
    GameObject* mainMenu = nullptr;
    GameObject* levelManager = nullptr;
    /// The curtain that covers the screen, and the one that uncovers it.
    GameObject* hiddenAnimationOpen = nullptr;
    GameObject* hiddenAnimationClose = nullptr;
    std::map<MenuTab, TabControls> tabs;
    Label* rubyText = nullptr;
    Label* powerText = nullptr;
    Label* medalText = nullptr;
    Label* guideText = nullptr;
    GameObject* quitBtn = nullptr;

    /// A picture from the cache, where the map names one; it lies over the scenery's terrain.
    Image* levelManagerMap = nullptr;
    MapScenery* mapScenery = nullptr;
    GameObject* levelManagerContent = nullptr;
    ScrollView* levelManagerScrollRect = nullptr;
    GameObject* btnNext = nullptr;
    GameObject* btnPrev = nullptr;
    Label* mapName = nullptr;
    GameObject* levelInfoDialog = nullptr;
    LevelPreview levelPreview;

    GameObject* defenseSystemContent = nullptr;
    /// The unlock button with its explanation.
    GameObject* defenseLock = nullptr;
    Button* btnDefenseSystemUnlock = nullptr;
    Label* unlockPriceText = nullptr;

    ByPack<Label*> priceText;
    Label* shopShareText = nullptr;
    /// The ad log.
    Label* debugText = nullptr;

    Slider* musicSlider = nullptr;
    Slider* soundSlider = nullptr;
    Image* vibrateIcon = nullptr;
    Label* vibrateText = nullptr;
    std::vector<LanguageButtonState> languageButtons;
    /// The looks of a setting that is on or selected, and of one that is not.
    const Sprite* onSprite = nullptr;
    const Sprite* offSprite = nullptr;
};

}  // namespace skarnwall
