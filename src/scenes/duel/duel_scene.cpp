/*
 * Puts the duel together: a double-width field, an object for the battle, one for the network,
 * then the screens. The screens write the controls they make into one BattleUI and send taps to
 * one PlayerInput, so both components are added before the screens that bind to them.
 */
#include "scenes/duel/duel_scene.h"

#include "duel/battle_controller.h"
#include "duel/battle_entry.h"
#include "duel/input/background_tap.h"
#include "duel/input/effect_maker_manager.h"
#include "duel/network/game_network_manager.h"
#include "duel/network/network_manager.h"
#include "scenes/battle/field.h"
#include "scenes/duel/duel_screens.h"
#include "scenes/theme/controls.h"

namespace skarnwall {

void BuildDuelScene(Scene& scene, const Settings& settings) {
    const Field field = Field::Add(scene, Field::Width::Double);
    field.backdrop->Add<BackgroundTap>();

    GameObject& battle = scene.Add("Battle");
    battle.Add<BattleController>();
    battle.Add<EffectMakerManager>();
    auto& input = battle.Add<PlayerInput>();
    auto& entry = battle.Add<BattleEntry>();
    entry.backgroundCanvasTF = field.backdrop;

    GameObject& network = scene.Add("Network");
    network.Add<NetworkManager>(NetworkAddress{settings.networkAddress, settings.networkPort});
    network.Add<GameNetworkManager>();

    const Widget screen = Widget::Screen(scene, {}, theme::kScreenOrder, Canvas::Fit::Width);
    auto& ui = screen.object()->Add<BattleUI>();
    AddDuelTrays(screen, ui, input);
    AddDuelHud(screen, ui, input);
    AddUpgradeTray(screen, ui, input);
    AddDuelCountdowns(screen, ui);
    AddDuelMenu(Widget::Screen(scene, {}, theme::kDialogOrder), ui, input);
    AddTutorial(scene, ui);
    // Its screen order is kTutorialOrder + 1, one above the lesson, so the search covers a duel
    // that is already built.
    AddSearchScreen(scene, input);

    const Curtains curtains = Curtains::Add(scene);
    entry.hiddenAnimationOpen = curtains.covering;
    entry.hiddenAnimationClose = curtains.uncovering;
    // Both curtains go to the entry, but this one alone is switched on here, so the scene opens by
    // being uncovered.
    curtains.uncovering->SetActive(true);
}

}  // namespace skarnwall
