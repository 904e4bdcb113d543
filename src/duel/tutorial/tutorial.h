// The lesson of the first duel. An overlay leaves one control within reach, a hint says what to do with it,
// and using it leads to the next step. The lesson never looks at what was done: nothing else can be done.
#pragma once

#include <optional>
#include <string_view>

#include "battlefield/battle_hooks.h"
#include "duel/tutorial/raycast_hole.h"
#include "platform/scene/singleton.h"

namespace skarnwall {

class Tutorial : public Singleton<Tutorial>, public Lesson {
public:
    /// The step at which the player taps the enemy's ground.
    static constexpr int kAimStep = 16;
    static constexpr int kLastStep = 18;
    /// Where the player is told to aim.
    static constexpr float kTargetX = 190;
    /// Marks the child of the overlay that stays through all steps.
    static constexpr std::string_view kSkipTag = "Skip";

    /// The overlay. It carries a `RaycastHole`; its children are the hints, the notices and "Skip".
    GameObject* tutorial = nullptr;
    HoleOverlay* overlay = nullptr;
    /// The overlay's colour while it points at something.
    Color shade;

    /// The controls that the hole is put over.
    using Target = const RectTransform*;
    Target targetBuildings{}, targetBuilding5{}, targetBuilding4{}, targetBuilding3{}, targetBack{};
    Target targetAnti{}, targetRadar{}, targetAnti1{}, targetMissile{}, targetMissile1{};
    Target targetRight{}, targetIcbm1{}, targetAttack{};

    /// The hints beside the hole, and the notices of the two steps in which the player only watches.
    using Hint = GameObject*;
    Hint house{}, dragHouse{}, back{}, anti{}, dragRadar{}, dragAnti{}, missile{}, missileDef{};
    Hint right{}, icbm{}, icbmAttack{}, attack{};
    Hint noti_defense{}, noti_attack{};

    void Awake() override;
    void Update() override;

    /// Starts the lesson if the profile still asks for it.
    void StepTutorial();
    /// The player has done what the step asked for.
    void CheckTutorialAction() override;

    // The ends of the steps, in their order. Each shows the step after it.
    void StepZoomInEnd() { GoTo(0); }
    void StepBuildingsEnd() { GoTo(1); }
    void StepBuildingsEnd2() { GoTo(2); }
    void StepBuildingsEnd3() { GoTo(3); }
    void StepBuildingsEnd4() { GoTo(4); }
    void StepBuilding1End() { GoTo(5); }
    void StepBack1End() { GoTo(6); }
    void StepAntiEnd() { GoTo(7); }
    void StepRadarEnd() { GoTo(8); }
    void StepAnti1End() { GoTo(9); }
    void StepBack2End() { GoTo(10); }
    void StepMissileEnd() { GoTo(11); }
    void StepMissile1End() { GoTo(12); }
    void StepBack3End() { GoTo(kAwaitingImpact); }
    void StepWaitingEnd() { GoTo(14); }
    void StepTargetRightEnd() { GoTo(15); }
    void StepIcbm1End() { GoTo(kAimStep); }
    void StepIcbm1AttackEnd() { GoTo(17); }
    void StepAttackEnd() { GoTo(kLastStep); }
    /// Ends the lesson for good, also from the middle.
    void StepStartEnd();

    /// Takes the lesson off the screen. The next duel starts it again unless it was finished.
    void TutorialEnd();

    /// Stands over the ground at `kTargetX` while the player is asked to tap there.
    RectTransform& GetIcbmAttackHoleTarget();

private:
    using Action = void (Tutorial::*)();

    void GoTo(int step);
    void Show(int step);
    void StartTutorial(std::function<void()> action, std::optional<float> delay = {});
    void StepZoom(Target target, GameObject& hint, std::string_view state);
    void StepWaiting(GameObject& notice);
    void InactiveAll();
    RectTransform& GetIcbmAttackHoleTargetAtWorld(Vec2 worldPosition, Vec2 holeSize);
    RaycastHole& filter() const { return tutorial->Get<RaycastHole>(); }

    /// Null between two steps, so that no step is counted twice.
    Action nextAction = nullptr;
    RectTransform* icbmAttackHoleTarget = nullptr;
};

}  // namespace skarnwall
