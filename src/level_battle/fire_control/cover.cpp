#include "level_battle/fire_control/cover.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <unordered_map>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/anti_tank.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "level_battle/aim.h"
#include "platform/physics/collider.h"
#include "platform/timing/clock.h"

namespace skarnwall {
namespace {

/// The first cut of each range: aims that land anywhere at this stride; apexes at this stride, in no more
/// than `kApexParts` parts; top speeds at this stride; the share of the way behind a building in eighths.
constexpr float kAimStride = 0.5f;
constexpr float kApexStride = 2;
constexpr int kApexParts = 8;
constexpr float kSpeedStride = 1;
constexpr int kShareParts = 8;
/// Halvings of each axis of a first cut, at most: boxes smaller than that are taken as their corners tell,
/// and each halving cuts across the axis along which its corners differ most. The densest bases have near
/// misses all over, and a judgement halves no more boxes once it has flown `kMostSteps` steps, taking the
/// rest as the corners flown by then tell, so that its time has a bound. Where some way damages, the base
/// does not hold whatever lies between, which is looked into only so far, for the units that it may mark
/// besides.
constexpr int kHalvings = 4;
constexpr int kMostSteps = 800'000;
constexpr int kHalvingsWhereSomeFall = 1;
constexpr int kFinest = 1 << kHalvings;
/// How much a way's slack may change, in world units, across a box: a missile's path moves by at most the
/// change of its aim; by at most half the change of its apex low on its way, where it meets the interceptor
/// or the ground; its timing by half a unit for a unit of top speed, since fire control leads it by its own
/// speed; and a sighting or a strike may fall a step earlier or later, which `kStepsOfTiming` steps at top
/// speed take in. Found with the tests that fire real missiles between the samples, not proven.
constexpr float kPerAim = 1;
constexpr float kPerApex = 0.5f;
constexpr float kPerSpeed = 0.5f;
constexpr float kStepsOfTiming = 1;
/// A choice of fire control that stands nearer to its edge than a box can change it is flown refused too, to
/// tell how the ways across that edge fare: answered later, or not at all; no more than `kMostRefusals` one
/// after another.
constexpr size_t kMostRefusals = 3;
/// Missiles so close together that this many batteries must answer them in turn are judged, and no more.
constexpr size_t kMostInASalvo = 3;
/// The flights and failures of a replaced judgement freed between two looks at the clock: freeing the tens of
/// thousands of a duel's at once would take a millisecond.
constexpr size_t kShedAtOnce = 200;
/// Boxes judged by the flights in hand between two looks at the clock.
constexpr int kBoxesAtOnce = 256;

/// A range of a way, cut into `parts` equal parts; a single value for none.
struct Axis {
    float from = 0;
    float to = 0;
    int parts = 0;

    static Axis Cut(Span span, float stride, int mostParts = std::numeric_limits<int>::max()) {
        const float width = span.to - span.from;
        if (width <= 0) return {span.from, span.from, 0};
        return {span.from, span.to, std::clamp(static_cast<int>(std::ceil(width / stride)), 1, mostParts)};
    }
    /// The value at a mark of the finest cut.
    float at(int mark) const {
        if (parts == 0) return from;
        return from + (to - from) * static_cast<float>(mark) / static_cast<float>(parts * kFinest);
    }
};

/// The ways of one threat at one target: along `aim`, an aim x, or the share of the way back behind a
/// building.
struct Line {
    size_t threat = 0;
    Axis aim;
    /// Of the building that the aims are behind; the aim is then `x - share * offset(apex)`.
    std::optional<float> behindHeight;
    float x = 0;
    Axis apex;
    Axis speed;

    /// In the order of a box's marks.
    std::array<const Axis*, 3> axes() const { return {&aim, &apex, &speed}; }

