// Runs the campaign level that the menu has chosen, from set-up to result. Its waves are in battle_waves.cpp.
#pragma once

#include <optional>

#include "core/records/campaign_data.h"
#include "level_battle/advice/mend_search.h"
#include "level_battle/base/base_manager.h"
#include "level_battle/fire_control/cover.h"
#include "platform/scene/singleton.h"

namespace skarnwall {

class BattleManager : public Singleton<BattleManager, BaseManager>, public LevelBattle {
public:
    /// A missile's curve begins far outside the view, so that it comes in already high.
    static constexpr Vec2 kMissileOrigin{150, 0};

    // Set by the scene.
    Label* levelName = nullptr;
    Label* wave = nullptr;
    /// The reward of the present wave.
    Label* fireGift = nullptr;
    /// That reward with its caption, and what stands in their place on the last wave, which pays nothing.
    GameObject* fireReward = nullptr;
    GameObject* lastWave = nullptr;

    /// The present wave; null before the first and after the last.
    const Step* step = nullptr;
    /// This attempt has its result. No wave and no other result follows until a restart.
    bool ended = false;
    /// What the result paid.
    int rubiesWon = 0;

    void Start() override;

    void InitGame();
    void PauseGame();
    void PlayGame();
    void EndGame(bool win) { StartSequence(WaitingEndGame(win)); }
    /// Clears the battle in place; `RestartGame` then opens its first wave.
    void Reset();
    void RestartGame() { NextStep(); }

    // Waves

    /// Pays the wave that was cleared and opens the build phase of the next, or wins the level.
    void NextStep();
    /// Starts the attack, unless this is the first wave and the base lacks something.
    void Fire();
    void FireAttack(const Attack& attack);
    Vec2 GetAttackPos(float maxHeight, const Attack& attack, bool matching);
    Vec2 GetTankAttackRandomPos(bool matching) override;
    /// Every vehicle on the field has fired its whole load.
    bool CheckTargetEneniesAmmoCapacity() const;

    void MatchWeaponsToMissiles(AttackMissile& attack) override;
    /// Flown on the base as it stands now, so that a radar that has fallen since sees nothing.
    Breach WhyUnsighted(const AttackMissile& attack) override;
    /// How the missiles got through that cost the most buildings; of equals, the last.
    Breach CostliestBreach() const;

    // Readiness (battle_readiness.cpp)

    /// The missiles of the present wave, over their ranges of apex and speed and the aims that they draw.
    std::vector<Threat> ComingThreats() const;
    /// Those threats, and when the wave launches its missiles.
    Wave ComingWave() const;
    /// Which units the present wave's missiles would destroy, judged to the end.
    const Verdict& BaseCover();
    /// The same, judged on for a picture's share of work; no verdict until it is finished.
    CoverWatch& FollowCover();
    /// Searches on, for a picture's share, for a mend of the base as last judged.
    const MendSearch& FollowMend(const MendAsk& ask);
    /// As the line reads them before a picture: the judgement and the search as far as they have come, for
    /// the base as it stands, and followed on after the picture.
    const CoverWatch& WatchCover();
    const MendSearch& WatchMend(const MendAsk& ask);
    /// Judges on, and searches on, for what the line read before the picture, while it is put on the screen.
    void AfterDraw() override;
    const CoverWatch& coverWatch() const { return cover; }
    /// How a judgement of the base asks fire control.
    FireControlProbe CoverProbe();
    /// By level, the missiles of the present wave that no battery has answered yet, launched or not.
    ByLevel<int> MissilesAhead() const;
    /// By level, the interceptors that a standing battery of that level can fire.
    ByLevel<int> RoundsAtHand() const;

    // For debug controls; nothing in the game calls these.

    void StartPlayGame();
    /// Much money, and on to the fifth wave from the end.
    void MockTest();
    /// One slow missile after another.
    Sequence MockTestFireLoop();
    Sequence DelayHiddenDeactivate(float delaySeconds);

private:
    static const MapData& map();
    static const LevelData& level();

    void DetectedGameOver() override;
    void OnEnemyRemoved() override;

    void WaitingFire();
    Sequence FireLoop();
    Sequence WaitingNextStep();
    Sequence WaitingEndGame(bool win);
    /// The wave numbered one higher, or the first when there is none yet; null when none follows.
    static const Step* StepAfter(const Step* current);

    /// Why fire control found no battery for the missile that a ring showed it, as it will be told should the
    /// missile strike.
    Breach WhyUnanswered(const AttackMissile& attack);

    CoverWatch cover;
    MendSearch mends;
    /// What the line read before the picture, to follow after it.
    bool coverWatched = false;
    std::optional<MendAsk> mendAsked;
    /// The pause between a cleared wave and the next is running.
    bool waitingNextStep = false;
    /// Every attack of the wave has been launched.
    bool stepAttackFinish = false;
    /// The next attack to launch and the seconds waited for it, so that a stopped launch loop can go on.
    size_t stepAttackLog = 0;
    float stepAttackLogTime = 0;
};

}  // namespace skarnwall
