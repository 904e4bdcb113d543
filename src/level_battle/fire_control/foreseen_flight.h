// One missile that is only foreseen, flown step by step through a base as it stands. It asks fire control
// itself wherever a radar ring would see it, flies the interceptor that would be launched, and tells whether
// the missile would be stopped before it strikes, and if not, what its blast would damage.
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "battlefield/attackers/missile.h"
#include "core/pools/pool_kind.h"
#include "core/records/battle_side.h"
#include "core/records/campaign_data.h"
#include "level_battle/fire_control/battery_choice.h"
#include "level_battle/fire_control/defence.h"
#include "platform/physics/collider.h"

namespace skarnwall {

class DefenseWeapon;
class LayerMatrix;
class Defender;

/// What a battle lends the judgement: a missile and an interceptor of its own, never launched, and how its
/// fire control reads such a missile where it is.
struct FireControlProbe {
    Missile& spareMissile;
    DefenseWeapon& interceptor;
    /// The layer of the rings whose contact calls the defending side's fire control.
    std::string_view sightingLayer;
    /// The layer that the attacker's missiles are launched on.
    std::string_view missileLayer;
    /// The side that the defending batteries give their interceptors; none in a level.
    std::optional<BattleSide> interceptorSide;
    std::function<Engagement(const Missile&)> engagement;
    /// Where the battle's pool sets a missile down to launch it, and so where its flight begins; none where
    /// that is the start of its way.
    std::optional<Vec2> launchedFrom;
};

/// The widest blast of any missile's strike or pieces, with room to spare.
inline constexpr float kWidestBlast = 4;

/// One way that a missile may take.
struct Shot {
    Vec2 launch;
    float aimX = 0;
    float apex = 0;
    float topSpeed = 0;
    int mach = 1;

    bool operator==(const Shot&) const = default;
};

/// How a way was answered, as far as it tells ways apart: where this changes along a range, the answer may
/// lapse in between.
struct Answer {
    Breach breach = Breach::None;
    /// The battery and the sighting that answered it; none and -1 for none.
    const AntiAir* battery = nullptr;
    int sighting = -1;

    bool operator==(const Answer&) const = default;
};

/// What a way is flown without, to tell how the ways near it fare: the first `refusals` choices of fire
/// control, as across the edge of such a choice; and the batteries that are still reloading, as for a missile
/// that follows another closely.
struct Without {
    int refusals = 0;
    std::vector<const AntiAir*> reloading;

    bool operator==(const Without&) const = default;
};

/// What became of a foreseen shot.
struct Fate {
    /// None when it was stopped before it struck, and high enough that its pieces harm nothing, or when only
    /// the interceptor's aim failed; otherwise out of reach or unseen.
    Breach breach = Breach::None;
    /// The units that its blast would damage, should it strike.
    std::vector<const Defender*> damaged;
    /// The battery that answered it, null for none, and the sighting that called it, counted in the order of
    /// the rings; -1 for none.
    const AntiAir* answeredBy = nullptr;
    int sighting = -1;
    /// Where it was when that sighting called fire control.
    Vec2 sightedAt;
    /// For a way that damages nothing: how near, in world units, it came to turning out otherwise, at the
    /// closest of its events: its warhead's distance from each unit's body on the way, and of its blast or
    /// pieces from each hit box; how deep, and how long in the blast's life, its way runs through the
    /// interceptor's blast. At most `kMostSlack`; 0 for a way that damages a unit.
    float slack = kMostSlack;
    static constexpr float kMostSlack = 2;
    /// How far, in world units, fire control's choice at the answering sighting stood from refusing it
    /// (`PickSlack`); `kMostSlack` where none answered.
    float choice = kMostSlack;

    /// Where it went, every few steps, and wherever a ring called fire control: how near it came to what a
    /// change of the base may add or take away.
    std::vector<Vec2> trace;
    static constexpr int kTraceEvery = 8;
    /// Where a ring called fire control.
    std::vector<Vec2> asked;
    /// The steps that its flight took.
    int steps = 0;

    Answer answer() const { return {breach, answeredBy, sighting}; }
};

/// The base as a foreseen missile meets it, read off the colliders of the physics world by the missile's own
/// rules: the rings that call fire control, what ends a flight, and what an attacker's blast damages.
class ForeseenField {
public:
    /// A hit box that an attacker's blast would damage.
    struct Target {
        Outline shape;
        const Defender* unit = nullptr;
    };

    ForeseenField(const Defence& defence, FireControlProbe fireControl);

    /// Flies the shot. `stepsFlown` counts the steps that it took.
    Fate Fly(const Shot& shot, const Without& without = {});
    int stepsFlown = 0;

    /// A battery as the field read it.
    struct Battery {
        const AntiAir* unit = nullptr;
        Vec2 at;
        float range = 0;
        int level = 0;

        bool operator==(const Battery&) const = default;
    };
    /// What differs between two fields, as a flight may meet it: shapes that one has and the other not, and
    /// batteries likewise. `everything` where no flight can be kept: the ground, the field's ends or the
    /// missiles differ.
    struct Changes {
        std::vector<Outline> shapes;
        std::vector<Battery> batteries;
        bool everything = false;

