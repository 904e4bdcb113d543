// Opens a duel: chooses the player's side, sets camera and backdrop, and hands over to the controller.
#pragma once

#include <string>

#include "core/records/system_data.h"
#include "platform/scene/singleton.h"

namespace skarnwall {

class BattleEntry : public Singleton<BattleEntry> {
public:
    /// The backdrop panel hangs under it.
    GameObject* backgroundCanvasTF = nullptr;
    /// The curtain that uncovers the scene at its start, and the one that covers it on leaving.
    GameObject* hiddenAnimationClose = nullptr;
    GameObject* hiddenAnimationOpen = nullptr;

    BattleSide mySide = BattleSide::Left;

    void Start() override;

    void StartGame(std::string enemyName, const SystemData& enemy);
    void StartGameFromNetwork(BattleSide side);
    /// Opens the duel with the player on the given side.
    void StartGameAs(BattleSide side, std::string enemyName, const SystemData& enemy);
    /// The tutorial is written for the left side; otherwise the lot decides.
    BattleSide DecideMySide();
    void Quit();

private:
    Sequence DelayHiddenCloseDeactivate(float delaySeconds);
};

}  // namespace skarnwall
