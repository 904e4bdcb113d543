/*
 * Turns pages and keeps the strip in step. `Turn` updates the page and its resting place together
 * before the slide starts.
 */
#include "menu/pager.h"

#include "menu/main_menu.h"
#include "platform/engine.h"

namespace skarnwall {

void Pager::Turn(int by) {
    if (page + by < 1 || page + by > maxPage) return;
    page += by;
    // Counted from the last target, not the strip's position, so turning during a slide still
    // lands on a page.
    targetPos -= pageStep * static_cast<float>(by);
    ShowPage(page);
    onPageChanged.Emit(page);
    MovePage();
}

void Pager::MovePage() {
    levelPagesRect.engine().tweens.MoveLocal(levelPagesRect, targetPos, kTweenTime).SetEase(kTweenType);
}

void Pager::OnEndDrag(const PointerEvent& event) {
    const float dx = event.position.x - event.pressPosition.x;
    if (std::abs(dx) <= kDragThreshould) {
        MovePage();
    } else if (dx > 0) {
        // Dragging right brings back the previous page.
        Prev();
    } else {
        Next();
    }
}

void SwipeControl::ShowPage(int number) {
    MainMenu::Instance()->OnDefenseItem(number);
}

void SwipeGuideControl::ShowPage(int number) {
    MainMenu::Instance()->OnGuideItem(number);
}

}  // namespace skarnwall
