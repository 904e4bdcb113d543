#include "level_battle/fire_control/cover.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/anti_tank.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "level_battle/aim.h"

namespace skarnwall {
namespace {

/// Between two aims that land anywhere at most this far apart; and a range of apexes sampled at every
/// `kApexStride`, but in no more than `kApexSteps` steps.
constexpr float kAimStride = 0.5f;
constexpr float kApexStride = 1;
constexpr int kApexSteps = 16;
/// Halvings of an apex step, and of an aim step, where the answer changes from one battery or ring to
/// another.
constexpr int kRefinements = 4;
constexpr int kAimRefinements = 1;
/// The widest blast of any missile, with room to spare.
constexpr float kBlastReach = 4;

/// Where a missile lands, for each apex of its range.
struct Aim {
    float x = 0;
    /// Of a building that it may be aimed behind, and the share of the way back from its centre.
    float behindHeight = 0;
    float share = 0;
    /// On the grid of those that land anywhere, where it has neighbours a stride to each side.
    bool onGrid = false;

    float at(float apex) const { return x - share * ConvertBuildingAttactPos(apex, behindHeight); }
    bool operator<(const Aim& other) const {
        return std::tie(x, behindHeight, share) < std::tie(other.x, other.behindHeight, other.share);
    }
};

/// One sweep over a range of apexes, at one aim and one speed.
struct Column {
    size_t threat = 0;
    Aim aim;
    float topSpeed = 0;
    /// The halvings of the aim's grid that led to it.
    int depth = 0;
    /// The columns at the aims on either side, to be compared with it once it is swept: the one a stride
    /// back on the grid, or the two that it lies between.
    std::optional<size_t> before;
    std::optional<size_t> after;
    /// At the even samples of the range of apexes, once swept.
    std::vector<Answer> answers;
};

void AimAtEach(std::set<Aim>& aims, const std::vector<const Defender*>& units, bool behind) {
    for (const Defender* unit : units) {
        const float x = unit->object().position().x;
        const auto* building = dynamic_cast<const Building*>(unit);
        if (!behind || !building) {
            aims.insert({x});
            continue;
        }
        for (int eighth = 0; eighth <= 8; ++eighth)
            aims.insert({x, building->height, static_cast<float>(eighth) / 8});
    }
}

/// The points at which missiles of the threat may be aimed, as far as they could reach a unit.
std::set<Aim> AimsOf(const Threat& threat, const Defence& defence, const ForeseenField& field) {
    std::set<Aim> aims;
    if (threat.anywhere) {
        // Those that land anywhere near a unit: on a grid, so that the stretches about units side by side are
        // flown once, and fine enough that the aimed ones, at a unit or behind a building, fall among them.
        for (const ForeseenField::Target& target : field.targets()) {
            const Rect& box = target.shape.bounds;
            const float reach = kBlastReach + 2 * ConvertBuildingAttactPos(threat.apex.from, box.max.y) + 1;
            const float from = std::max(box.min.x - reach, threat.anywhere->from);
            const float to = std::min(box.max.x + reach, threat.anywhere->to);
            for (auto step = static_cast<int>(std::ceil(from / kAimStride));
                 static_cast<float>(step) * kAimStride <= to; ++step)
                aims.insert({.x = static_cast<float>(step) * kAimStride, .onGrid = true});
        }
        return aims;
    }
    // As the enemy aims: at a unit of the kind wanted, or, while none stands, at any unit, without the offset
    // behind a building.
    const std::vector<const Defender*> wanted = defence.units(threat.target);
    if (wanted.empty()) {
        AimAtEach(aims, defence.units(), false);
    } else {
        AimAtEach(aims, wanted, threat.aimsBehind);
    }
    return aims;
}

/// A top speed changes only the timing of a way, not where it runs: the ends of its range are where the
/// interceptor is latest and earliest.
std::vector<float> SpeedsOf(const Span& range) {
    std::vector<float> speeds{range.from};
    if (range.to != range.from) speeds.push_back(range.to);
    return speeds;
}

}  // namespace

void AddThreat(std::vector<Threat>& threats, const Threat& threat) {
    if (std::ranges::find(threats, threat) == threats.end()) threats.push_back(threat);
}

Breach Verdict::of(const Defender& unit) const {
    const auto found = std::ranges::find(threatened, &unit, &std::pair<const Defender*, Breach>::first);
    return found == threatened.end() ? Breach::None : found->second;
}

void Verdict::Add(const Defender& unit, Breach breach) {
    if (breach == Breach::None) return;
    const auto found = std::ranges::find(threatened, &unit, &std::pair<const Defender*, Breach>::first);
    if (found == threatened.end()) {
        threatened.emplace_back(&unit, breach);
    } else {
        found->second = Graver(found->second, breach);
    }
}

/// What a judgement depends on: the units, the shapes and batteries that fire control meets, the threats.
struct Grounds {
    Grounds(const ForeseenField& field, std::vector<Threat> coming)
        : signature(field.Signature()), threats(std::move(coming)) {
        for (const ForeseenField::Target& target : field.targets()) units.push_back(target.unit);
    }

    bool operator==(const Grounds&) const = default;

