// The labels of the level preview: who attacks, what the level pays, and how the player fared in it.
#pragma once

#include "core/records/campaign_data.h"
#include "core/records/result_data.h"
#include "platform/ui/label.h"

namespace skarnwall {

/// One kind of attacker. Its card fades when the level sends none.
struct AttackerCard {
    CanvasGroup* card = nullptr;
    Label* count = nullptr;
    Label* destroyCount = nullptr;

    void Show(int sent, int destroyed) const;
};

struct LevelPreview {
    Label* title = nullptr;
    Label* imcomeRate = nullptr;
    ByLevel<AttackerCard> missile;
    AttackerCard plan;
    AttackerCard tank;
    AttackerCard rocketArtillery;
    Label* rsTitle = nullptr;
    Label* rsIncome = nullptr;
    Label* rsDefenseBudget = nullptr;
    Label* rsDamage = nullptr;
    Label* reward = nullptr;
    /// Holds the `rs` labels; `noResult` stands in for it.
    GameObject* result = nullptr;
    GameObject* noResult = nullptr;
    Color winColor;
    Color lossColor;

    /// `stored` is null for a level that was never finished.
    void Show(const LevelData& level, const ResultLevel* stored, int rubies) const;
};

}  // namespace skarnwall
