// The advice line of both battles: what it says, which units it marks, and the gaps of a base that come
// first, in the order in which a base is best laid out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/shop_rows.h"
#include "level_battle/advice/mend_search.h"
#include "level_battle/fire_control/cover.h"

namespace skarnwall {

/// A unit for the player to place, and where: the spot that the line shows on the strip.
struct AdviceSpot {
    UnitChoice unit;
    float x = 0;

    bool operator==(const AdviceSpot&) const = default;
};

/// A unit that the line marks, and why it would fall: each cause wears a sign of its own.
struct MarkedUnit {
    const Defender* unit = nullptr;
    Breach cause = Breach::None;

    bool operator==(const MarkedUnit&) const = default;
};

/// The key of a text, the figures for its blanks, and the units that it speaks of; and the sentence that
/// follows it with a mend, whose figures begin with the key of the words that say where its spot is.
struct AdviceLine {
    std::string_view key;
    std::vector<std::string> figures;
    std::vector<MarkedUnit> marked;
    std::string_view mendKey;
    std::vector<std::string> mendFigures;
    std::optional<AdviceSpot> spot;

    bool operator==(const AdviceLine&) const = default;
};

/// The units of the defence that the verdict finds would fall, in the defence's order, each with its cause.
std::vector<MarkedUnit> Marked(const Verdict& verdict, const Defence& defence);
/// Whether the verdict finds that some unit would fall so.
bool AnyFalls(const Verdict& verdict, Breach breach, const Defence& defence);

/// What the line reads off a battle's base.
struct BaseFacts {
    /// Some building stands, or earns.
    bool builds = false;
    Defence defence;
    /// The highest level of missile that the enemy fires, or can fire; 0 for none.
    int highestThreat = 0;
    /// What more the base can buy: the shop's rows and the money on hand.
    const ShopRows& rows;
    Decimal balance;
    /// Radars that may stand at once; 0 for no limit.
    int mostRadars = 0;
    /// A line on rounds that a gap in the cover gives way to, since without those rounds no layout holds;
    /// none where the battle asks for rounds after the gaps.
    std::optional<AdviceLine> unstocked;
    /// Where units may be placed, and whose they are.
    Span strip;
    std::optional<BattleSide> side;
    /// The upgrades that a unit placed there gets; null for the player's.
    const SystemData* profile = nullptr;
    /// The search for a mend of the whole verdict of the base as it stands, followed for a picture; null
    /// while that verdict is not whole.
    std::function<const MendSearch*(const MendAsk&)> mend;
};

/// One battle's texts for the gaps that `BaseGap` tells. A placed unit stays where it is, so a gap in the
/// cover is mended by another unit, which the line names with its spot; a `stuck` line says what to do when
/// nothing that can be placed clears a unit.
struct GapKeys {
    /// The base is being judged: nothing is told of its cover until it is.
    std::string_view judging;
    std::string_view building;
    std::string_view battery;
    /// Missiles come of a level that no standing battery can stop: the level, and the price of a battery that
    /// can; or, when it is locked, of its unlocking.
    std::string_view outranked;
    std::string_view outrankedLocked;
    /// Some unit would fall to missiles that no battery can stop: the price of another battery.
    std::string_view outOfReach;
    std::string_view outOfReachStuck;
    /// No radar stands, so no missile is seen.
    std::string_view radar;
    std::string_view radarStuck;
    /// Some unit would fall to missiles that the radar sees too late: the price of another radar.
    std::string_view seenLate;
    std::string_view seenLateStuck;
    /// Some unit would fall to missiles closer together than the batteries that answer them reload: the price
    /// of another battery to share the salvo.
    std::string_view salvo;
    std::string_view salvoStuck;
};

/// The first gap of a base: no building, no battery, missiles above every battery, no radar (nothing is seen
/// without one), a unit out of reach, a unit seen too late, a unit that falls to a salvo. A unit out of reach
/// or seen too late gives way to `unstocked`. A line that speaks of cover marks every unit that would fall,
/// whatever the cause, and offers the mend that the search found, with its price, or what it would cost.
/// `judge` is asked only once a building and a battery stand, and gives no verdict while the base as it
/// stands is being judged and nothing is yet found to fall.
std::optional<AdviceLine> BaseGap(const BaseFacts& base, const std::function<const Verdict*()>& judge,
                                  const GapKeys& keys);

}  // namespace skarnwall