        void Take(const Changes& more);
    };
    /// What differs from `before`.
    Changes Since(const ForeseenField& before) const;
    /// The lowest level of the batteries read that stops missiles of that mach, as fire control tries them
    /// first; 0 for none.
    int FirstLevelFor(int mach) const;
    /// Whether a flight of the shot, flown in the field before those changes, may fare otherwise now.
    bool MayFareOtherwise(const Shot& shot, const Fate& fate, const Without& without,
                          const Changes& changes) const;

    const std::vector<Target>& targets() const { return hitBoxes; }
    /// Where the flight of the shot begins, as a real one's does.
    Vec2 setOut(const Shot& shot) const { return probe.launchedFrom.value_or(shot.launch); }

private:
    struct Ring {
        Outline shape;
    };
    struct Obstacle {
        Outline shape;
        Missile::Ending ending = Missile::Ending::None;
    };
    struct Interception {
        CorrectAntiAir answer;
        /// Steps since its blast was born; none while the interceptor flies.
        std::optional<int> blastAge;
        /// How far fire control's choice stood from refusing it, as `PickSlack` tells.
        float slack = 0;
    };

    /// A shot's way passed over up to `to`, without its apex: its steps along x are the same at every apex.
    using Skip = std::tuple<float, float, float, float, int, float>;

    /// Along x, from the one end to the other.
    struct Stretch {
        float from = std::numeric_limits<float>::infinity();
        float to = -std::numeric_limits<float>::infinity();

        /// Grows to take in the other too.
        void Take(const Stretch& other) {
            from = std::min(from, other.from);
            to = std::max(to, other.to);
        }
    };

    /// The layers that a collider is read by: what is in a missile's way, what its blast damages, and the
    /// rings that call fire control.
    struct Reading {
        const LayerMatrix& layers;
        LayerId missile;
        LayerId blast;
        LayerId sighting;
    };
    /// Takes in one collider: a hit box of `ours`, if it is one of the units, a ring, or what ends a flight.
    void Read(const Collider& collider, const Defender* ours, const Reading& reading);
    Fate FlyOn(const Shot& shot, const Without& without);
    /// Sets the spare missile out along the shot, from where it comes to the stretch that matters.
    Missile& Launch(const Shot& shot, const Stretch& stretch);
    /// The first obstacle that the warhead touches, if any.
    const Obstacle* Struck(Vec2 at) const;
    /// The interceptor that fire control would send now, if it sends one.
    std::optional<Interception> AskFireControl(Missile& missile, std::span<const AntiAir* const> reloading);
    /// Sends it.
    void Fire(Missile& missile, const Interception& interception);
    /// What a strike there would damage, and why it came to that; `answered` for a missile that a battery
    /// fired at.
    void StrikeOn(const Obstacle& struck, Vec2 at, const Shot& shot, Fate& fate, bool answered);
    /// Calls fire control for each ring that the missile enters now, as its contacts would, without what
    /// `without` names.
    void Sight(Missile& missile, std::vector<bool>& inside, std::optional<Interception>& interception,
               Fate& fate, int& refused, const Without& without);
    /// Whether the interceptor's blast, or the missile itself, ends the flight this step.
    bool Stopped(Missile& missile, Interception& interception) const;
    /// How far the way of a missile stopped by the blast this step runs inside it, in depth and in the
    /// blast's life; `step` is its last step's move.
    float BurstSlack(const Missile& missile, const Interception& interception, Vec2 step) const;
    /// How far the warhead there stays from every unit's body, up to `upTo`.
    float BodyClearance(Vec2 at, float upTo) const;
    /// How far a blast of that radius there stays from every hit box, up to `Fate::kMostSlack`.
    float BlastClearance(Vec2 point, float radius) const;
    /// Whether fire control, asked at some step of the way, would have sent a battery.
    bool Reachable(const Shot& shot);
    /// The units that the blast of a missile of that level would damage there.
    std::vector<const Defender*> Damaged(Vec2 point, BlastType blast, int mach) const;
    bool Coasting(const Missile& missile);

    std::span<AntiAir* const> batteries;
    /// As they stood when the field was read: the battle's own list may change before another field is.
    std::vector<Battery> readings;
    FireControlProbe probe;
    std::vector<Ring> rings;
    /// Units, by their left edges; and the ground and the field's ends.
    std::vector<Obstacle> obstacles;
    std::vector<Obstacle> floors;
    float widest = 0;
    std::vector<Target> hitBoxes;
    /// Above this, the warhead touches no unit: the top of the narrow obstacles, not of the field's ends.
    float obstacleTop = 0;
    /// Where the rings and the units lie, warhead taken in; and that with the batteries' ranges, beyond which
    /// fire control answers nothing.
    Stretch met;
    Stretch reachable;
    float warhead = 0;
    float blastRadius = 0;
    int steps = 0;
    /// Where each way was left, so that it is passed over once however many apexes are flown along it.
    std::map<Skip, Attacker::Pace> skips;
};

}  // namespace skarnwall
