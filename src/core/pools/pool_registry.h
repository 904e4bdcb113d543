// One pool for each kind, with the set-up of what is handed out and the reset of what comes back.
#pragma once

#include <string_view>
#include <vector>

#include "core/pools/backdrop_panel.h"
#include "core/pools/pool.h"
#include "core/pools/pooled_units.h"

namespace skarnwall {

/// A getter places an object, sets it up and activates it. Where it takes a profile `sys`, null is the
/// player's.
class PoolRegistry {
public:
    /// Idle objects stay in `homeScene`, which is never unloaded.
    PoolRegistry(PoolTemplates templates, Scene& homeScene);
    virtual ~PoolRegistry() = default;

    GameObject& GetAttackMissilePVE(Vec2 initPossition, std::string_view layer);
    GameObject& GetDefenseEffect(Vec2 pos);
    GameObject& GetBlast(int level, BlastType type, Vec2 pos, int dame);
    GameObject& GetRadar(Vec2 pos, const SystemData* sys = nullptr);
    GameObject& GetRadarPreview(Vec2 pos, const SystemData* sys = nullptr);
    GameObject& GetAntiAir(int level, Vec2 pos, const SystemData* sys = nullptr);
    GameObject& GetantiTank(Vec2 pos);
    GameObject& GetBuilding(int level, Vec2 pos, OptionalSide side = {});

    /// Returns an object of any kind to its own pool; one that is already idle is left alone.
    /// `ignoreInUse` leaves it on the in-use list, for a caller who is walking that list.
    void Release(GameObject& obj, bool ignoreInUse = false);
    /// Takes back every battle object that is still out.
    void Reset();

    /// The backdrop panel, laid out afresh under `parent` for a field of `rate` screens' width.
    GameObject& GetbgPanel(GameObject& parent, float rate = 1) { return backdrop.Show(parent, rate); }
    void ReturnbgPanel() { backdrop.Hide(); }

    void UpdateAttributeRadar(GameObject& obj, bool preview, const SystemData* sys = nullptr) const;
    void UpdateAttributeAntiAir(GameObject& obj, const SystemData* sys = nullptr) const;
    void UpdateAttributeAntiTank(GameObject& obj) const;
    static void InitBuilding(GameObject& obj, OptionalSide side);
    static void ResetBuilding(GameObject& obj);

    /// For the boot: adds one idle object to a pool, and makes the backdrop panel.
    void AddIdleCopy(PoolKind kind);
    void MakeBackdrop() { backdrop.Make(); }

    const Pool& pool(PoolKind kind) const { return pools[static_cast<size_t>(kind)]; }
    /// The kind's stand-in, which no battle ever sees: fire control asks of it what it would do.
    GameObject& Spare(PoolKind kind) { return poolOf(kind).Spare(); }

protected:
    /// For the kinds that need no set-up.
    GameObject& Take(PoolKind kind, Vec2 pos);
    GameObject& TakeWidget(PoolKind kind, Vec2 pos, GameObject& parent);
    /// Throws when the object is of another kind.
    void Release(PoolKind kind, GameObject& obj, bool ignoreInUse);
    /// Returns how many came back.
    int ReleaseAll(PoolKind kind);

private:
    virtual const SystemData& playerProfile() const = 0;

    Pool& poolOf(PoolKind kind) { return pools[static_cast<size_t>(kind)]; }
    /// `setUp` sees the object in its place, before it is activated.
    template <typename SetUp>
    GameObject& Take(PoolKind kind, Vec2 pos, SetUp setUp);
    void ResetReturned(PoolKind kind, GameObject& obj) const;

    Scene& home;
    std::vector<Pool> pools;
    BackdropPanel backdrop;
};

}  // namespace skarnwall