    float aimAt(float along, float apex) const {
        return behindHeight ? x - along * ConvertBuildingAttactPos(apex, *behindHeight) : along;
    }
    /// How far the aim may move, in world units, over that much of its axis.
    float aimMove(float along) const {
        return behindHeight ? along * ConvertBuildingAttactPos(apex.to, *behindHeight) : along;
    }
};

/// A box of ways, in marks of the finest cut of each axis: aim, apex, speed.
struct Box {
    size_t line = 0;
    std::array<int, 3> low{};
    std::array<int, 3> high{};
    /// The halvings that led to it.
    int depth = 0;
    /// How near the ways of the box it was cut from came to turning out otherwise, against how much the box
    /// could change them: the nearer, the sooner it is looked into.
    float tightness = 0;
};

/// Whether a box is looked into after another: the first cut first, then the tightest.
bool Later(const Box& one, const Box& other) {
    return std::pair(one.depth > 0, one.tightness) > std::pair(other.depth > 0, other.tightness);
}

/// How a way fared, as far as a box needs it.
struct Outcome {
    Answer answer;
    bool damages = false;
    float slack = 0;
    /// As `Fate::choice`.
    float choice = Fate::kMostSlack;
};

/// A corner's way, and the ways across the edges of its choices, flown as far as a box has needed: the
/// same shot with fire control's first choice refused, then the first two, and so on. Those ways are only
/// foreseen, so what they damage is not judged to fall.
struct Corner {
    Shot shot;
    Outcome way;
    std::vector<Outcome> across;
};

/// A flight as a judgement asks for it: each is flown once. Its digest is worked out once, since the maps of
/// flights weigh it at every look-up.
struct Flight {
    Flight(const Shot& shot, Without without) : shot(shot), without(std::move(without)) {
        const auto mix = [this](std::uint64_t value) {
            digest = (digest ^ value) * 0x9e3779b97f4a7c15;
            digest ^= digest >> 29;
        };
        for (const float figure : {shot.launch.x, shot.launch.y, shot.aimX, shot.apex, shot.topSpeed})
            mix(std::bit_cast<std::uint32_t>(figure));
        mix(static_cast<std::uint64_t>(shot.mach));
        mix(static_cast<std::uint64_t>(this->without.refusals));
        for (const AntiAir* battery : this->without.reloading) mix(reinterpret_cast<std::uintptr_t>(battery));
    }

    bool operator==(const Flight& other) const {
        return digest == other.digest && shot == other.shot && without == other.without;
    }

