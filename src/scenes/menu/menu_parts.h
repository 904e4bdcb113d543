// The parts that the menu scene is built from, and the pieces that they share.
#pragma once

#include "core/settings.h"
#include "menu/main_menu.h"
#include "scenes/theme/controls.h"

namespace skarnwall {

/// Explanations beside a figure or a button.
inline constexpr theme::Font kNote{26, theme::kMuted, false};

/// The band at the bottom of the screen that the tabs stand in.
inline constexpr float kTabBandHeight = 176;

// Each adds its elements to the screen, hands them to the menu and binds their controls.
void AddTitlePanel(Widget screen, MainMenu& menu);
void AddLevelMapPanel(Widget screen, MainMenu& menu);
void AddLevelPreview(Widget screen, MainMenu& menu);
void AddDefenseDialog(Widget screen, MainMenu& menu);
void AddGuideDialog(Widget screen, MainMenu& menu);
void AddSettingDialog(Widget screen, MainMenu& menu);
void AddShopDialog(Widget screen, MainMenu& menu, const Settings& settings);

/// The dialog of a tab. It leaves the counters and the row of tabs free.
Dialog AddTabDialog(Widget screen, MainMenu& menu, MenuTab tab, std::string_view titleKey, float width);

/// A button that spends rubies. Child 0 is its caption; child 1 holds a ruby and then the price.
Widget AddRubyButton(Widget parent, std::string name, std::string_view captionKey);

/// Makes the element pulse for as long as it is what the player should tap next.
void Beckon(Widget widget, float amount, std::function<bool()> isNext);

}  // namespace skarnwall
