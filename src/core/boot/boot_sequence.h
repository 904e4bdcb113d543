// From the first frame to the menu: the download prompt, the music, the pools and the background pictures.
#pragma once

#include <string>

#include "core/boot/loading_screen.h"

namespace skarnwall {

class PlayControler;

class BootSequence : public Component {
public:
    /// The objects of the boot scene that go away once the menu is there.
    static constexpr const char* kCameraName = "PreloadCamera";
    static constexpr const char* kCanvasName = "PreloadUI";

    BootSequence(PlayControler& gameRoot, LoadingScreen& loadingScreen)
        : controller(gameRoot), screen(&loadingScreen) {}

    /// Runs the load; without `loadAll` it takes the pools as filled.
    void ReloadData(bool loadAll = true) { StartSequence(StartLoad(loadAll)); }

    void Start() override { StartSequence(InitLoad()); }

private:
    /// Loads at once if the content is cached, and otherwise asks first.
    Sequence InitLoad();
    Sequence StartLoad(bool loadAll);
    Sequence LoadMusic();
    Sequence FillPools();
    Sequence LoadBackgrounds();
    Sequence EnterMenu();
    Sequence OnErrorLoad(std::string err, bool loadAll);
    /// Opens an alert whose button runs the load.
    Sequence OfferLoad(const char* titleKey, std::string text, const char* buttonKey, bool loadAll);

    bool contentComplete() const;
    void CountLoaded(int units);

    PlayControler& controller;
    Handle<LoadingScreen> screen;
    /// The bar's total and how much of it is done, in units of one pooled object.
    int maxPoolCount = 0;
    int loadedCount = 0;
    /// What the present load could not get; empty while all is well.
    std::string failure;
};

}  // namespace skarnwall
