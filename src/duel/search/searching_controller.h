// The screen before a duel. It seems to look for an opponent, makes one up, shows it and starts the duel.
#pragma once

#include <string>

#include "core/records/system_data.h"
#include "duel/network/network_manager.h"
#include "platform/scene/game_object.h"
#include "platform/timing/tweens.h"

namespace skarnwall {

class Button;
class Label;

class SearchingController : public Component {
public:
    Label* YourPower = nullptr;
    /// The opponent's card, hidden until the reveal.
    GameObject* Enemy = nullptr;
    Label* EnemyPower = nullptr;
    Label* EnemyName = nullptr;
    Label* EnemyLoading = nullptr;
    Button* back = nullptr;

    SystemData enemy;
    std::string enemyName;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// Makes up `enemy` and `enemyName`.
    void RandomUser();
    /// Shows that opponent and starts the duel three seconds later. There is no way back from here.
    void Reveal();
    /// Stops the pulse of the waiting text.
    void Stop();

    // Meeting another machine (searching_controller_network.cpp)

    void StartHost() { OpenSession(NetworkRole::Host); }
    void StartServer() { OpenSession(NetworkRole::Server); }
    void StartClient() { OpenSession(NetworkRole::Client); }
    /// Cuts the search short, unless an opponent is on show already.
    void OnMatchFound();

private:
    void OpenSession(NetworkRole role);
    void OnClientConnected(ClientId clientId);
    void OnCall(const Message& call);

    Sequence Searching();
    Sequence WaitingBattle();

    TweenId tweenId = kNoTween;
};

}  // namespace skarnwall