    Shot shot;
    Without without;
    std::uint64_t digest = 0;
};

struct FlightDigest {
    size_t operator()(const Flight& flight) const noexcept { return flight.digest; }
};

using Flights = std::unordered_map<Flight, Fate, FlightDigest>;

/// How far beyond a unit, away from the launch, a missile may land and still come down on the unit: as far
/// back as its way runs lower than the unit's top. Its arch is `4 apex t (1 - t)` high, `t` of the `length`
/// from its launch to where it lands, so a lower or a longer one comes down flatter.
float RunUnder(float top, float apex, float length) {
    if (top >= apex) return length / 2;
    return length * (1 - std::sqrt(1 - top / apex)) / 2;
}

/// Where missiles of that apex, launched at `launchX` and landing no farther than `length` from it, may land
/// and damage what lies in the box: within their blast on either side of it, and beyond it, away from the
/// launch, as far as they still come down on it, which for a tall unit is the farther. The lowest apex gives
/// the widest.
Span AimsNear(const Rect& box, float launchX, float apex, float length) {
    const float blast = kWidestBlast + 2 * ConvertBuildingAttactPos(apex, box.max.y) + 1;
    // A unit to spare, the warhead's size among it.
    const float beyond = std::max(blast, RunUnder(box.max.y, apex, length) + 1);
    return launchX > box.max.x ? Span{box.min.x - beyond, box.max.x + blast}
                               : Span{box.min.x - blast, box.max.x + beyond};
}

void LinesAtEach(std::vector<Line>& lines, size_t threat, const Threat& shape,
                 const std::vector<const Defender*>& units, bool behind) {
    const Axis apex = Axis::Cut(shape.apex, kApexStride, kApexParts);
    const Axis speed = Axis::Cut(shape.topSpeed, kSpeedStride);
    for (const Defender* unit : units) {
        const float x = unit->object().position().x;
        const auto* building = dynamic_cast<const Building*>(unit);
        if (behind && building) {
            lines.push_back({threat, {0, 1, kShareParts}, building->height, x, apex, speed});
        } else {
            lines.push_back({threat, {x, x, 0}, std::nullopt, x, apex, speed});
        }
    }
}

/// The ways of missiles of the threat that could reach a unit.
void LinesOf(std::vector<Line>& lines, size_t threat, const Threat& shape, const Defence& defence,
             const ForeseenField& field) {
    if (shape.anywhere) {
        // Those that land anywhere near a unit, over one stretch from the first unit's to the last's.
        float from = std::numeric_limits<float>::infinity();
        float to = -from;
        const float farthest = std::max(std::abs(shape.launch.x - shape.anywhere->from),
                                        std::abs(shape.launch.x - shape.anywhere->to));
        for (const ForeseenField::Target& target : field.targets()) {
            const Span near = AimsNear(target.shape.bounds, shape.launch.x, shape.apex.from, farthest);
            from = std::min(from, std::max(near.from, shape.anywhere->from));
            to = std::max(to, std::min(near.to, shape.anywhere->to));
        }
        if (from > to) return;
        lines.push_back({threat, Axis::Cut({from, to}, kAimStride), std::nullopt, 0,
                         Axis::Cut(shape.apex, kApexStride, kApexParts),
                         Axis::Cut(shape.topSpeed, kSpeedStride)});
        return;
    }
    // As the enemy aims: at a unit of the kind wanted, or, while none stands, at any unit, without the offset
    // behind a building.
    const std::vector<const Defender*> wanted = defence.units(shape.target);
    if (wanted.empty()) {
        LinesAtEach(lines, threat, shape, defence.units(), false);
    } else {
        LinesAtEach(lines, threat, shape, wanted, shape.aimsBehind);
    }
}

}  // namespace

void AddThreat(std::vector<Threat>& threats, const Threat& threat) {
    if (std::ranges::find(threats, threat) == threats.end()) threats.push_back(threat);
}

int Wave::MostWithin(float seconds, float way, const std::function<bool(int mach)>& alike) const {
    const float catchUp = fastest > 0 ? way / slowest - way / fastest : 0;
    std::vector<float> times;
    for (const Launch& launch : launches) {
        if (alike(launch.mach)) times.push_back(launch.at);
    }
    std::ranges::sort(times);
    int most = 0;
    for (size_t first = 0, last = 0; last < times.size(); ++last) {
        // A battery that has reloaded just as the next is seen answers it.
        while (times[last] - times[first] >= seconds + catchUp) ++first;
        most = std::max(most, static_cast<int>(last - first + 1));
    }
    return most;
}

template <typename Entries>
auto Verdict::Find(Entries& entries, const Defender& unit) {
    return std::ranges::find_if(entries, [&unit](const Threatened& entry) {
        return entry.unit == &unit && entry.placing == unit.placing();
    });
}

Breach Verdict::of(const Defender& unit) const {
    const auto found = Find(threatened, unit);
    return found == threatened.end() ? Breach::None : found->breach;
}

bool Verdict::anyFalls(Breach breach) const {
    return std::ranges::any_of(threatened,
                               [breach](const Threatened& entry) { return entry.breach == breach; });
}

void Verdict::Add(const Defender& unit, Breach breach) {
    if (breach == Breach::None) return;
    const auto found = Find(threatened, unit);
    if (found == threatened.end()) {
        threatened.push_back({&unit, unit.placing(), breach});
    } else {
        found->breach = Graver(found->breach, breach);
    }
}

bool Verdict::ForgetFailure() {
    if (failed.empty()) return false;
    failed.pop_back();
    return true;
}

/// What a judgement depends on and a battle may change, read off the units alone, so that a picture can tell
/// cheaply whether the judgement in hand is still that of the base: each unit and which placing of it, where
/// it stands, where its colliding parts are, how they are scaled and which are shown (a radar's rings grow
/// and appear with its range), each battery's range, level and reload; and the wave.
struct CoverWatch::Grounds {
    Grounds(const Defence& defence, Wave coming, MeetingParts& meeting) : wave(std::move(coming)) {
        for (const Defender* unit : defence.units()) {
            units.emplace_back(unit, unit->placing());
            const GameObject& body = unit->object();
            const Vec2 at = body.position();
            figures.insert(figures.end(), {at.x, at.y, body.localScale.x, body.localScale.y});
            for (const GameObject* part : meeting.of(body)) {
                figures.insert(figures.end(),
                               {part->localPosition.x, part->localPosition.y, part->localScale.x,
                                part->localScale.y, part->activeSelf() ? 1.0f : 0.0f});
            }
        }
        for (const AntiAir* battery : defence.batteries) {
            figures.insert(figures.end(), {battery->radius.toFloat(), static_cast<float>(battery->level),
                                           battery->delay.toFloat()});
        }
    }

