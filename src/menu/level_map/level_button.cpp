/*
 * Sets the whole face of a pooled level button on each call, so no look from its previous level
 * remains.
 */
#include "menu/level_map/level_button.h"

#include "core/pools/pooled_units.h"
#include "platform/ui/button.h"

namespace skarnwall {

void LevelButton::Show(const LevelData& level, State state, bool marked) {
    const bool locked = state == State::Locked;
    name->SetKey(level.name);
    number->SetText(locked ? "" : std::to_string(level.levelIndex + 1));
    lockedLook->SetActive(locked);
    openLook->SetActive(state == State::Open);
    wonLook->SetActive(state == State::Won);
    // The marks must stay the root's first children, as they are found by index.
    for (int mark = 0; mark < pooled_child::kLevelMarks; ++mark) object().child(mark).SetActive(marked);
    object().Get<Button>().interactable = !locked;
}

}  // namespace skarnwall
