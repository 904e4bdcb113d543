// The face of a pooled level button.
#pragma once

#include "core/records/campaign_data.h"
#include "platform/ui/label.h"

namespace skarnwall {

/// On the button's root, beside its `Button`.
class LevelButton : public Component {
public:
    enum class State { Locked, Open, Won };

    Label* name = nullptr;
    Label* number = nullptr;
    /// One is shown for each state.
    GameObject* lockedLook = nullptr;
    GameObject* openLook = nullptr;
    GameObject* wonLook = nullptr;

    void Show(const LevelData& level, State state, bool marked);
};

}  // namespace skarnwall