    bool operator==(const Grounds&) const = default;

    std::vector<std::pair<const Defender*, int>> units;
    std::vector<float> figures;
    Wave wave;
};

const std::vector<const GameObject*>& CoverWatch::MeetingParts::of(const GameObject& body) {
    Known& known = parts[&body];
    // An object made anew where another stood would not have its parts.
    if (known.children != body.childCount()) {
        known = {body.childCount(), {}};
        // Only the parts that meet missiles: a sign over the unit may bob as it likes.
        for (const auto& part : body.children()) {
            if (part->Find<Collider>()) known.meeting.push_back(part.get());
        }
    }
    return known.meeting;
}

/// The base as it was read for a judgement that is yet to be set up.
struct CoverWatch::Reread {
    Reread(ForeseenField read, Grounds judged) : field(std::move(read)), grounds(std::move(judged)) {}

    ForeseenField field;
    Grounds grounds;
};

struct CoverWatch::Judgement {
    Judgement(ForeseenField base, Grounds judged, const Defence& defence)
        : field(std::move(base)), grounds(std::move(judged)) {
        const std::vector<Threat>& threats = grounds.wave.threats;
        for (size_t threat = 0; threat < threats.size(); ++threat)
            LinesOf(lines, threat, threats[threat], defence, field);
        // The first cut of every line, before any box is halved, so that the whole is looked at early.
        size_t corners = 0;
        for (size_t line = 0; line < lines.size(); ++line) {
            const Line& ways = lines[line];
            corners +=
                static_cast<size_t>((ways.aim.parts + 1) * (ways.apex.parts + 1) * (ways.speed.parts + 1));
            for (int aim = 0; aim < std::max(ways.aim.parts, 1); ++aim) {
                for (int apex = 0; apex < std::max(ways.apex.parts, 1); ++apex) {
                    for (int speed = 0; speed < std::max(ways.speed.parts, 1); ++speed) {
                        const std::array<int, 3> low{aim * kFinest, apex * kFinest, speed * kFinest};
                        std::array<int, 3> high = low;
                        for (size_t axis = 0; axis < 3; ++axis) {
                            if (ways.axes()[axis]->parts > 0) high[axis] += kFinest;
                        }
                        boxes.push_back({line, low, high});
                        std::ranges::push_heap(boxes, Later);
                        ++firstCut;
                    }
                }
            }
        }
        // Room for the first cut's corners and as many again that halving adds, made at once: a map that
        // grows as it fills moves all that it holds, a picture's worth of work, each time.
        flights.reserve(2 * corners);
        flownHere.reserve(2 * corners);
    }

    bool done() const { return boxes.empty() && edges.empty(); }

