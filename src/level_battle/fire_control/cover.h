// Whether a base would hold against the missiles that may come: every unit that they could destroy, over
// every way that they could take. Each way is a foreseen flight through fire control itself
// (foreseen_flight.h). The ranges are sampled finely, and more finely still wherever the answer changes
// from one battery or ring to another, since that is where it may lapse in between.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/records/campaign_data.h"
#include "level_battle/fire_control/foreseen_flight.h"

namespace skarnwall {

/// A closed range.
struct Span {
    float from = 0;
    float to = 0;

    bool operator==(const Span&) const = default;
};

/// One kind of missile that may come: whence, of what level, over what ranges, and how it is aimed.
struct Threat {
    Vec2 launch;
    int mach = 1;
    Span apex;
    Span topSpeed;
    /// Where one that is not aimed at a unit may land; none when every one is aimed.
    std::optional<Span> anywhere;
    /// What the aimed ones are aimed at: units of that kind, or any unit while none such stands. None: any
    /// unit.
    std::optional<TargetTag> target;
    /// An aimed one may land behind a building, to strike it on the way down.
    bool aimsBehind = false;

    bool operator==(const Threat&) const = default;
};

/// Adds it unless it is there.
void AddThreat(std::vector<Threat>& threats, const Threat& threat);

/// The units that would fall, and why; all others hold.
class Verdict {
public:
    /// None for a unit that holds.
    Breach of(const Defender& unit) const;
    bool holds() const { return threatened.empty(); }
    /// Takes the graver of what it had for the unit and `breach`.
    void Add(const Defender& unit, Breach breach);

private:
    std::vector<std::pair<const Defender*, Breach>> threatened;
};

/// The steps of foreseen flight that a judgement takes on in one picture: under 1 ms in the fullest duel
/// base on the development machine, where its picture takes less than three quarters of the heaviest
/// duel's.
inline constexpr int kJudgingPerPicture = 10000;

/// The whole judgement, at once.
Verdict JudgeCover(const Defence& defence, std::span<const Threat> threats, const FireControlProbe& probe);

/// A judgement spread over pictures, so that none of them waits for it: the verdict in hand stays until the
/// next one is finished.
class CoverWatch {
public:
    CoverWatch();
    CoverWatch(const CoverWatch&) = delete;
    CoverWatch& operator=(const CoverWatch&) = delete;
    CoverWatch(CoverWatch&&) noexcept;
    CoverWatch& operator=(CoverWatch&&) noexcept;
    ~CoverWatch();

    /// Judges on for about `steps` steps of foreseen flight, starting over whenever the defence or the
    /// threats are no longer those of the judgement under way.
    void Follow(const Defence& defence, std::vector<Threat> threats, const FireControlProbe& probe,
                int steps);
    /// Follows to the end.
    const Verdict& Settle(const Defence& defence, std::vector<Threat> threats, const FireControlProbe& probe);
    /// The last verdict that was finished; all hold before the first.
    const Verdict& verdict() const { return finished; }
    /// It is that of the defence and the threats as they were last followed.
    bool settled() const;
    /// The steps flown by every judgement so far.
    long long stepsFlown() const { return flown; }

private:
    struct Judgement;

    std::unique_ptr<Judgement> underWay;
    Verdict finished;
    long long flown = 0;
};

}  // namespace skarnwall
