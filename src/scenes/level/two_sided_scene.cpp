/*
 * Assembles the two-sided battle on a field of double width. It takes the shared base screen
 * without the anti-tank cards and adds attack cards, a fire button that reports to the HUD, and
 * arrows between the two sides.
 */
#include "level_battle/two_sided/battle_manager_pve.h"
#include "level_battle/two_sided/game_menu_control_pve.h"
#include "scenes/level/base_screen.h"
#include "scenes/level/level_scenes.h"

namespace skarnwall {

void BuildTwoSidedScene(Scene& scene) {
    const Field field = Field::Add(scene, Field::Width::Double);
    FixedWidthBottomAlignCamera& camera = *field.camera;
    // The view starts on the left, which is why the left arrow below is hidden at first and the
    // right one is not.
    camera.cameraLeft = true;
    auto& manager = scene.Add("BattleManagerPVE").Add<BattleManagerPVE>();
    auto& hud = scene.Add("GameMenuControlPVE").Add<GameMenuControlPVE>();

    const BaseScreen base = BaseScreen::Add(scene, field, manager, hud, false);
    base.toolbar.IconButton("btnQuit", "icons/home").OnClick([&] { hud.OnQuit(); });

    hud.btnWar = AddTrayButton(base.tray, "btnWar", "icons/tray_attack", "tray_attack")
                     .Hidden()
                     .OnClick([&] { hud.OnBtnWar(); })
                     .object();
    for (int level = 1; level <= kMissileLevels; ++level) {
        const Widget card = AddAttackCard(base.tray, level);
        CardButton(card).OnClick([&hud, level] { hud.BuyAttackMissile(level); });
        hud.btnAttackMissileLv(level) = card.object();
    }
    hud.btnFire = base.AddFireButton().Hidden().OnClick([&] { hud.OnAttackTurn(); }).object();
    // Must follow the assignment of btnFire, so that the HUD has its button.
    hud.UpdateFireBtn(false);

    const Widget left =
        base.screen.IconButton("btnLeft", "icons/back").At(kLeft, {theme::kMargin, 0}).Hidden();
    const Widget right = base.screen.IconButton("btnRight", "icons/next").At(kRight, {-theme::kMargin, 0});
    // Two handlers for one tap: the camera moves, and the HUD is told.
    hud.btnLeft = left.OnClick([&] { camera.OnLeft(); }).OnClick([&] { hud.OnLeft(); }).object();
    hud.btnRight = right.OnClick([&] { camera.OnRight(); }).OnClick([&] { hud.OnRight(); }).object();
}

}  // namespace skarnwall
