/*
 * Flies a duel's missile along a parabola and ends it in one of three ways: by a contact, by
 * reaching its aim point, or by breaking at the planned height. All three go through `End`, which
 * gives the object back to its pool, so nothing may move the missile afterwards. Radar contacts
 * pass it to the batteries of the side whose radar saw it, until one has locked it.
 */
#include "battlefield/attackers/attack_missile_pve.h"

#include "battlefield/battle_hooks.h"
#include "battlefield/contact_names.h"
#include "core/play_controler.h"
#include "platform/physics/collider.h"
#include "platform/timing/clock.h"

namespace skarnwall {

// With x0 = 0, x1 = 10 and an apex of 5, the middle is 5: x = 2 gives 5 - 9 * 5 / 25 = 3.2, and x
// = 0 gives 0. The two ends must differ, as half their distance squared is the divisor.
float AttackMissilePVE::ParabolaY(float x, float x0, float x1, float apex) {
    const float middle = (x0 + x1) / 2;
    return apex - (x - middle) * (x - middle) * apex / ((x0 - middle) * (x0 - middle));
}

float AttackMissilePVE::ParabolaSlope(float x, float x0, float x1, float apex) {
    const float middle = (x0 + x1) / 2;
    return (x - middle) * (-apex / ((x0 - middle) * (x0 - middle)) * 2);
}

float AttackMissilePVE::GetNextPositionY(float nextPositionX) const {
    return ParabolaY(nextPositionX, startPosition.x, endPosition.x, maxHeight);
}

// Clamping the aim point into one step's reach serves both directions and makes the last step land
// on `endPosition.x` exactly. `Advance` relies on that when it compares the two for equality.
Attacker::Pace AttackMissilePVE::Onwards(Pace now) const {
    const float reach = maxMoveSpeed * Clock::kStep;
    return {std::clamp(endPosition.x, now.x - reach, now.x + reach), now.speed};
}

void AttackMissilePVE::TakeAim(Vec2 burstPoint) {
    brokenY = burstPoint.y;
    Missile::TakeAim(burstPoint);
}

bool AttackMissilePVE::BreaksByItself() const {
    return locked && object().position().y <= brokenY;
}

Missile::Ending AttackMissilePVE::EndingOn(std::string_view layer) const {
    using namespace contact;
    if (layer == kAntiAirFireRadius) return Ending::Intercepted;
    if (layer == kBuildingLeft || layer == kBuildingRight || layer == kRadarBase || layer == kAntiAir) {
        return Ending::OnDefender;
    }
    return layer == kGround || layer == kEndLeft || layer == kEndRight ? Ending::OnGround : Ending::None;
}

void AttackMissilePVE::Advance() {
    const Vec2 here = object().position();
    // Still there a step after it landed: the aim point lies beyond the ground, where nothing would ever stop
    // it.
    if (here.x == endPosition.x) return End(Ending::OnGround, here);
    // The break is tested after the move, so it goes by the height just reached and the blast
    // appears there.
    Coast();
    if (BreaksByItself()) End(Ending::Intercepted, object().position());
}

void AttackMissilePVE::OnTriggerEnter(Collider& other) {
    const std::string_view layer = other.object().layer();
    if (const Ending ending = EndingOn(layer); ending != Ending::None && !destroyed)
        End(ending, Strike(other));

    DuelBattle* duel = DuelBattle::Live();
    if (locked || !duel) return;
    if (layer == contact::kRadarLeft) duel->MatchWeaponsToMissiles(*this, BattleSide::Left);
    if (layer == contact::kRadarRight) duel->MatchWeaponsToMissiles(*this, BattleSide::Right);
}

// The lesson is told only while it awaits an impact, so that a missile ending at another step does
// not count as the player's action. The return to the pool comes last, since the blast and its
// sound still read the missile.
void AttackMissilePVE::End(Ending ending, Vec2 point) {
    if (Lesson* lesson = Lesson::Live(); lesson && lesson->tutorialStep == Lesson::kAwaitingImpact) {
        lesson->CheckTutorialAction();
    }
    StopFlight();
    Explode(ending, point, DuelBattle::Live());
    PlayControler::Instance()->ReturnAttackMissilePVE(object());
}

}  // namespace skarnwall
