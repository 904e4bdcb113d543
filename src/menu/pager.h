// Strips of pages that are turned by a swipe or by arrows: one for the upgrades, one for the guide.
#pragma once

#include "platform/scene/singleton.h"
#include "platform/signal.h"
#include "platform/timing/easing.h"
#include "platform/ui/event_system.h"

namespace skarnwall {

class Pager : public DragHandler {
public:
    /// `step` is the offset from one page to the next.
    Pager(GameObject& strip, Vec2 step, int pages)
        : maxPage(pages), levelPagesRect(strip), pageStep(step), targetPos(strip.localPosition) {}

    const int maxPage;
    /// For what shows the page's number, such as dots and arrows.
    Signal<int> onPageChanged;

    /// From 1.
    int currentPage() const { return page; }

    void Next() { Turn(+1); }
    void Prev() { Turn(-1); }
    /// Slides the strip to where the present page rests.
    void MovePage();
    void OnEndDrag(const PointerEvent& event) override;

protected:
    ~Pager() = default;

private:
    static constexpr float kTweenTime = 0.3f;
    static constexpr Ease kTweenType = Ease::OutCubic;
    /// In screen pixels.
    static constexpr float kDragThreshould = 30;

    virtual void ShowPage(int number) = 0;
    void Turn(int by);

    GameObject& levelPagesRect;
    Vec2 pageStep;
    Vec2 targetPos;
    int page = 1;
};

class SwipeControl final : public Singleton<SwipeControl>, public Pager {
public:
    using Pager::Pager;

private:
    void ShowPage(int number) override;
};

class SwipeGuideControl final : public Singleton<SwipeGuideControl>, public Pager {
public:
    using Pager::Pager;

    void Start() override { ShowPage(currentPage()); }

private:
    void ShowPage(int number) override;
};

}  // namespace skarnwall
