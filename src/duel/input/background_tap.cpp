/*
 * Turns a press into an aim at ground level, and tells the tutorial about the first press made
 * during its aim step.
 */
#include "duel/input/background_tap.h"

#include "duel/battle_controller.h"
#include "duel/tutorial/tutorial.h"
#include "platform/drawing/camera.h"
#include "platform/engine.h"

namespace skarnwall {

void BackgroundTap::OnPointerDown(const PointerEvent& event) {
    // The height of the press is dropped.
    const float x = engine().stage.mainCamera()->ScreenToWorld(event.position).x;
    BattleController::Instance()->OnAttackMissilePoinDown({x, 0});

    Tutorial& tutorial = *Tutorial::Instance();
    if (tutorial.tutorialStep == Tutorial::kAimStep && !tutorialAttack) {
        tutorialAttack = true;
        tutorial.CheckTutorialAction();
    }
}

}  // namespace skarnwall
