// Whether a base would hold against the missiles that may come: every unit that they could destroy, over
// every way that they could take. Each way is a foreseen flight through fire control itself
// (foreseen_flight.h). The ranges of aim, apex and speed are cut into boxes; a box holds once its corners are
// answered alike and each has more slack than the box is wide, and is halved until then, so that what lies
// between samples is judged too.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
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

/// When a wave launches a missile, for a battery's reload to keep up with.
struct Launch {
    /// Seconds from the wave's start.
    float at = 0;
    int mach = 1;

    bool operator==(const Launch&) const = default;
};

/// What may come: the kinds of missile, and, where the battle knows them ahead, when they are launched.
struct Wave {
    std::vector<Threat> threats;
    std::vector<Launch> launches;
    /// The lowest and highest top speed of the launched missiles: a faster one may close on a slower one.
    float slowest = 0;
    float fastest = 0;

    /// The most missiles of the machs that `alike` takes that may be seen within `seconds` of each other,
    /// where each is seen `way` units from where it was launched.
    int MostWithin(float seconds, float way, const std::function<bool(int mach)>& alike) const;

    bool operator==(const Wave&) const = default;
};

/// The units that would fall, and why; all others hold. A unit is told by its place in the pool and by which
/// time out of the pool it is, so that a unit placed anew never wears what was found of an earlier one.
class Verdict {
public:
    /// None for a unit that holds.
    Breach of(const Defender& unit) const;
    bool holds() const { return threatened.empty(); }
    /// Whether some unit falls so.
    bool anyFalls(Breach breach) const;
    /// Takes the graver of what it had for the unit and `breach`.
    void Add(const Defender& unit, Breach breach);

    /// A way that damages units, flown so: what a mend of the base must stop.
    struct Failure {
        Shot shot;
        Without without;
        std::vector<const Defender*> damaged;
    };
    const std::vector<Failure>& failures() const { return failed; }
    void AddFailure(Failure failure) { failed.push_back(std::move(failure)); }
    /// Frees the last failure, so that a verdict let go of is freed a piece at a time; whether there was one.
    bool ForgetFailure();

private:
    struct Threatened {
        const Defender* unit = nullptr;
        int placing = 0;
        Breach breach = Breach::None;
    };
    /// The entry of that very placing of the unit.
    template <typename Entries>
    static auto Find(Entries& entries, const Defender& unit);

    std::vector<Threatened> threatened;
    std::vector<Failure> failed;
};

/// What a judgement may take of one picture, stopping at the first flight, flown or kept, that ends past it.
/// It judges once the picture is handed to the graphics driver, while that draws it. A level's pictures are
/// light, so that one judging still fits a 60 Hz picture and a first level's base is told within a quarter
/// second (`Cover/FirstLevelPictures`). A duel's takes less than the heaviest duel's picture leaves the game
/// waiting for the driver, a millisecond or more where it was measured, so that a picture that judges ends no
/// later: `Picture/WorstWhileJudging` against `Picture/WorstSettled` measures the longest picture of the
/// heaviest duel while it judges against the longest once judged.
inline constexpr std::chrono::microseconds kLevelJudgingPerPicture{8000};
inline constexpr std::chrono::microseconds kDuelJudgingPerPicture{800};

/// The whole judgement, at once, of the wave's threats alone.
Verdict JudgeCover(const Defence& defence, std::span<const Threat> threats, const FireControlProbe& probe);

/// A judgement spread over pictures, so that none of them waits for it. It has a verdict only for the base
/// and the threats as they stand: while they are judged, it has none.
class CoverWatch {
public:
    CoverWatch();
    CoverWatch(const CoverWatch&) = delete;
    CoverWatch& operator=(const CoverWatch&) = delete;
    CoverWatch(CoverWatch&&) noexcept;
    CoverWatch& operator=(CoverWatch&&) noexcept;
    ~CoverWatch();

    /// Tells, at next to no cost, whether the defence and the threats are still those that it last followed,
    /// so that a line read before the next `Follow` never speaks of a base that has changed since: until
    /// then, there is no verdict.
    void Look(const Defence& defence, Wave wave);
    /// Judges on for about that long, starting over whenever the defence or the threats are no longer those
    /// of the judgement under way.
    void Follow(const Defence& defence, Wave wave, const FireControlProbe& probe,
                std::chrono::nanoseconds budget);
    /// Follows to the end.
    const Verdict& Settle(const Defence& defence, Wave wave, const FireControlProbe& probe);
    /// The verdict on the defence and the threats as they were last followed; none while they are judged.
    const Verdict* judged() const;
    bool settled() const { return judged() != nullptr; }
    /// As far as the line can tell it: the whole verdict once judged; while judging, the verdict so far once
    /// it finds some unit out of reach, the gravest breach, which no more judging can undo or outrank, so
    /// that the line's warning stands and only its marks may grow; none before that.
    const Verdict* known() const;
    /// The steps flown by every judgement so far.
    long long stepsFlown() const { return flown; }
    /// How many judgements were begun: a verdict is of the base as it stood when its judgement began.
    int judgementsBegun() const { return begun; }
    /// How long the last `Follow` took: what is left of a picture's budget for other judging.
    std::chrono::nanoseconds lastFollowed() const { return spent; }

private:
    struct Grounds;
    /// The parts of each unit's object that carry a collider, looked up once: a pooled unit keeps its parts.
    class MeetingParts {
    public:
        const std::vector<const GameObject*>& of(const GameObject& body);

    private:
        struct Known {
            int children = -1;
            std::vector<const GameObject*> meeting;
        };
        std::unordered_map<const GameObject*, Known> parts;
    };
    struct Reread;
    struct Judgement;

    MeetingParts meeting;
    std::unique_ptr<Reread> reread;
    std::unique_ptr<Judgement> underWay;
    /// Replaced judgements whose flights are still being freed.
    std::vector<std::unique_ptr<Judgement>> retired;
    /// `Look` found the defence or the threats changed since they were last followed.
    bool changed = false;
    long long flown = 0;
    int begun = 0;
    std::chrono::nanoseconds spent{};
};

}  // namespace skarnwall
