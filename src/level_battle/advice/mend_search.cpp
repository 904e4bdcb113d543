#include "level_battle/advice/mend_search.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/radar.h"

namespace skarnwall {
namespace {

/// The failing ways flown again for each falling unit while candidates are tried, spread over all of its
/// ways: enough to tell a candidate that clears it from one that does not, which the whole judgement of the
/// chosen one then settles.
constexpr size_t kWaysEachUnit = 12;
/// The candidates judged whole, one after another, until one clears a unit: this many of the best, and the
/// best spot of each other unit.
constexpr size_t kBestConfirmed = 3;
/// The failing ways told apart by unit at a time, between readings of the clock.
constexpr size_t kIndexedAtOnce = 256;

}  // namespace

MendSearch::WithUnit::WithUnit(const Defence& base, Defender& unit)
    : buildings(base.buildings.begin(), base.buildings.end()),
      batteries(base.batteries.begin(), base.batteries.end()),
      radars(base.radars.begin(), base.radars.end()),
      guns(base.guns.begin(), base.guns.end()) {
    if (auto* battery = unit.object().Find<AntiAir>()) batteries.push_back(battery);
    if (auto* radar = unit.object().Find<Radar>()) radars.push_back(radar);
}

std::vector<float> MendSearch::SpotsOf(Span strip) {
    std::vector<float> spots;
    const int count = static_cast<int>(strip.to - strip.from);
    spots.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int unit = 0; unit < count; ++unit) spots.push_back(strip.from + static_cast<float>(unit) + 0.5f);
    return spots;
}

void MendSearch::Start(const Verdict& verdict, const MendAsk& ask) {
    asked = ask;
    best.reset();
    falling.clear();
    failuresOf.clear();
    fallingAt.clear();
    // The heaviest bases fail along tens of thousands of ways: they are told by their place in the verdict.
    failures = &verdict.failures();
    indexed = 0;
    spots = SpotsOf(ask.strip);
    option = 0;
    spot = 0;
    tried.clear();
    ranked.clear();
    trial.reset();
    confirming.reset();
    confirmed.reset();
    phase = ask.options.empty() ? Phase::Done : Phase::Indexing;
}

bool MendSearch::IndexNext() {
    for (const size_t last = std::min(indexed + kIndexedAtOnce, failures->size()); indexed < last;
         ++indexed) {
        for (const Defender* unit : (*failures)[indexed].damaged) {
            const auto [at, added] = fallingAt.try_emplace(unit, falling.size());
            if (added) {
                falling.push_back(unit);
                failuresOf.emplace_back();
            }
            failuresOf[at->second].push_back(indexed);
        }
    }
    if (indexed < failures->size()) return true;
    for (auto& ways : failuresOf) {
        if (ways.size() <= kWaysEachUnit) continue;
        std::vector<size_t> spread;
        for (size_t pick = 0; pick < kWaysEachUnit; ++pick)
            spread.push_back(ways[pick * ways.size() / kWaysEachUnit]);
        ways = std::move(spread);
    }
    return false;
}

MendSearch::Trial::Trial(const Defence& defence, Defender& unit, const FireControlProbe& probe)
    : base(defence, unit), field(base.defence(), probe) {}

bool MendSearch::TryNext(const Defence& defence, const FireControlProbe& probe) {
    if (!trial) {
        if (spot == spots.size()) {
            spot = 0;
            ++option;
        }
        if (option == asked.options.size()) return false;
        const MendOption& choice = asked.options[option];
        trial.emplace(defence, SupposeUnit(choice.unit, spots[spot], asked.side, asked.profile), probe);
        return true;
    }
    // One failing way a call: a unit that one of them still strikes is not cleared.
    Trial& under = *trial;
    const Verdict::Failure& failure = (*failures)[failuresOf[under.unit][under.way]];
    const Fate fate = under.field.Fly(failure.shot, failure.without);
    const bool struck = std::ranges::find(fate.damaged, falling[under.unit]) != fate.damaged.end();
    if (!struck && ++under.way < failuresOf[under.unit].size()) return true;
    if (!struck) ++under.cleared;
    under.way = 0;
    if (++under.unit < falling.size()) return true;
    if (under.cleared > 0) tried.push_back({asked.options[option], spots[spot], under.cleared});
    trial.reset();
    ++spot;
    return true;
}

