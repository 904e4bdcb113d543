/*
 * Runs the coroutines that lead from the first frame to the menu scene: a short wait, a prompt if
 * the content is not cached, then the music, the pools, the background pictures and the change of
 * scene. The loading steps leave their error text in `failure`, which StartLoad checks after the
 * music and after the pictures. A text there ends the run and opens an alert whose button starts a
 * new run. From the pools on, the bar counts units of one pooled object, so StartLoad sets the
 * total before it calls CountLoaded.
 */
#include "core/boot/boot_sequence.h"

#include "core/alert_controler.h"
#include "core/localization_manager.h"
#include "core/play_controler.h"
#include "core/scene_names.h"
#include "platform/drawing/camera.h"
#include "platform/engine.h"
#include "platform/ui/canvas.h"

namespace skarnwall {
namespace {

constexpr float kSecondsBeforeLoad = 1;
/// The weight of a picture on the bar. As much is set aside for each map's picture, though none is loaded.
constexpr int kUnitsPerPicture = 5;

int PooledObjectCount() {
    int count = 0;
    for (const PoolSize& entry : PoolSizes()) count += entry.size;
    return count;
}

/// Replaces every `part` of `text` by `shown`.
void ReplaceAll(std::string& text, std::string_view part, std::string_view shown) {
    // An empty text is found at every position, so the loop below would never end.
    if (part.empty()) return;
    // The search goes on behind the inserted text, so a `shown` that contains `part` is not
    // replaced again.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + shown.size())) {
        text.replace(at, part.size(), shown);
    }
}

/// While it lives, frames run as fast as they can.
class Unpaced {
public:
    explicit Unpaced(Clock& engineClock) : clock(engineClock) { clock.unpaced = true; }
    // Sets false rather than the earlier value, so the lifetimes of two of these must not overlap.
    ~Unpaced() { clock.unpaced = false; }
    Unpaced(const Unpaced&) = delete;
    Unpaced& operator=(const Unpaced&) = delete;

private:
    Clock& clock;
};

}  // namespace

Sequence BootSequence::InitLoad() {
    co_await Seconds(kSecondsBeforeLoad);
    if (contentComplete()) {
        co_await StartLoad(true);
    } else {
        co_await OfferLoad("init_load_title", LocalizationManager::Instance()->GetText("init_load_content"),
                           "download", true);
    }
}

Sequence BootSequence::StartLoad(bool loadAll) {
    using enum LoadingScreen::Caption;
    const bool complete = contentComplete();
    screen->ShowCaption(complete ? NothingToDownload : Data);
    co_await LoadMusic();
    if (!failure.empty()) {
        co_await OnErrorLoad(failure, loadAll);
        co_return;
    }

    screen->ShowCaption(complete ? NothingToDownload : Images);
    const int pictures = static_cast<int>(controller.mapData.maps.size()) + PlayControler::kBackgroundCount;
    // With 200 pooled objects, 3 maps and 5 backgrounds the total is 200 + 5 * 8 = 240. The
    // backgrounds then end the run at 225, shown as 93%.
    maxPoolCount = PooledObjectCount() + kUnitsPerPicture * pictures;
    loadedCount = 0;
    CountLoaded(loadAll ? 0 : PooledObjectCount());
    if (loadAll) co_await FillPools();

    co_await LoadBackgrounds();
    if (!failure.empty()) {
        // The pools are full by now, and filling them again would add every copy a second time, so
        // the retry goes without them.
        co_await OnErrorLoad(failure, false);
        co_return;
    }
    co_await EnterMenu();
}

Sequence BootSequence::LoadMusic() {
    return controller.content.LoadSingleAudio(
        kMusicPath,
        [this](std::shared_ptr<AudioClip> clip, const std::string& error) {
            if (clip) controller.musicClip = std::move(clip);
            // The error is empty on success, which also clears what a failed earlier run left
            // behind. LoadBackgrounds would otherwise stop before its first picture.
            failure = error;
        },
        [this](float fraction) { screen->UpdateProgress(static_cast<int>(fraction * 100)); });
}

Sequence BootSequence::FillPools() {
    const Unpaced unpaced(engine().clock);
    int batch = 0;
    for (const PoolSize& entry : PoolSizes()) {
        for (int copy = 0; copy < entry.size; ++copy) {
            controller.AddIdleCopy(entry.kind);
            co_await NextFrame();
        }
        batch += entry.size;
        // Entries of 10 and 20 objects, of which the second ends a batch, move the bar once by 30;
        // the exchange starts the next batch at 0.
        if (entry.endsBatch) CountLoaded(std::exchange(batch, 0));
    }
    controller.MakeBackdrop();
}

Sequence BootSequence::LoadBackgrounds() {
    for (int number = 1; number <= PlayControler::kBackgroundCount && failure.empty(); ++number) {
        const std::string path = BackgroundPath(number);
        // Captures the loop's locals by reference, which holds because the download is awaited
        // within the same iteration.
        const auto store = [&](const Sprite* sprite, const std::string& error) {
            failure = error;
            if (!sprite) return;
            controller.SaveSpriteBackground(controller.content.serverUrl() + path, sprite);
            CountLoaded(kUnitsPerPicture);
        };
        if (controller.GetSpriteBackground(number)) {
            // From before a retry. Decoding it again would only take up memory.
            CountLoaded(kUnitsPerPicture);
        } else {
            co_await controller.content.LoadSingleImage(path, store);
        }
    }
}

Sequence BootSequence::EnterMenu() {
    World& world = engine().world;
    world.LoadScene(kMenuScene);
    while (!world.isLoaded(kMenuScene)) co_await NextFrame();
    // Runs only once the menu scene has loaded. An object that has the name but not the component
    // is left alone.
    if (GameObject* camera = world.find(kCameraName); camera && camera->Find<Camera>()) camera->Destroy();
    if (GameObject* canvas = world.find(kCanvasName); canvas && canvas->Find<Canvas>()) canvas->Destroy();
}

// Takes a copy of the text, so that `failure` stays as it was. A picture's error then reads
// ".../images/vardelbg3.jpg".
Sequence BootSequence::OnErrorLoad(std::string err, bool loadAll) {
    // The player need not see where the content lives.
    ReplaceAll(err, controller.content.serverUrl(), "...");
    return OfferLoad("error_loading", std::move(err), "reload", loadAll);
}

// Ends when the alert is open, without waiting for the button, which starts a sequence of its own.
// The two keys are read after a wait of any length, so they must point to texts that last, such as
// literals.
Sequence BootSequence::OfferLoad(const char* titleKey, std::string text, const char* buttonKey,
                                 bool loadAll) {
    AlertControler& alert = *AlertControler::Instance();
    // The player may still be reading about a damaged save.
    while (alert.shown()) co_await NextFrame();
    const LocalizationManager& texts = *LocalizationManager::Instance();
    alert.Init(
        texts.GetText(titleKey), text, [this, loadAll] { ReloadData(loadAll); }, texts.GetText(buttonKey));
}

// Asks for the last background only, as it is the last file that a run fetches. This decides just
// the prompt and the captions: Fetch still downloads an earlier file that is absent.
bool BootSequence::contentComplete() const {
    return controller.content.isCached(BackgroundPath(PlayControler::kBackgroundCount));
}

void BootSequence::CountLoaded(int units) {
    loadedCount += units;
    // Divides by the total, so StartLoad must have set it. Fractions are dropped.
    screen->UpdateProgress(loadedCount * 100 / maxPoolCount);
}

}  // namespace skarnwall
