// Tells the clients of a full session which sides are taken.
#pragma once

#include "platform/scene/game_object.h"

namespace skarnwall {

class GameNetworkManager : public Component {
public:
    /// On the server, with exactly two clients. Their duels start from the search screen, so no receiver acts
    /// on the announcement.
    void TryStartGame();
};

}  // namespace skarnwall