    /// Frees up to `most` of its flights, a replaced judgement's, so that no one picture pays for freeing
    /// them all; whether none are left.
    bool Shed(size_t most) {
        for (auto* flown : {&flownHere, &before}) {
            for (; most > 0 && !flown->empty(); --most) flown->erase(flown->begin());
        }
        for (; most > 0 && !flights.empty(); --most) flights.erase(flights.begin());
        for (; most > 0 && verdict.ForgetFailure(); --most) {
        }
        return flownHere.empty() && before.empty() && flights.empty() && verdict.failures().empty();
    }

    /// The first cut first, all of it, so that what falls is found early; then the boxes across which one
    /// battery, sighting or fate gives way to another, deepest first, since a lapse hides along such an edge;
    /// then the rest, those whose ways came nearest to turning out otherwise first.
    bool OnEdge() const { return firstCut == 0 && !edges.empty(); }
    const Box& Next() const { return OnEdge() ? edges.back() : boxes.front(); }
    void Pop() {
        if (OnEdge()) return edges.pop_back();
        if (boxes.front().depth == 0) --firstCut;
        std::ranges::pop_heap(boxes, Later);
        boxes.pop_back();
    }

    /// Flies the next corner that the first box lacks, or the next way across a choice's edge that it
    /// needs; with none lacking, judges the box.
    void Advance() {
        const Box box = Next();
        // Past the bound, what is left of the halving is taken as the corners before it told.
        if (box.depth > 0 && judgedSteps >= kMostSteps) return Pop();
        std::array<Corner*, 8> met{};
        for (int corner = 0; corner < 8; ++corner) {
            std::array<int, 3> mark{};
            for (size_t axis = 0; axis < 3; ++axis)
                mark[axis] = (corner >> axis & 1) != 0 ? box.high[axis] : box.low[axis];
            const Key key = KeyOf(box.line, mark);
            auto flown = flights.find(key);
            if (flown == flights.end()) {
                flights.emplace(key, Fly(lines[box.line], mark));
                return;
            }
            met[static_cast<size_t>(corner)] = &flown->second;
        }
        // Where some way damages, what lies between matters only for a unit that is not yet found to fall.
        bool told = true;
        if (std::ranges::any_of(met, [](const Corner* corner) { return corner->way.damages; })) {
            told = box.depth >= kHalvingsWhereSomeFall || AllWithinReachFall(met);
        } else {
            const float change = MostChange(box);
            for (Corner* corner : met) {
                const std::optional<bool> robust = Robust(*corner, change);
                if (!robust) return;
                if (!*robust) {
                    told = false;
                    break;
                }
            }
        }
        Pop();
        if (!told && judgedSteps < kMostSteps) Halve(box, met);
    }

    using Key = unsigned long long;
    static Key KeyOf(size_t line, const std::array<int, 3>& mark) {
        Key key = line;
        for (const int at : mark) key = key << 16 | static_cast<Key>(at);
        return key;
    }

    /// The shot flown so, or, where the judgement before flew it and nothing that changed since is near its
    /// way, as it flew then.
    const Fate& FlyOnce(const Shot& shot, const Without& without) {
        Flight key{shot, without};
        // A flight is in one of the two at most: one that the judgement before flew is looked for first, as
        // nearly every flight of a judgement anew is.
        if (const auto kept = before.find(key); kept != before.end()) {
            const bool keep = !field.MayFareOtherwise(shot, kept->second, without, changes);
            auto node = before.extract(kept);
            if (keep) {
                judgedSteps += node.mapped().steps;
                return flownHere.insert(std::move(node)).position->second;
            }
        } else if (const auto flown = flownHere.find(key); flown != flownHere.end()) {
            return flown->second;
        }
        const Fate& fate = flownHere.emplace(std::move(key), field.Fly(shot, without)).first->second;
        judgedSteps += fate.steps;
        return fate;
    }

