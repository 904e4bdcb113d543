// What buildings, radars, batteries and guns share: hit points, smoke, and being destroyed once.
#pragma once

#include <vector>

#include "battlefield/attackers/breach.h"
#include "battlefield/battle_hooks.h"
#include "platform/scene/game_object.h"

namespace skarnwall {

class Defender : public Component {
public:
    int hp = 100;
    /// One for each hit that it has survived since it left its pool.
    std::vector<Handle<GameObject>> smokes;
    /// Why the missile of the last blast that struck it got through.
    Breach struckBy = Breach::None;
    /// Set by the template: the sign over it while the advice finds that it would fall.
    GameObject* coverMark = nullptr;
    /// Which of the mark's signs tells that cause: out of reach, seen too late, caught reloading.
    static int MarkFor(Breach cause) {
        return cause == Breach::Unseen ? 1 : cause == Breach::Reloading ? 2 : 0;
    }

    /// Which time out of its pool this is: a pooled unit placed again is another unit to whatever judged it.
    int placing() const { return placings; }

    /// A hit of at least the remaining hit points destroys it. A wreck takes no more.
    void attacted(int minusHead, Vec2 contactPoint);
    /// Takes the damage of the attacker's blast that the collider belongs to.
    void TakeBlast(Collider& blast, Vec2 contactPoint);

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    virtual void OnDestroyed() = 0;
    /// Where the smoke of a blast's hit rises.
    virtual Vec2 blastPoint(const Collider& blast) const;

    void ReturnSmokes();

    /// A unit does not know which battle it stands in, so it tells both.
    template <typename Unit>
    static void ReportLoss(void (DefenderOwner::*remove)(Unit&), Unit& unit) {
        if (DefenderOwner* duel = DuelBattle::Live()) (duel->*remove)(unit);
        if (DefenderOwner* level = LevelBattle::Live()) (level->*remove)(unit);
    }

private:
    bool wrecked = false;
    int placings = 0;
};

/// A plain target with hit points of its own, outside every battle's lists.
class Hourse : public Component {
public:
    float head = 100;

    void attacted(float minusHead);
};

}  // namespace skarnwall
