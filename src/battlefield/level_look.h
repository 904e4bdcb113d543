// Lets one pooled object look like the level that it is used for.
#pragma once

#include "platform/scene/game_object.h"

namespace skarnwall {

class LevelLook : public Component {
public:
    explicit LevelLook(std::function<void(int level)> dress) : show(std::move(dress)) {}

    /// Does nothing for an object without a look, or for a level that does not exist.
    static void Show(const GameObject& object, int level);

private:
    std::function<void(int)> show;
};

}  // namespace skarnwall