    /// Takes the flights of the judgement that this one replaces, with what has changed since they were
    /// flown.
    void Inherit(Judgement&& replaced) {
        // A judgement of a changed base flies about as many ways as the one before.
        flights.reserve(replaced.flights.size());
        flownHere.reserve(replaced.flownHere.size() + replaced.before.size());
        if (replaced.grounds.wave != grounds.wave) return;
        changes = field.Since(replaced.field);
        before = std::move(replaced.flownHere);
        // What the one before had not yet looked at again was flown before still other changes.
        if (!replaced.done()) {
            changes.Take(replaced.changes);
            before.merge(replaced.before);
        }
    }

    Outcome Flown(const Shot& shot, int refusals) {
        const Fate& fate = FlyOnce(shot, {refusals, {}});
        if (refusals == 0) {
            for (const Defender* unit : fate.damaged) verdict.Add(*unit, fate.breach);
            if (fate.damaged.empty()) {
                FollowClosely(shot, fate);
            } else {
                verdict.AddFailure({shot, {}, fate.damaged});
            }
        }
        return {fate.answer(), !fate.damaged.empty(), fate.slack, fate.choice};
    }

    /// Where the wave may bring more missiles than one within a battery's reload, flies the way again with
    /// the batteries that answered the ones before still reloading: what the next would strike falls to the
    /// reload.
    void FollowClosely(const Shot& shot, const Fate& first) {
        Without busy;
        float reload = std::numeric_limits<float>::infinity();
        // Fire control answers a missile with the lowest level that can stop it: the missiles that go first
        // to the level of a battery that answered.
        std::vector<int> levels;
        const auto alike = [&levels, this](int mach) {
            return std::ranges::any_of(levels, [&](int level) { return field.FirstLevelFor(mach) == level; });
        };
        // The flights are kept where they are, so the way is followed without copying them.
        for (const Fate* answered = &first; answered->answeredBy && busy.reloading.size() < kMostInASalvo;) {
            reload = std::min(reload, answered->answeredBy->delay.toFloat());
            levels.push_back(answered->answeredBy->level);
            const float way = std::abs(answered->sightedAt.x - field.setOut(shot).x);
            if (grounds.wave.MostWithin(reload, way, alike) <= static_cast<int>(busy.reloading.size()) + 1)
                return;
            busy.reloading.push_back(answered->answeredBy);
            answered = &FlyOnce(shot, busy);
            for (const Defender* unit : answered->damaged) verdict.Add(*unit, Breach::Reloading);
            if (!answered->damaged.empty()) verdict.AddFailure({shot, busy, answered->damaged});
        }
    }

    Corner Fly(const Line& line, const std::array<int, 3>& mark) {
        const Threat& threat = grounds.wave.threats[line.threat];
        const float apex = line.apex.at(mark[1]);
        const Shot shot{threat.launch, line.aimAt(line.aim.at(mark[0]), apex), apex, line.speed.at(mark[2]),
                        threat.mach};
        return {shot, Flown(shot, 0), {}};
    }

    /// Whether every unit that the corners' ways could reach, aimed as they are or in between, is found to
    /// fall already.
    bool AllWithinReachFall(const std::array<Corner*, 8>& corners) const {
        const auto aims =
            std::ranges::minmax(corners, {}, [](const Corner* corner) { return corner->shot.aimX; });
        const float lowest = aims.min->shot.aimX;
        const float highest = aims.max->shot.aimX;
        const float apex =
            std::ranges::min(corners, {}, [](const Corner* corner) { return corner->shot.apex; })->shot.apex;
        const Vec2 launch = corners.front()->shot.launch;
        const float farthest = std::max(std::abs(launch.x - lowest), std::abs(launch.x - highest));
        return std::ranges::all_of(field.targets(), [&](const ForeseenField::Target& target) {
            const Span aims = AimsNear(target.shape.bounds, launch.x, apex, farthest);
            const bool near = highest >= aims.from && lowest <= aims.to;
            return !near || verdict.of(*target.unit) != Breach::None;
        });
    }

