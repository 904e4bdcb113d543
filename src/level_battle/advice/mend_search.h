// What the advice line offers for a gap in the cover: of the units that can be placed, the one that clears
// the most of the units that would fall, at the spot of the strip where it does, as the judgement itself
// finds. The search is spread over pictures, as the judgement is.
#pragma once

#include <chrono>
#include <optional>
#include <unordered_map>
#include <vector>

#include "battlefield/placement/supposed_unit.h"
#include "level_battle/fire_control/cover.h"
#include "platform/decimal.h"

namespace skarnwall {

/// A unit that the search may try, and what it costs.
struct MendOption {
    UnitChoice unit;
    Decimal price;
    /// The money in hand pays it.
    bool affordable = false;

    bool operator==(const MendOption&) const = default;
};

/// A unit to place at a spot, found to clear `cleared` of the units that would fall, on the whole judgement.
struct Mend {
    MendOption option;
    float x = 0;
    int cleared = 0;
};

/// What a search is asked: the options, the spots of the strip where placing is taken, and whose unit it
/// supposes.
struct MendAsk {
    std::vector<MendOption> options;
    Span strip;
    std::optional<BattleSide> side;
    /// Null for the player's.
    const SystemData* profile = nullptr;

    bool operator==(const MendAsk&) const = default;
};

class MendSearch {
public:
    /// Searches on for about `budget`, for the verdict of the base that `watch` has judged, starting over
    /// when that verdict or what is asked is not that of the search under way; until `watch` has that
    /// verdict, it is not done.
    void Follow(const CoverWatch& watch, const Defence& defence, const Wave& wave,
                const FireControlProbe& probe, const MendAsk& ask, std::chrono::nanoseconds budget);
    /// Tells, at next to no cost, whether the search is still the one for `watch`'s verdict and `ask`, so
    /// that a line read before the next `Follow` never offers a mend of another base: until then, it is not
    /// done.
    void Look(const CoverWatch& watch, const MendAsk& ask);
    /// Searches to the end.
    std::optional<Mend> Settle(const CoverWatch& watch, const Defence& defence, const Wave& wave,
                               const FireControlProbe& probe, const MendAsk& ask);
    /// Whether the search for the base and the ask last followed is over.
    bool done() const { return !stale && phase == Phase::Done; }
    /// The best mend found, once done; none where nothing that may be placed clears a unit.
    const std::optional<Mend>& found() const { return best; }

    /// The spots tried along a strip: every unit of its width, away from its ends.
    static std::vector<float> SpotsOf(Span strip);

private:
    /// Waiting: for the verdict of a base that has changed since the search, which tells nothing of it.
    enum class Phase { Waiting, Indexing, Trying, Confirming, Done };
    struct Tried {
        MendOption option;
        float x = 0;
        /// Of the falling units, those that the failing ways flown again no longer strike.
        int cleared = 0;
    };

    /// The base with one unit more, in lists that outlive the judgements that read them.
    class WithUnit {
    public:
        WithUnit(const Defence& base, Defender& unit);
        Defence defence() const { return {buildings, batteries, radars, guns}; }

    private:
        std::vector<Building*> buildings;
        std::vector<AntiAir*> batteries;
        std::vector<Radar*> radars;
        std::vector<AntiTank*> guns;
    };

    /// A candidate under trial: the base with it, read once, and how far its failing ways have been flown.
    struct Trial {
        Trial(const Defence& defence, Defender& unit, const FireControlProbe& probe);

        WithUnit base;
        ForeseenField field;
        size_t unit = 0;
        size_t way = 0;
        int cleared = 0;
    };

    void Start(const Verdict& verdict, const MendAsk& ask);
    /// Tells some more failing ways apart by the units that they strike; false once all are.
    bool IndexNext();
    /// Reads the base with the next candidate, or flies one failing way more with it; false once all are
    /// tried.
    bool TryNext(const Defence& defence, const FireControlProbe& probe);
    /// Puts the candidates tried in the order in which they are judged whole.
    void Rank();
    /// Judges the best untried candidate whole; false once none is left.
    bool ConfirmNext(const Defence& defence, const Wave& wave, const FireControlProbe& probe,
                     std::chrono::nanoseconds budget);

    int judgement = -1;
    MendAsk asked;
    /// `Look` found that the search is not for the verdict or the ask in hand.
    bool stale = false;
    Phase phase = Phase::Done;
    std::optional<Mend> best;
    /// The falling units, and for each the failing ways that strike it, by their place among the verdict's,
    /// which stands while the search is for it.
    std::vector<const Defender*> falling;
    const std::vector<Verdict::Failure>* failures = nullptr;
    std::vector<std::vector<size_t>> failuresOf;
    std::unordered_map<const Defender*, size_t> fallingAt;
    size_t indexed = 0;
    std::vector<float> spots;
    /// The next option and spot to try, and the candidates tried.
    size_t option = 0;
    size_t spot = 0;
    std::vector<Tried> tried;
    std::optional<Trial> trial;
    /// The candidates in the order to confirm, and the whole judgement of the one under way.
    std::vector<Tried> ranked;
    std::optional<CoverWatch> confirming;
    std::optional<WithUnit> confirmed;
};

}  // namespace skarnwall
