#include "level_battle/fire_control/cover.h"

#include <algorithm>

#include "battlefield/attackers/missile.h"
#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "core/pools/pooled_units.h"
#include "level_battle/aim.h"
#include "platform/physics/collider.h"

namespace skarnwall {
namespace {

/// Far more steps than any flight takes.
constexpr int kMostSteps = 120 * 120;

struct Ring {
    Vec2 centre;
    float radius;
};

/// The rings that are live, as the physics world has them.
std::vector<Ring> RingsOf(std::span<Radar* const> radars) {
    std::vector<Ring> rings;
    for (const Radar* radar : radars) {
        const GameObject& unit = radar->object();
        for (int ring = pooled_child::kRangeCircle; ring <= pooled_child::kRadarRings; ++ring) {
            if (ring >= unit.childCount() || !unit.child(ring).active()) continue;
            if (const auto* circle = unit.child(ring).Find<CircleCollider>())
                rings.push_back({unit.child(ring).position(), circle->worldRadius()});
        }
    }
    return rings;
}

float WarheadRadius(const Missile& missile) {
    const GameObject& body = missile.object().child(pooled_child::kMissileBody);
    return body.child(pooled_child::kMissileCollider).Get<CircleCollider>().worldRadius();
}

class Rehearsal {
public:
    Rehearsal(const Defence& defence, const FireControlProbe& probe)
        : batteries(defence.batteries),
          rings(RingsOf(defence.radars)),
          probe(probe),
          warhead(WarheadRadius(probe.stand_in)) {
        // It is never drawn, so it need not turn its nose along its way.
        probe.stand_in.baseTransfom = nullptr;
    }

    /// Flies the threat to the aim point: answered where a ring first sees it, or why not.
    Cover Fly(const Threat& threat, float aimX) {
        Missile& missile = Launch(threat, aimX);
        std::vector<bool> inside(rings.size(), false);
        while (Flying(missile)) {
            missile.Coast();
            const Vec2 at = missile.object().position();
            for (size_t ring = 0; ring < rings.size(); ++ring) {
                // Two circles touch once their centres are nearer than their radii together.
                const Vec2 apart = at - rings[ring].centre;
                const float reach = rings[ring].radius + warhead;
                const bool touches = std::abs(apart.x) < reach && Dot(apart, apart) < reach * reach;
                // A contact begins only as it enters; fire control is called then.
                const bool enters = touches && !inside[ring];
                inside[ring] = touches;
                if (enters && Answered(missile)) return Cover::Guarded;
            }
        }
        return Reachable(threat, aimX) ? Cover::Unseen : Cover::OutOfReach;
    }

private:
    Missile& Launch(const Threat& threat, float aimX) {
        Missile& missile = probe.stand_in;
        missile.Rehearse(threat.launch, {aimX, 0}, threat.apex, threat.topSpeed, threat.mach);
        steps = 0;
        return missile;
    }

    bool Flying(const Missile& missile) { return ++steps < kMostSteps && missile.progress() < 1; }

    /// Whether fire control, called at some step of the way, would answer.
    bool Reachable(const Threat& threat, float aimX) {
        Missile& missile = Launch(threat, aimX);
        while (Flying(missile)) {
            missile.Coast();
            if (Answered(missile)) return true;
        }
        return false;
    }

    /// Some battery of its level would be given a point if fire control were called now.
    bool Answered(const Missile& missile) const {
        return AnyCanReach(batteries, probe.engagement(missile), missile.mach);
    }

    std::span<AntiAir* const> batteries;
    std::vector<Ring> rings;
    const FireControlProbe& probe;
    float warhead;
    int steps = 0;
};

Cover CoverOf(const Building& building, std::span<const Threat> threats, Rehearsal& rehearsal) {
    Cover worst = Cover::Guarded;
    const float x = building.object().position().x;
    for (const Threat& threat : threats) {
        const float behind = threat.aimsBehind ? ConvertBuildingAttactPos(threat.apex, building.height) : 0;
        for (const float aim : {x, x - behind}) {
            const Cover cover = rehearsal.Fly(threat, aim);
            // Out of reach is the graver: a radar cannot mend it.
            if (cover == Cover::OutOfReach) return cover;
            if (cover == Cover::Unseen) worst = cover;
            if (behind == 0) break;
        }
    }
    return worst;
}

}  // namespace

void AddThreatsAtTheEnds(std::vector<Threat>& threats, const Threat& kind, float lowestApex,
                         float highestApex, float slowest, float fastest) {
    for (const float apex : {lowestApex, highestApex}) {
        for (const float pace : {slowest, fastest}) {
            Threat threat = kind;
            threat.apex = apex;
            threat.topSpeed = pace;
            if (std::ranges::find(threats, threat) == threats.end()) threats.push_back(threat);
        }
    }
}

std::vector<Cover> JudgeCover(const Defence& defence, std::span<const Threat> threats,
                              const FireControlProbe& probe) {
    Rehearsal rehearsal(defence, probe);
    std::vector<Cover> covers;
    for (const Building* building : defence.buildings)
        covers.push_back(CoverOf(*building, threats, rehearsal));
    return covers;
}

Cover JudgeFlight(const Defence& defence, const Threat& threat, float aimX, const FireControlProbe& probe) {
    return Rehearsal(defence, probe).Fly(threat, aimX);
}

const std::vector<Cover>& CoverCache::Judge(const Defence& defence, std::span<const Threat> threats,
                                            const FireControlProbe& probe) {
    std::vector<float> now;
    for (const AntiAir* battery : defence.batteries) {
        now.insert(now.end(), {battery->object().position().x, battery->radius.toFloat(),
                               static_cast<float>(battery->level)});
    }
    now.push_back(-1);
    for (const Ring& ring : RingsOf(defence.radars)) now.insert(now.end(), {ring.centre.x, ring.radius});
    if (now != defenceKey || !std::ranges::equal(threats, judged)) {
        byBuilding.clear();
        defenceKey = std::move(now);
        judged.assign(threats.begin(), threats.end());
    }
    std::optional<Rehearsal> rehearsal;
    covers.clear();
    for (const Building* building : defence.buildings) {
        const auto [known, added] =
            byBuilding.try_emplace({building->object().position().x, building->level}, Cover::Guarded);
        if (added) {
            if (!rehearsal) rehearsal.emplace(defence, probe);
            known->second = CoverOf(*building, threats, *rehearsal);
        }
        covers.push_back(known->second);
    }
    return covers;
}

}  // namespace skarnwall