    std::vector<float> signature;
    std::vector<const Defender*> units;
    std::vector<Threat> threats;
};

struct CoverWatch::Judgement {
    Judgement(ForeseenField base, Grounds judged, const Defence& defence)
        : field(std::move(base)), grounds(std::move(judged)) {
        const std::vector<Threat>& threats = grounds.threats;
        for (size_t threat = 0; threat < threats.size(); ++threat) {
            const std::vector<float> speeds = SpeedsOf(threats[threat].topSpeed);
            std::optional<float> lastX;
            for (const Aim& aim : AimsOf(threats[threat], defence, field)) {
                const bool beside = aim.onGrid && lastX && aim.x - *lastX < 1.5f * kAimStride;
                for (const float speed : speeds) {
                    Column column{threat, aim, speed};
                    if (beside) column.before = columns.size() - speeds.size();
                    columns.push_back(std::move(column));
                }
                if (aim.onGrid) lastX = aim.x;
            }
        }
    }

    bool done() const { return next == columns.size(); }

    /// Sweeps the next column, and looks between it and its neighbours where their answers differ.
    void Sweep() {
        const size_t swept = next++;
        columns[swept].answers = SweepApexes(columns[swept]);
        // Copied: looking between may add columns.
        const std::optional<size_t> before = columns[swept].before;
        const std::optional<size_t> after = columns[swept].after;
        if (before) LookBetween(*before, swept);
        if (after) LookBetween(swept, *after);
    }

    /// Between two aims whose answers differ somewhere along the range, the answer may lapse.
    void LookBetween(size_t lower, size_t upper) {
        const Column& left = columns[lower];
        const Column& right = columns[upper];
        if (std::max(left.depth, right.depth) >= kAimRefinements || left.answers == right.answers) return;
        Column middle{left.threat,   {.x = (left.aim.x + right.aim.x) / 2, .onGrid = true},
                      left.topSpeed, std::max(left.depth, right.depth) + 1,
                      lower,         upper};
        columns.push_back(std::move(middle));
    }

    std::vector<Answer> SweepApexes(const Column& column) {
        const Threat& threat = grounds.threats[column.threat];
        const auto fly = [&](float apex) {
            Fate fate = field.Fly({threat.launch, column.aim.at(apex), apex, column.topSpeed, threat.mach});
            for (const Defender* unit : fate.damaged) verdict.Add(*unit, fate.breach);
            return fate;
        };
        const float range = threat.apex.to - threat.apex.from;
        const int samples = std::clamp(static_cast<int>(std::ceil(range / kApexStride)), 1, kApexSteps);
        float lower = threat.apex.from;
        Fate below = fly(lower);
        std::vector<Answer> answers{below.answer()};
        for (int sample = 1; sample <= samples; ++sample) {
            const float upper =
                threat.apex.from + range * static_cast<float>(sample) / static_cast<float>(samples);
            const Fate above = fly(upper);
            Refine(fly, lower, below, upper, above, kRefinements);
            answers.push_back(above.answer());
            lower = upper;
            below = above;
        }
        return answers;
    }

    /// Between two apexes whose answers differ, the answer may lapse: looks in between.
    template <typename Fly>
    static void Refine(const Fly& fly, float lower, const Fate& below, float upper, const Fate& above,
                       int depth) {
        if (depth == 0 || below.answer() == above.answer()) return;
        const float middle = (lower + upper) / 2;
        const Fate between = fly(middle);
        Refine(fly, lower, below, middle, between, depth - 1);
        Refine(fly, middle, between, upper, above, depth - 1);
    }

    ForeseenField field;
    Grounds grounds;
    std::vector<Column> columns;
    size_t next = 0;
    Verdict verdict;
    /// Its verdict has been handed over.
    bool published = false;
};

Verdict JudgeCover(const Defence& defence, std::span<const Threat> threats, const FireControlProbe& probe) {
    CoverWatch watch;
    return watch.Settle(defence, {threats.begin(), threats.end()}, probe);
}

CoverWatch::CoverWatch() = default;
CoverWatch::CoverWatch(CoverWatch&&) noexcept = default;
CoverWatch& CoverWatch::operator=(CoverWatch&&) noexcept = default;
CoverWatch::~CoverWatch() = default;

void CoverWatch::Follow(const Defence& defence, std::vector<Threat> threats, const FireControlProbe& probe,
                        int steps) {
    ForeseenField field(defence, probe);
    Grounds grounds(field, std::move(threats));
    if (!underWay || underWay->grounds != grounds)
        underWay = std::make_unique<Judgement>(std::move(field), std::move(grounds), defence);
    Judgement& judgement = *underWay;
    const int start = judgement.field.stepsFlown;
    while (!judgement.done() && judgement.field.stepsFlown - start < steps) judgement.Sweep();
    flown += judgement.field.stepsFlown - start;
    if (judgement.done() && !std::exchange(judgement.published, true)) finished = judgement.verdict;
}

const Verdict& CoverWatch::Settle(const Defence& defence, std::vector<Threat> threats,
                                  const FireControlProbe& probe) {
    Follow(defence, std::move(threats), probe, std::numeric_limits<int>::max());
    return finished;
}

bool CoverWatch::settled() const {
    return underWay && underWay->done();
}

}  // namespace skarnwall
