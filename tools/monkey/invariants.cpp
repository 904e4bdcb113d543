/*
 * Reads the state of a running game and puts the first broken rule into words. Each helper returns
 * an empty string when its rule holds, so an empty result is what lets the next check run.
 * `FirstFault` looks at the placed objects first, then at the object pools, then at the stocks of
 * the level or duel that is on.
 */
#include "monkey/invariants.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

#include "core/play_controler.h"
#include "duel/battle_controller.h"
#include "level_battle/battle_manager.h"

namespace skarnwall::invariants {
namespace {

/// An object is idle in its queue, or handed out, never both and never twice.
std::string PoolFault(const PlayControler& pools) {
    for (size_t index = 0; index < kPoolKindCount; ++index) {
        const Pool& pool = pools.pool(static_cast<PoolKind>(index));
        std::set<const GameObject*> idle;
        for (const GameObject* object : pool.queue()) {
            // `insert` tells through `second` whether the object was new; false means that the
            // queue holds it twice.
            if (!idle.insert(object).second) return fmt::format("pool {}: an object is queued twice", index);
            if (object->activeSelf())
                return fmt::format("pool {}: {} is queued but active", index, object->name);
        }
        // Compared with `idle`, which must be complete by now, so the queue is walked before the
        // handles.
        std::set<const GameObject*> inUse;
        for (const Handle<GameObject>& handle : pool.inUse()) {
            const GameObject* object = handle.get();
            // A handle that no longer leads to an object is passed over and is no fault.
            if (!object) continue;
            if (!inUse.insert(object).second) return fmt::format("pool {}: an object is listed twice", index);
            if (idle.contains(object))
                return fmt::format("pool {}: {} is both queued and in use", index, object->name);
        }
    }
    return {};
}

// Zero is a valid stock; only a value below it is a fault. Missile levels count from 1 up to and
// including `kMissileLevels`. `side` just names the owner in the message.
std::string StockFault(const ShopRows& rows, std::string_view side) {
    const auto negative = [](const AntiAirMissileInfo& row) { return row.count < 0 || row.readyCount < 0; };
    for (int level = 1; level <= kMissileLevels; ++level) {
        if (negative(rows.antiAirMissile(level)) || rows.antiAir(level).count < 0)
            return fmt::format("{}: a negative stock at level {}", side, level);
        if (negative(rows.attackMissile(level))) return fmt::format("{}: a negative attack stock", side);
    }
    if (negative(rows.antiTankMissile) || rows.radar.count < 0 || rows.antiTank.count < 0)
        return fmt::format("{}: a negative stock", side);
    return {};
}

std::string BattleFault() {
    // A level is looked for first, and when there is one the duel is not examined.
    if (const BattleManager* level = BattleManager::Instance()) return StockFault(level->rows, "the level");
    BattleController* duel = BattleController::Instance();
    // No battle at all, or a duel without a bot, counts as no fault.
    if (!duel || !duel->bot) return {};
    for (const BattleSide side : {BattleSide::Left, BattleSide::Right}) {
        const PlayerState& state = duel->GetPlayer(side);
        // A player's state is accepted as shop rows, so both sides of a duel are held to the same
        // rules as a level.
        if (std::string fault = StockFault(state, side == BattleSide::Left ? "the left" : "the right");
            !fault.empty())
            return fault;
    }
    return {};
}

// Goes down the tree depth first and stops at the first fault. An inactive object returns before
// its children are reached, so its whole branch is left out.
std::string PlaceFault(const GameObject& object) {
    if (!object.activeSelf()) return {};
    const Vec2 at = object.localPosition;
    const Vec2 scale = object.localScale;
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(scale.x) || !std::isfinite(scale.y))
        return fmt::format("{} stands at ({}, {})", object.name, at.x, at.y);
    for (const auto& child : object.children()) {
        if (std::string fault = PlaceFault(*child); !fault.empty()) return fault;
    }
    return {};
}

}  // namespace

std::string FirstFault(Engine& engine) {
    std::string fault;
    // The callback has no way to end the walk, so once a fault is found the remaining roots are
    // skipped by the test and the first fault is kept.
    engine.world.ForEachRoot([&fault](GameObject& root) {
        if (fault.empty()) fault = PlaceFault(root);
    });
    if (!fault.empty()) return "not a finite number: " + fault;
    // Without a pool owner `fault` stays empty and the stocks are checked next.
    if (const PlayControler* pools = PlayControler::Instance()) fault = PoolFault(*pools);
    return fault.empty() ? BattleFault() : fault;
}

}  // namespace skarnwall::invariants
