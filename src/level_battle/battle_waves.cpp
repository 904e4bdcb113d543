// The wave cycle of `BattleManager`: build phase, launches, the end of a wave and its reward.
#include "battlefield/attackers/attack_missile.h"
#include "battlefield/attackers/vehicles.h"
#include "core/alert_controler.h"
#include "core/localization_manager.h"
#include "core/play_controler.h"
#include "level_battle/aim.h"
#include "level_battle/battle_manager.h"
#include "level_battle/hud/game_menu_control.h"
#include "platform/engine.h"
#include "platform/ui/label.h"

namespace skarnwall {
namespace {

constexpr Vec2 kVehicleOrigin{102, 0};
constexpr float kWavePauseSeconds = 1;

}  // namespace

// A null `current` asks for the first step. Any other is followed by number, not by place in the
// list, so a gap ends the level: after step 3 with no step 4 the result is null.
const Step* BattleManager::StepAfter(const Step* current) {
    const std::vector<Step>& steps = level().steps;
    const auto next = current ? std::ranges::find(steps, current->step + 1, &Step::step) : steps.begin();
    return next == steps.end() ? nullptr : &*next;
}

void BattleManager::NextStep() {
    const Step* next = StepAfter(step);
    // Pays for the wave just cleared, so it must come before `step` moves on. Entering the first
    // wave has no `step` and clearing the last has no `next`, so neither pays.
    if (step && next) Earn(step->point + incomePerStep);
    step = next;
    isAttack = false;
    stepAttackFinish = !step;
    step ? WaitingFire() : EndGame(true);
}

void BattleManager::WaitingFire() {
    wave->SetText(fmt::format("{} {}/{}", LocalizationManager::Instance()->GetText("wave"), step->step,
                              level().steps.size()));
    fireGift->SetText("+" + step->point.text());
    // Clearing the last wave wins the level and pays nothing, so it offers no reward.
    const bool last = !StepAfter(step);
    fireReward->SetActive(!last);
    lastWave->SetActive(last);
    ReloadActiveButton();
    GameMenuControl::Instance()->WaitingFire();
}

void BattleManager::Fire() {
    NotifyLesson();
    if (!step || isAttack || ended) return;
    // Only the first wave insists on a building, a radar and a battery; later ones start with
    // whatever still stands.
    if (step->step == 1 && (buildings.empty() || radars.empty() || antiAirs.empty())) {
        const LocalizationManager& texts = *LocalizationManager::Instance();
        AlertControler::Instance()->Init(texts.GetText("set_up_building"),
                                         texts.GetText("set_up_building_error"), {}, texts.GetText("ok"));
        return;
    }
    isAttack = true;
    GameMenuControl::Instance()->Fire();
    StartSequence(FireLoop());
}

// Keeps its place in `stepAttackLog` and `stepAttackLogTime`, not in locals, so a loop started
// afresh goes on with the same attack and the rest of its delay: with 1.2 of a delay of 3 logged,
// it waits 1.8 more.
Sequence BattleManager::FireLoop() {
    if (stepAttackFinish) co_return;
    const Clock& clock = engine().clock;
    const std::vector<Attack>& attacks = step->attacks;
    while (stepAttackLog < attacks.size()) {
        const Attack& attack = attacks[stepAttackLog];
        const std::int64_t start = clock.step();
        const float already = stepAttackLogTime;
        while ((stepAttackLogTime = already + clock.since(start)) < attack.delay) co_await NextFrame();
        stepAttackLogTime = 0;
        ++stepAttackLog;
        FireAttack(attack);
    }
    // With the log back at 0, only `stepAttackFinish` tells that all attacks have left;
    // `MissilesAhead` asks it before the log, or the whole wave would count as still ahead.
    stepAttackLog = 0;
    stepAttackFinish = true;
}

void BattleManager::FireAttack(const Attack& attack) {
    Random& random = engine().random;
    // A rate of 0.5 matches on a draw of 50 or less.
    const bool matching = attack.rate * 100 >= static_cast<float>(random.Range(0, 101));
    const float height = random.Range(attack.heightFrom, attack.heightTo);
    const float pace = random.Range(attack.speedFrom, attack.speedTo);
    const Vec2 aim = GetAttackPos(height, attack, matching);

    PlayControler& pools = *PlayControler::Instance();
    if (attack.tag == AttackerTag::Rocket) {
        GameObject& missile = pools.Get();
        missile.Get<AttackMissile>().Init(kMissileOrigin, aim, height, pace, attack.mach);
        SpawnEnemies(missile);
    } else if (attack.tag != AttackerTag::None) {
        GameObject& vehicle = attack.tag == AttackerTag::Tank ? pools.Gettank(kVehicleOrigin)
                                                              : pools.GetrocketArtillery(kVehicleOrigin);
        // For a vehicle the drawn height is how far it drives in: a draw of 30 stops it at x = 102
        // - 30 = 72.
        const Vec2 stop{kVehicleOrigin.x - height, 0};
        vehicle.Get<Vehicle>().Init(kVehicleOrigin, stop, pace, attack.rate, attack.reloadTime,
                                    attack.ammoCapacity);
        SpawnTargetEnemies(vehicle);
    }
}

Vec2 BattleManager::GetAttackPos(float maxHeight, const Attack& attack, bool matching) {
    return {MissileAimX(*this, engine().random, attack.targetTag, maxHeight, matching), 0};
}

Vec2 BattleManager::GetTankAttackRandomPos(bool matching) {
    return {VehicleAimX(*this, engine().random, matching), 0};
}

// Vehicles need not be destroyed, only have fired all they carry: one with 2 of 3 shots gone holds
// the wave open. With no vehicles this is true.
bool BattleManager::CheckTargetEneniesAmmoCapacity() const {
    return std::ranges::all_of(targetEnemies, [](const GameObject* enemy) {
        const auto& vehicle = enemy->Get<Vehicle>();
        return vehicle.fired >= vehicle.ammoCapacity;
    });
}

// A pause between launches can leave the field empty, so `stepAttackFinish` must hold too.
void BattleManager::OnEnemyRemoved() {
    const bool cleared = isAttack && stepAttackFinish && enemies.empty() && CheckTargetEneniesAmmoCapacity();
    if (cleared && !waitingNextStep && !ended) StartSequence(WaitingNextStep());
}

Sequence BattleManager::WaitingNextStep() {
    // Stays set through the pause, since a further removal would otherwise start another wait, and
    // each wait calls `NextStep`, which would skip a wave.
    waitingNextStep = true;
    co_await Seconds(kWavePauseSeconds);
    waitingNextStep = false;
    NextStep();
}

}  // namespace skarnwall