    /// The most that the box's half widths can change a way's slack, or how far a choice stands from its
    /// edge.
    float MostChange(const Box& box) const {
        const Line& line = lines[box.line];
        const auto half = [&box](const Axis& axis, size_t at) {
            return (axis.at(box.high[at]) - axis.at(box.low[at])) / 2;
        };
        return kPerAim * line.aimMove(half(line.aim, 0)) + kPerApex * half(line.apex, 1) +
               kPerSpeed * half(line.speed, 2) +
               kStepsOfTiming * grounds.wave.threats[line.threat].topSpeed.to * Clock::kStep;
    }

    /// Whether no way near the corner, within `change`, fares otherwise: its slack is wider, and so is its
    /// choice's distance from its edge, or the way across that edge holds so too. None when a way across an
    /// edge must be flown first; this flies it.
    std::optional<bool> Robust(Corner& corner, float change) {
        if (corner.way.slack <= change) return false;
        for (size_t refused = 0;; ++refused) {
            const Outcome& last = refused == 0 ? corner.way : corner.across[refused - 1];
            if (last.choice > change || refused == kMostRefusals) return true;
            if (refused == corner.across.size()) {
                corner.across.push_back(Flown(corner.shot, static_cast<int>(refused) + 1));
                return std::nullopt;
            }
            const Outcome& beyond = corner.across[refused];
            if (beyond.damages || beyond.slack <= change) return false;
        }
    }

    /// Cuts the box in two across the axis along which its corners differ most, where a lapse is likeliest;
    /// of axes along which they do not differ, across the widest. Only an axis that can still be cut.
    void Halve(const Box& box, const std::array<Corner*, 8>& corners) {
        const Line& line = lines[box.line];
        const std::array<float, 3> scale{line.aimMove(kPerAim), kPerApex, kPerSpeed};
        const std::array<const Axis*, 3> axes = line.axes();
        std::optional<size_t> chosen;
        std::pair<float, float> best;
        for (size_t axis = 0; axis < 3; ++axis) {
            if (box.high[axis] - box.low[axis] < 2) continue;
            float differs = 0;
            for (size_t corner = 0; corner < 8; ++corner) {
                if ((corner >> axis & 1) != 0) continue;
                differs =
                    std::max(differs, Difference(*corners[corner], *corners[corner | size_t{1} << axis]));
            }
            const float width =
                (axes[axis]->at(box.high[axis]) - axes[axis]->at(box.low[axis])) * scale[axis];
            if (!chosen || std::pair(differs, width) > best) {
                chosen = axis;
                best = {differs, width};
            }
        }
        if (!chosen) return;
        const int middle = (box.low[*chosen] + box.high[*chosen]) / 2;
        Box lower = box;
        ++lower.depth;
        lower.tightness =
            std::ranges::min(corners, {}, [](const Corner* corner) { return corner->way.slack; })->way.slack /
            MostChange(box);
        Box upper = lower;
        lower.high[*chosen] = middle;
        upper.low[*chosen] = middle;
        if (best.first >= 2 * Fate::kMostSlack) {
            edges.push_back(lower);
            edges.push_back(upper);
            return;
        }
        for (const Box& half : {lower, upper}) {
            boxes.push_back(half);
            std::ranges::push_heap(boxes, Later);
        }
    }

    /// How differently two ways fare: most where one damages and the other not, then where another battery or
    /// sighting answers, then by their slacks.
    static float Difference(const Corner& one, const Corner& other) {
        if (one.way.damages != other.way.damages) return 3 * Fate::kMostSlack;
        if (one.way.answer != other.way.answer) return 2 * Fate::kMostSlack;
        return std::abs(one.way.slack - other.way.slack) + std::abs(one.way.choice - other.way.choice);
    }

