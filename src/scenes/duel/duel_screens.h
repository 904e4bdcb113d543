// The screens that the duel's scene is put together from. Each binds its controls to `input`.
#pragma once

#include "duel/input/player_input.h"
#include "duel/screen/battle_ui.h"
#include "scenes/theme/widget.h"

namespace skarnwall {

/// Money, income share, view buttons and advice.
void AddDuelHud(Widget screen, BattleUI& ui, PlayerInput& input);
/// The countdowns to the first attack and to the end.
void AddDuelCountdowns(Widget screen, BattleUI& ui);
/// The main row, the four shop trays and the launch button.
void AddDuelTrays(Widget screen, BattleUI& ui, PlayerInput& input);
void AddUpgradeTray(Widget screen, BattleUI& ui, PlayerInput& input);
/// The menu of a running duel, and its result.
void AddDuelMenu(Widget screen, BattleUI& ui, PlayerInput& input);

void AddSearchScreen(Scene& scene, PlayerInput& input);
/// Points at the controls of `ui`, so it comes last.
void AddTutorial(Scene& scene, const BattleUI& ui);

}  // namespace skarnwall