bool MendSearch::ConfirmNext(const Defence& defence, const Wave& wave, const FireControlProbe& probe,
                             std::chrono::nanoseconds budget) {
    if (ranked.empty()) return false;
    const Tried& candidate = ranked.front();
    Defender& unit = SupposeUnit(candidate.option.unit, candidate.x, asked.side, asked.profile);
    // The judgement reads the lists of the base where they are, picture after picture.
    if (!confirming) {
        confirming.emplace();
        confirmed.emplace(defence, unit);
    }
    confirming->Follow(confirmed->defence(), wave, probe, budget);
    const Verdict* verdict = confirming->judged();
    if (!verdict) return true;
    const auto cleared = std::ranges::count_if(
        falling, [verdict](const Defender* unit) { return verdict->of(*unit) == Breach::None; });
    if (cleared > 0) {
        best = Mend{candidate.option, candidate.x, static_cast<int>(cleared)};
        ranked.clear();
    } else {
        ranked.erase(ranked.begin());
    }
    confirming.reset();
    confirmed.reset();
    return !ranked.empty();
}

void MendSearch::Rank() {
    // One that the money in hand pays comes first; then those that clear the most, the cheapest, and the
    // nearest to what falls.
    float middle = 0;
    for (const Defender* unit : falling)
        middle += unit->object().position().x / static_cast<float>(falling.size());
    std::ranges::sort(tried, [middle](const Tried& one, const Tried& other) {
        return std::tuple(!one.option.affordable, -one.cleared, one.option.price, std::abs(one.x - middle)) <
               std::tuple(!other.option.affordable, -other.cleared, other.option.price,
                          std::abs(other.x - middle));
    });
    // The best few, and the best spot of each other unit, so that a unit that clears less on the failing
    // ways alone is judged whole too.
    ranked.clear();
    for (const Tried& candidate : tried) {
        const bool judged = std::ranges::any_of(
            ranked, [&candidate](const Tried& one) { return one.option == candidate.option; });
        if (ranked.size() < kBestConfirmed || !judged) ranked.push_back(candidate);
    }
}

void MendSearch::Look(const CoverWatch& watch, const MendAsk& ask) {
    stale = judgement != watch.judgementsBegun() || !(asked == ask) || !watch.judged();
}

void MendSearch::Follow(const CoverWatch& watch, const Defence& defence, const Wave& wave,
                        const FireControlProbe& probe, const MendAsk& ask, std::chrono::nanoseconds budget) {
    const auto start = std::chrono::steady_clock::now();
    stale = false;
    const Verdict* verdict = watch.judged();
    if (judgement != watch.judgementsBegun() || !(asked == ask)) {
        if (!verdict) {
            phase = Phase::Waiting;
            return;
        }
        judgement = watch.judgementsBegun();
        Start(*verdict, ask);
    }
    if (!verdict) return;
    const auto left = [&] { return budget - (std::chrono::steady_clock::now() - start); };
    while (phase == Phase::Indexing && left() > std::chrono::nanoseconds::zero()) {
        if (!IndexNext()) phase = falling.empty() ? Phase::Done : Phase::Trying;
    }
    while (phase == Phase::Trying && left() > std::chrono::nanoseconds::zero()) {
        if (TryNext(defence, probe)) continue;
        Rank();
        phase = Phase::Confirming;
    }
    while (phase == Phase::Confirming && left() > std::chrono::nanoseconds::zero()) {
        if (!ConfirmNext(defence, wave, probe, left())) phase = Phase::Done;
    }
}

std::optional<Mend> MendSearch::Settle(const CoverWatch& watch, const Defence& defence, const Wave& wave,
                                       const FireControlProbe& probe, const MendAsk& ask) {
    do {
        Follow(watch, defence, wave, probe, ask, std::chrono::nanoseconds::max());
    } while (watch.judged() && !done());
    return best;
}

}  // namespace skarnwall
