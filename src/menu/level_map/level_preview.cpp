/*
 * Turns a level's script and the player's stored result into label texts. The attacks in the steps
 * are counted by kind, and each count is paired on a card with the number destroyed in the stored
 * result.
 */
#include "menu/level_map/level_preview.h"

#include <optional>

#include "platform/scene/game_object.h"

namespace skarnwall {
namespace {

constexpr float kAbsentAlpha = 0.3f;

/// With a `mach`, only the attacks of that level.
int CountAttacks(const LevelData& level, AttackerTag tag, std::optional<int> mach = {}) {
    int count = 0;
    for (const Step& step : level.steps) {
        for (const Attack& attack : step.attacks)
            count += attack.tag == tag && (!mach || attack.mach == mach);
    }
    return count;
}

}  // namespace

void AttackerCard::Show(int sent, int destroyed) const {
    count->SetText(std::to_string(sent));
    destroyCount->SetText(std::to_string(destroyed));
    card->alpha = sent > 0 ? 1 : kAbsentAlpha;
}

void LevelPreview::Show(const LevelData& level, const ResultLevel* stored, int rubies) const {
    title->SetKey(level.name);
    imcomeRate->SetText((level.init.incomeRate * 100).text() + "%");
    reward->SetText(std::to_string(rubies));

    // A level without a result gets a default tally, so the code below needs no null checks. Its
    // `rs` labels are still written, but `result` is hidden.
    const ResultLevel tally = stored ? *stored : ResultLevel{};
    // Missile levels count from 1, here and in both lookups.
    for (int mach = 1; mach <= kMissileLevels; ++mach) {
        missile(mach).Show(CountAttacks(level, AttackerTag::Rocket, mach), tally.missileDestroyCount(mach));
    }
    tank.Show(CountAttacks(level, AttackerTag::Tank), tally.tankDestroyCount);
    rocketArtillery.Show(CountAttacks(level, AttackerTag::RocketArtillery),
                         tally.rocketArtilleryDestroyCount);
    // No level can send planes, but a save may count some.
    plan.Show(0, tally.planDestroyCount);
    // Set both ways, because the same card serves each level that is previewed.
    plan.card->object().SetActive(tally.planDestroyCount > 0);

    result->SetActive(stored != nullptr);
    noResult->SetActive(stored == nullptr);
    rsTitle->SetKey(tally.isWin ? "win" : "loss");
    rsTitle->color = tally.isWin ? winColor : lossColor;
    rsIncome->SetText(tally.income.text() + "m");
    rsDefenseBudget->SetText(tally.defenseBudget.text() + "m");
    rsDamage->SetText(tally.damage.text() + "m");
}

}  // namespace skarnwall
