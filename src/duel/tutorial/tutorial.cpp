/*
 * Leads a new player through a fixed list of steps, each showing a hint and, where there is
 * something to tap, a hole in a dark overlay. GoTo clears the screen and, after a short gap, Show
 * sets up the step and stores its end method in nextAction. CheckTutorialAction runs that method
 * once when the player has acted. The lesson closes through TutorialEnd, either after the last
 * step or when the duel ends first.
 */
#include "duel/tutorial/tutorial.h"

#include "core/play_controler.h"
#include "duel/battle_controller.h"
#include "platform/drawing/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/timing/animator.h"

namespace skarnwall {
namespace {

constexpr float kGapSeconds = 0.2f;
constexpr float kLastStepSeconds = 4;
/// The hole's radius is its target's longer side divided by this.
constexpr float kHoleFit = 1.5f;
constexpr Vec2 kAimHoleSize{180, 180};

// Holds pointers to members, so the table can be constant while the objects are looked up in the
// running tutorial at the time of each step.
struct LessonStep {
    /// None where the player watches, or taps the field.
    Tutorial::Target Tutorial::*target;
    Tutorial::Hint Tutorial::*hint;
    /// Of the hint's animator.
    std::string_view state;
    // Run by CheckTutorialAction once the step has been done.
    void (Tutorial::*end)();
};

using T = Tutorial;
// The row's index is the step number that GoTo and Show take. Inserting a row shifts those after
// it, so kLastStep, kAimStep and the numbers passed to GoTo must move along.
constexpr LessonStep kLesson[T::kLastStep + 1]{
    {&T::targetBuildings, &T::house, "", &T::StepBuildingsEnd},
    {&T::targetBuilding5, &T::dragHouse, "2_1", &T::StepBuildingsEnd2},
    {&T::targetBuilding4, &T::dragHouse, "2_2", &T::StepBuildingsEnd3},
    {&T::targetBuilding3, &T::dragHouse, "step2", &T::StepBuildingsEnd4},
    {&T::targetBuilding4, &T::dragHouse, "2_3", &T::StepBuilding1End},
    {&T::targetBack, &T::back, "", &T::StepBack1End},
    {&T::targetAnti, &T::anti, "step4", &T::StepAntiEnd},
    {&T::targetRadar, &T::dragRadar, "step5", &T::StepRadarEnd},
    {&T::targetAnti1, &T::dragAnti, "step6", &T::StepAnti1End},
    {&T::targetBack, &T::back, "", &T::StepBack2End},
    {&T::targetMissile, &T::missile, "", &T::StepMissileEnd},
    {&T::targetMissile1, &T::missileDef, "", &T::StepMissile1End},
    {&T::targetBack, &T::back, "", &T::StepBack3End},
    {nullptr, &T::noti_defense, "", &T::StepWaitingEnd},
    {&T::targetRight, &T::right, "", &T::StepTargetRightEnd},
    {&T::targetIcbm1, &T::icbm, "", &T::StepIcbm1End},
    {nullptr, &T::icbmAttack, "", &T::StepIcbm1AttackEnd},
    {&T::targetAttack, &T::attack, "", &T::StepAttackEnd},
    {nullptr, &T::noti_attack, "", &T::StepStartEnd},
};

SystemData& Profile() {
    return PlayControler::Instance()->systemData;
}

}  // namespace

void Tutorial::Awake() {
    // The overlay would keep the player from the result screen.
    if (auto* duel = BattleController::Instance())
        duel->OnBattleEnded.Connect(*this, [this] { TutorialEnd(); });
}

void Tutorial::StepTutorial() {
    if (Profile().tutorial) GoTo(0);
}

void Tutorial::CheckTutorialAction() {
    // Between steps nextAction is null, so taps during the gap are ignored. The exchange below
    // empties it before the call, which keeps a double tap from ending one step twice.
    if (!nextAction || !Profile().tutorial) return;
    (this->*std::exchange(nextAction, nullptr))();
    // The count goes up inside the log call, so removing this line would also stop tutorialStep.
    log::Debug("tutorialStep {}", ++tutorialStep);
}

void Tutorial::StepStartEnd() {
    // Cleared here and not in TutorialEnd: a lesson cut short by the end of the duel leaves the
    // flag set and can start again.
    Profile().tutorial = false;
    PlayControler::Instance()->SaveProfile();
    TutorialEnd();
}

void Tutorial::TutorialEnd() {
    // A Show still waiting in the gap would otherwise set a hint and nextAction again after the
    // overlay has closed.
    CancelInvoke();
    nextAction = nullptr;
    InactiveAll();
    tutorial->SetActive(false);
}

void Tutorial::StartTutorial(std::function<void()> action, std::optional<float> delay) {
    Invoke(std::move(action), delay.value_or(kGapSeconds));
}

void Tutorial::GoTo(int step) {
    // The overlay is up in the gap too, or a quick tap could leave the screen that the next step expects.
    tutorial->SetActive(true);
    InactiveAll();
    StartTutorial([this, step] { Show(step); });
}

void Tutorial::Show(int step) {
    const LessonStep& lesson = kLesson[step];
    GameObject& hint = *(this->*lesson.hint);
    // Set when the step appears and not in GoTo, so an action cannot finish a step that is not yet
    // visible.
    nextAction = lesson.end;
    if (lesson.target) {
        // Three cases: a hole over a screen element, a hole over a point of the field for the
        // aiming step, or a bare notice.
        StepZoom(this->*lesson.target, hint, lesson.state);
    } else if (step == kAimStep) {
        StepZoom(&GetIcbmAttackHoleTargetAtWorld({kTargetX, 0}, kAimHoleSize), hint, lesson.state);
    } else {
        StepWaiting(hint);
    }
    // The last step asks for no tap, so it finishes itself after four seconds.
    if (step == kLastStep) StartTutorial([this] { CheckTutorialAction(); }, kLastStepSeconds);
}

void Tutorial::StepZoom(Target target, GameObject& hint, std::string_view state) {
    filter().SetHole(target);
    overlay->color = shade;
    const Rect hole = target->screenRect();
    const Vec2 screen = engine().screenSize();
    // The centre is given as fractions of the screen, the radius as a fraction of its height. A
    // 300 by 120 target on a screen 1000 high gets 300 / 1.5 / 1000 = 0.2.
    overlay->center = {hole.center().x / screen.x, hole.center().y / screen.y};
    overlay->radius = std::max(hole.size().x, hole.size().y) / kHoleFit / screen.y;
    hint.SetActive(true);
    if (!state.empty()) hint.FindInChildren<Animator>()->Play(state);
}

void Tutorial::Update() {
    // A quick player is asked to aim while the camera is still on its way.
    if (icbmAttackHoleTarget && filter().hole == icbmAttackHoleTarget) {
        // The empty state leaves the animator alone, so each frame just moves the hole to where
        // the field point now appears.
        StepZoom(&GetIcbmAttackHoleTargetAtWorld({kTargetX, 0}, kAimHoleSize), *icbmAttack, {});
    }
}

void Tutorial::StepWaiting(GameObject& notice) {
    // The shade turns fully transparent so that the field can be watched. The next StepZoom
    // restores it.
    overlay->color = shade.withAlpha(0);
    notice.SetActive(true);
}

void Tutorial::InactiveAll() {
    for (const auto& child : tutorial->children()) {
        // The skip control stays, so it is on show during the gap as well.
        if (child->tag != kSkipTag) child->SetActive(false);
    }
    // With no hole the filter swallows every tap until the next StepZoom sets one.
    filter().SetHole(nullptr);
    overlay->radius = 0;
}

RectTransform& Tutorial::GetIcbmAttackHoleTarget() {
    // Made on first use and then kept. Until then the pointer is null, which Update tests for.
    if (!icbmAttackHoleTarget) {
        icbmAttackHoleTarget = &tutorial->AddChild("TutorialIcbmAttackHoleTarget").Add<RectTransform>();
    }
    return *icbmAttackHoleTarget;
}

RectTransform& Tutorial::GetIcbmAttackHoleTargetAtWorld(Vec2 worldPosition, Vec2 holeSize) {
    RectTransform& target = GetIcbmAttackHoleTarget();
    const Vec2 screenPoint = engine().stage.mainCamera()->WorldToScreen(worldPosition);
    target.sizeDelta = holeSize;
    // The point is on the screen but localPosition is relative to the overlay, hence the inverse
    // of the overlay's transform.
    target.object().localPosition = tutorial->localToWorld().inverse()(screenPoint);
    // As a child of the overlay it is switched off by InactiveAll, so it has to be switched on
    // again here.
    target.object().SetActive(true);
    return target;
}

}  // namespace skarnwall