    ForeseenField field;
    Grounds grounds;
    std::vector<Line> lines;
    /// A heap, in the order of `Later`.
    std::vector<Box> boxes;
    std::deque<Box> edges;
    /// Boxes of the first cut not yet judged.
    size_t firstCut = 0;
    std::unordered_map<Key, Corner> flights;
    /// Every flight flown or kept for this judgement; and those of the judgement before, not yet looked at
    /// again, with what changed since.
    Flights flownHere;
    Flights before;
    ForeseenField::Changes changes;
    /// The steps of every flight that the judgement weighs, flown or kept: as a judgement afresh would fly.
    long long judgedSteps = 0;
    Verdict verdict;
};

Verdict JudgeCover(const Defence& defence, std::span<const Threat> threats, const FireControlProbe& probe) {
    CoverWatch watch;
    return watch.Settle(defence, {{threats.begin(), threats.end()}}, probe);
}

CoverWatch::CoverWatch() = default;
CoverWatch::CoverWatch(CoverWatch&&) noexcept = default;
CoverWatch& CoverWatch::operator=(CoverWatch&&) noexcept = default;
CoverWatch::~CoverWatch() = default;

void CoverWatch::Look(const Defence& defence, Wave wave) {
    const Grounds* followed = reread ? &reread->grounds : underWay ? &underWay->grounds : nullptr;
    changed = !followed || *followed != Grounds(defence, std::move(wave), meeting);
}

void CoverWatch::Follow(const Defence& defence, Wave wave, const FireControlProbe& probe,
                        std::chrono::nanoseconds budget) {
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&start] { return std::chrono::steady_clock::now() - start; };
    changed = false;
    Grounds grounds(defence, std::move(wave), meeting);
    const bool setUp = !underWay || underWay->grounds != grounds;
    if (setUp) {
        // The base is read in one picture and its judgement is set up in the next, so that neither picture
        // pays for both.
        if (!reread || reread->grounds != grounds) {
            reread = std::make_unique<Reread>(ForeseenField(defence, probe), std::move(grounds));
            ++begun;
            if (elapsed() >= budget / 2) {
                spent = elapsed();
                return;
            }
        }
        auto next =
            std::make_unique<Judgement>(std::move(reread->field), std::move(reread->grounds), defence);
        reread.reset();
        if (underWay) {
            next->Inherit(std::move(*underWay));
            retired.push_back(std::move(underWay));
        }
        underWay = std::move(next);
    }
    // A replaced judgement's flights are freed in an eighth of the budget while judging, and in all that is
    // left of it once judged, so that they neither hold up the judgement in hand nor pile up.
    const auto shed = [this, &elapsed](std::chrono::nanoseconds until) {
        while (!retired.empty() && elapsed() < until) {
            if (retired.back()->Shed(kShedAtOnce)) retired.pop_back();
        }
    };
    shed(budget / 8);
    Judgement& judgement = *underWay;
    const int before = judgement.field.stepsFlown;
    // The clock is read only after a flight, flown or kept, or after `kBoxesAtOnce` boxes judged by flights
    // in hand: judging a box takes next to nothing. A picture judges on at least so far, unless it has spent
    // its share on setting up the judgement.
    for (long long judgedBefore = judgement.judgedSteps;
         !judgement.done() && (!setUp || elapsed() < budget);) {
        for (int boxes = 0;
             boxes < kBoxesAtOnce && !judgement.done() && judgement.judgedSteps == judgedBefore; ++boxes) {
            judgement.Advance();
        }
        judgedBefore = judgement.judgedSteps;
        if (elapsed() >= budget) break;
    }
    if (judgement.done()) shed(budget);
    flown += judgement.field.stepsFlown - before;
    spent = elapsed();
}

const Verdict& CoverWatch::Settle(const Defence& defence, Wave wave, const FireControlProbe& probe) {
    Follow(defence, std::move(wave), probe, std::chrono::nanoseconds::max());
    return underWay->verdict;
}

const Verdict* CoverWatch::judged() const {
    return !changed && !reread && underWay && underWay->done() ? &underWay->verdict : nullptr;
}

const Verdict* CoverWatch::known() const {
    if (changed || reread || !underWay) return nullptr;
    return underWay->done() || underWay->verdict.anyFalls(Breach::OutOfReach) ? &underWay->verdict : nullptr;
}

}  // namespace skarnwall
