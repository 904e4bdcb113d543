#include "level_battle/fire_control/foreseen_flight.h"

#include <algorithm>
#include <cmath>

#include "battlefield/contact_names.h"
#include "battlefield/defenders/anti_air.h"
#include "battlefield/effects/blasts.h"
#include "battlefield/shots/defense_weapon.h"
#include "core/play_controler.h"
#include "level_battle/fire_control/intercept_geometry.h"
#include "platform/engine.h"
#include "platform/timing/clock.h"

namespace skarnwall {
namespace {

/// Far more steps than any flight takes.
constexpr int kMostSteps = 120 * 120;
/// A foreseen flight starts this far beyond everything that it could meet.
constexpr float kLeadIn = 1;
/// Wider than this, an obstacle is ground: looked at on every step near it.
constexpr float kNarrow = 12;
/// Steps between two askings of whether some battery could have met an unanswered missile.
constexpr int kReachEvery = 6;
const int kBreakingSteps = static_cast<int>(std::ceil(AntiAirBomAmimation::kBreakingSeconds / Clock::kStep));

float BlastRadius(int mach, BlastType type) {
    return PlayControler::Instance()->Spare(BlastKind(mach, type)).Get<CircleCollider>().worldRadius();
}

/// Visits the enabled colliders of the object and of its parts that are switched on, as they would be out in
/// the world were the object itself active.
template <typename Visit>
void ForEachShownCollider(const GameObject& object, Visit&& visit) {
    for (const auto& part : object.components()) {
        if (const auto* collider = dynamic_cast<const Collider*>(part.get()); collider && collider->enabled())
            visit(*collider);
    }
    for (const auto& child : object.children()) {
        if (child->activeSelf()) ForEachShownCollider(*child, visit);
    }
}

}  // namespace

ForeseenField::ForeseenField(const Defence& defence, FireControlProbe fireControl)
    : batteries(defence.batteries),
      probe(std::move(fireControl)),
      warhead(probe.spareMissile.warhead().worldRadius()),
      blastRadius(
          PlayControler::Instance()->Spare(PoolKind::DefenseEffect).Get<CircleCollider>().worldRadius()) {
    // It is never drawn, so it need not turn its nose along its way.
    probe.spareMissile.baseTransfom = nullptr;
    probe.interceptor.baseTransfom = nullptr;

    std::vector<const Defender*> units = defence.units();
    std::ranges::sort(units);

    Engine& engine = probe.spareMissile.engine();
    const LayerMatrix& layers = engine.physics.layers;
    const Reading reading{layers, layers.id(probe.missileLayer), layers.id(contact::kAttackMissileRadius),
                          layers.id(probe.sightingLayer)};
    engine.physics.ForEachCollider([&](Collider& collider) {
        const auto* unit = collider.object().FindInParents<Defender>();
        Read(collider, unit && std::ranges::binary_search(units, unit) ? unit : nullptr, reading);
    });
    // A unit supposed where a mend would place it is not out in the world: its colliders are read off it, as
    // they will be once it is placed.
    for (const Defender* unit : units) {
        if (unit->object().active()) continue;
        ForEachShownCollider(unit->object(),
                             [&](const Collider& collider) { Read(collider, unit, reading); });
    }
    std::ranges::stable_sort(obstacles, {},
                             [](const Obstacle& obstacle) { return obstacle.shape.bounds.min.x; });
    // Fire control answers nothing beyond a battery's range.
    reachable.Take(met);
    for (const AntiAir* battery : batteries) {
        readings.push_back(
            {battery, battery->object().position(), battery->radius.toFloat(), battery->level});
        const float range = battery->radius.toFloat() + warhead;
        const float x = battery->object().position().x;
        reachable.Take({x - range, x + range});
    }
}

void ForeseenField::Read(const Collider& collider, const Defender* ours, const Reading& reading) {
    const auto extend = [this](const Rect& bounds) {
        met.Take({bounds.min.x - warhead, bounds.max.x + warhead});
    };
    const LayerId layer = collider.object().layerId();
    const bool damaged = reading.layers.touches(reading.blast, layer);
    const bool inTheWay = reading.layers.touches(reading.missile, layer);
    if (!damaged && !inTheWay) return;
    if (ours && damaged) {
        hitBoxes.push_back({collider.outline(), ours});
        extend(hitBoxes.back().shape.bounds);
    }
    if (!inTheWay) return;
    if (layer == reading.sighting) {
        rings.push_back({collider.outline()});
        extend(rings.back().shape.bounds);
        return;
    }
    const Missile::Ending ending = probe.spareMissile.EndingOn(reading.layers.name(layer));
    if (ending != Missile::Ending::OnDefender && ending != Missile::Ending::OnGround) return;
    Obstacle obstacle{collider.outline(), ending};
    if (ours) extend(obstacle.shape.bounds);
    const float width = obstacle.shape.bounds.size().x;
    if (width <= kNarrow) {
        widest = std::max(widest, width);
        obstacleTop = std::max(obstacleTop, obstacle.shape.bounds.max.y);
    }
    (width > kNarrow ? floors : obstacles).push_back(std::move(obstacle));
}

void ForeseenField::Changes::Take(const Changes& more) {
    shapes.insert(shapes.end(), more.shapes.begin(), more.shapes.end());
    batteries.insert(batteries.end(), more.batteries.begin(), more.batteries.end());
    everything = everything || more.everything;
}

ForeseenField::Changes ForeseenField::Since(const ForeseenField& before) const {
    Changes changes;
    const auto outlines = [](const ForeseenField& field) {
        std::vector<Outline> all;
        for (const Ring& ring : field.rings) all.push_back(ring.shape);
        for (const Obstacle& obstacle : field.obstacles) all.push_back(obstacle.shape);
        for (const Target& target : field.hitBoxes) all.push_back(target.shape);
        return all;
    };
    const std::vector<Outline> now = outlines(*this);
    const std::vector<Outline> then = outlines(before);
    const auto takeMissing = [&changes](const std::vector<Outline>& shapes,
                                        const std::vector<Outline>& from) {
        for (const Outline& shape : shapes) {
            if (std::ranges::find(from, shape) == from.end()) changes.shapes.push_back(shape);
        }
    };
    // Those added, and those taken away.
    takeMissing(now, then);
    takeMissing(then, now);
    for (const auto& [these, those] :
         {std::pair(&readings, &before.readings), std::pair(&before.readings, &readings)}) {
        for (const Battery& battery : *these) {
            if (std::ranges::find(*those, battery) == those->end()) changes.batteries.push_back(battery);
        }
    }
    const auto sameFloors = std::ranges::equal(
        floors, before.floors, {}, [](const Obstacle& floor) { return floor.shape; },
        [](const Obstacle& floor) { return floor.shape; });
    // A flight was traced only over the stretch where the rings and units lay; the way before it was passed
    // over unseen, so a change beyond that stretch may meet any of them.
    const bool beyond = std::ranges::any_of(changes.shapes, [&before, this](const Outline& shape) {
        return shape.bounds.min.x - warhead < before.met.from || shape.bounds.max.x + warhead > before.met.to;
    });
    changes.everything =
        beyond || !sameFloors || warhead != before.warhead || blastRadius != before.blastRadius;
    return changes;
}

int ForeseenField::FirstLevelFor(int mach) const {
    int first = 0;
    for (const Battery& battery : readings) {
        if (battery.level >= mach && (first == 0 || battery.level < first)) first = battery.level;
    }
    return first;
}

bool ForeseenField::MayFareOtherwise(const Shot& shot, const Fate& fate, const Without& without,
                                     const Changes& changes) const {
    if (changes.everything) return true;
    // Between two points of the trace the missile moves no further than this.
    const float gap = static_cast<float>(Fate::kTraceEvery) * shot.topSpeed * Clock::kStep;
    // Its slack weighs what lies within `kMostSlack` of its warhead on the way, and of its strike's blast or
    // its pieces where it ends, the last point of the trace.
    for (const Outline& shape : changes.shapes) {
        const Rect& box = shape.bounds;
        for (size_t at = 0; at < fate.trace.size(); ++at) {
            const bool end = at + 1 == fate.trace.size();
            if (box.distanceTo(fate.trace[at]) <= warhead + Fate::kMostSlack + (end ? kWidestBlast : gap))
                return true;
        }
    }
    // Fire control, called where a ring sees the missile, meets it where the line from there to where it
    // lands crosses a battery's range: a battery that no such line comes near could not have answered it.
    // Why one got through is asked all along its way.
    const Vec2 lands{shot.aimX, 0};
    const std::vector<Vec2>& askedAt = fate.damaged.empty() ? fate.asked : fate.trace;
    for (const Battery& battery : changes.batteries) {
        if (std::ranges::find(without.reloading, battery.unit) != without.reloading.end()) return true;
        if (battery.level < shot.mach) continue;
        for (const Vec2 point : askedAt) {
            const Vec2 along = lands - point;
            const float share =
                std::clamp(Dot(battery.at - point, along) / std::max(Dot(along, along), 1e-6f), 0.0f, 1.0f);
            if ((point + along * share - battery.at).length() <= battery.range + warhead) return true;
        }
    }
    return false;
}

Missile& ForeseenField::Launch(const Shot& shot, const Stretch& stretch) {
    Missile& missile = probe.spareMissile;
    // Where a real one is launched from, as its pool sets it down: its first step, at launch speed, starts
    // there, and every later step follows from it.
    missile.object().SetPosition(setOut(shot));
    missile.Rehearse(shot.launch, {shot.aimX, 0}, shot.apex, shot.topSpeed, shot.mach);
    // The way before all that matters, and before its aim, is passed over without looking, though step by
    // step; the steps of one aim and speed are taken once for all its apexes.
    const bool leftwards = shot.aimX < shot.launch.x;
    const float from =
        leftwards ? std::max(stretch.to, shot.aimX) + kLeadIn : std::min(stretch.from, shot.aimX) - kLeadIn;
    const Skip way{shot.launch.x, shot.launch.y, shot.aimX, shot.topSpeed, shot.mach, from};
    auto skip = skips.find(way);
    if (skip == skips.end()) skip = skips.emplace(way, missile.Reaching(from)).first;
    if (skip->second.x != missile.object().position().x) missile.Resume(skip->second);
    steps = 0;
    return missile;
}

bool ForeseenField::Coasting(const Missile& missile) {
    ++stepsFlown;
    return ++steps < kMostSteps && missile.progress() < 1;
}

const ForeseenField::Obstacle* ForeseenField::Struck(Vec2 at) const {
    // As far as the warhead reaches a polygon, skin and all.
    const float reach = warhead + Outline::kPolygonSkin;
    const auto near = [&](const Obstacle& obstacle) {
        const Rect& box = obstacle.shape.bounds;
        return at.x + reach >= box.min.x && at.x - reach <= box.max.x && at.y - reach <= box.max.y &&
               obstacle.shape.Touches(at, warhead);
    };
    // The field's ends rise to the sky: they are looked at on every step.
    for (const Obstacle& floor : floors) {
        if (near(floor)) return &floor;
    }
    if (at.y - reach > obstacleTop) return nullptr;
    // Sorted by their left edges: only those that begin within the widest one's width can reach here.
    auto from = std::ranges::lower_bound(obstacles, at.x - reach - widest, {}, [](const Obstacle& obstacle) {
        return obstacle.shape.bounds.min.x;
    });
    for (; from != obstacles.end() && from->shape.bounds.min.x <= at.x + reach; ++from) {
        if (near(*from)) return &*from;
    }
    return nullptr;
}

std::optional<ForeseenField::Interception> ForeseenField::AskFireControl(
    Missile& missile, std::span<const AntiAir* const> reloading) {
    const Engagement engagement = probe.engagement(missile);
    const CorrectAntiAir answer = ChooseUnlessReloading(batteries, engagement, missile.mach, reloading);
    if (!answer.matchAntiAir) return std::nullopt;
    const AntiAir& battery = *answer.matchAntiAir;
    const float slack =
        PickSlack(engagement.approach.position, engagement.approach.impact, battery.object().position(),
                  battery.radius.toFloat(), engagement.minHeight);
    return Interception{answer, std::nullopt, slack};
}

void ForeseenField::Fire(Missile& missile, const Interception& interception) {
    const AntiAir& battery = *interception.answer.matchAntiAir;
    missile.TakeAim(*interception.answer.matchCorrectPlace);
    probe.interceptor.Rehearse(battery.object().position(), *interception.answer.matchCorrectPlace,
                               interception.answer.matchCorrectRate, battery.radius, probe.interceptorSide);
}

bool ForeseenField::Stopped(Missile& missile, Interception& interception) const {
    if (missile.BreaksByItself()) return true;
    if (!interception.blastAge && probe.interceptor.Coast()) interception.blastAge = 0;
    if (!interception.blastAge || (*interception.blastAge)++ >= kBreakingSteps) return false;
    const Outline blast{.centre = *interception.answer.matchCorrectPlace, .radius = blastRadius};
    return blast.Touches(missile.object().position(), warhead);
}

Fate ForeseenField::Fly(const Shot& shot, const Without& without) {
    const int start = stepsFlown;
    Fate fate = FlyOn(shot, without);
    fate.steps = stepsFlown - start;
    return fate;
}

Fate ForeseenField::FlyOn(const Shot& shot, const Without& without) {
    Missile& missile = Launch(shot, met);
    std::vector<bool> inside(rings.size(), false);
    std::optional<Interception> interception;
    Fate fate;
    int refused = 0;
    while (Coasting(missile)) {
        const Vec2 before = missile.object().position();
        missile.Coast();
        const Vec2 at = missile.object().position();
        // A strike and a burst in the same step: the strike is taken, as the graver.
        const bool stopped = interception && Stopped(missile, *interception);
        if (const Obstacle* struck = Struck(at)) {
            fate.trace.push_back(at);
            StrikeOn(*struck, at, shot, fate, interception.has_value());
            return fate;
        }
        if (stopped) {
            fate.trace.push_back(at);
            // Broken low enough, its pieces still fall on what stands below.
            const float pieces = BlastRadius(shot.mach, BlastType::Broken);
            fate.damaged = Damaged(at, BlastType::Broken, shot.mach);
            if (!fate.damaged.empty()) {
                fate.breach = Breach::OutOfReach;
                fate.slack = 0;
                return fate;
            }
            fate.slack = std::min(
                {fate.slack, BurstSlack(missile, *interception, at - before), BlastClearance(at, pieces)});
            return fate;
        }
        fate.slack = BodyClearance(at, fate.slack);
        if (steps % Fate::kTraceEvery == 0) fate.trace.push_back(at);
        Sight(missile, inside, interception, fate, refused, without);
    }
    // Never struck, or only the interceptor's aim failed: no fault of where things stand.
    fate.trace.push_back(missile.object().position());
    return fate;
}

void ForeseenField::StrikeOn(const Obstacle& struck, Vec2 at, const Shot& shot, Fate& fate, bool answered) {
    const bool onDefender = struck.ending == Missile::Ending::OnDefender;
    const Vec2 point = struck.shape.ClosestPoint(at);
    const BlastType blast = onDefender ? BlastType::Air : BlastType::Ground;
    fate.damaged = Damaged(point, blast, shot.mach);
    fate.slack =
        fate.damaged.empty() ? std::min(fate.slack, BlastClearance(point, BlastRadius(shot.mach, blast))) : 0;
    // A missile that a battery fired at and that struck all the same could not be stopped from where it was
    // met; one that none fired at may have been seen too late.
    fate.breach = !answered && Reachable(shot) ? Breach::Unseen : Breach::OutOfReach;
}

void ForeseenField::Sight(Missile& missile, std::vector<bool>& inside,
                          std::optional<Interception>& interception, Fate& fate, int& refused,
                          const Without& without) {
    const Vec2 at = missile.object().position();
    for (size_t ring = 0; ring < rings.size(); ++ring) {
        const bool touches = rings[ring].shape.Touches(at, warhead);
        // A contact begins only as it enters; fire control is called then, unless a battery has fired.
        const bool enters = touches && !inside[ring];
        inside[ring] = touches;
        if (!enters || missile.locked) continue;
        fate.trace.push_back(at);
        fate.asked.push_back(at);
        std::optional<Interception> answer = AskFireControl(missile, without.reloading);
        if (!answer) continue;
        // Where it is to be told how the way fares if this choice were refused.
        if (refused < without.refusals) {
            ++refused;
            continue;
        }
        Fire(missile, *answer);
        interception = answer;
        fate.answeredBy = interception->answer.matchAntiAir;
        fate.sighting = static_cast<int>(ring);
        fate.sightedAt = at;
        fate.choice = interception->slack;
    }
}

float ForeseenField::BurstSlack(const Missile& missile, const Interception& interception, Vec2 step) const {
    // One that broke up by itself did so for certain once it was answered; where, its pieces tell.
    if (!interception.blastAge) return Fate::kMostSlack;
    const Vec2 centre = *interception.answer.matchCorrectPlace;
    const float reach = blastRadius + warhead;
    const float length = step.length();
    if (length <= 0) return 0;
    // Along the straight line of its last step, in steps from now: where it is within reach of the centre.
    const Vec2 from = missile.object().position() - centre;
    const float along = Dot(from, step) / (length * length);
    const float offLine = std::abs(from.x * step.y - from.y * step.x) / length;
    if (offLine >= reach) return 0;
    const float halfChord = std::sqrt(reach * reach - offLine * offLine) / length;
    const float enters = -along - halfChord;
    const float leaves = -along + halfChord;
    // The blast, `blastAge` steps old after this step's count, lives from `-age` to `kBreakingSteps - 1 -
    // age`.
    const auto age = static_cast<float>(*interception.blastAge - 1);
    const float overlap = std::min(leaves + age, static_cast<float>(kBreakingSteps - 1) - age - enters);
    return std::max(0.0f, std::min(reach - offLine, overlap * length));
}

float ForeseenField::BodyClearance(Vec2 at, float upTo) const {
    if (at.y - warhead > obstacleTop + upTo) return upTo;
    float clearance = upTo;
    auto from =
        std::ranges::lower_bound(obstacles, at.x - warhead - widest - upTo, {},
                                 [](const Obstacle& obstacle) { return obstacle.shape.bounds.min.x; });
    for (; from != obstacles.end() && from->shape.bounds.min.x <= at.x + warhead + clearance; ++from) {
        if (from->ending != Missile::Ending::OnDefender) continue;
        // The box's distance is never more than the shape's: only a box nearer than the nearest yet is worth
        // the shape's.
        if (from->shape.bounds.distanceTo(at) - warhead >= clearance) continue;
        clearance = std::min(clearance, (from->shape.ClosestPoint(at) - at).length() - warhead);
    }
    return std::max(clearance, 0.0f);
}

float ForeseenField::BlastClearance(Vec2 point, float radius) const {
    float clearance = Fate::kMostSlack;
    for (const Target& target : hitBoxes)
        clearance = std::min(clearance, (target.shape.ClosestPoint(point) - point).length() - radius);
    return std::max(clearance, 0.0f);
}

bool ForeseenField::Reachable(const Shot& shot) {
    Missile& missile = Launch(shot, reachable);
    for (int step = 0; Coasting(missile); ++step) {
        missile.Coast();
        if (Struck(missile.object().position())) return false;
        // It tells only which cause to name, so it need not be asked at every step.
        if (step % kReachEvery == 0 && AnyCanReach(batteries, probe.engagement(missile), missile.mach))
            return true;
    }
    return false;
}

std::vector<const Defender*> ForeseenField::Damaged(Vec2 point, BlastType blast, int mach) const {
    const float radius = BlastRadius(mach, blast);
    std::vector<const Defender*> damaged;
    for (const Target& target : hitBoxes) {
        if (target.shape.Touches(point, radius) && std::ranges::find(damaged, target.unit) == damaged.end())
            damaged.push_back(target.unit);
    }
    return damaged;
}

}  // namespace skarnwall
