/*
 * Fills the boot scene with the play controller, the loading screen and the services for language,
 * alerts, sound, analytics, shop and ads. BuildBootScene gathers the templates first and moves
 * them into the controller, which then goes by reference to the boot sequence and to analytics.
 * The loading screen and the alert are built as widgets, and the components that drive them are
 * given pointers or references to the parts they change. The remaining services take their part of
 * the platform from the scene's engine.
 */
#include "scenes/boot/boot_scene.h"

#include "core/alert_controler.h"
#include "core/audio_manager.h"
#include "core/boot/boot_sequence.h"
#include "core/localization_manager.h"
#include "core/play_controler.h"
#include "platform/drawing/camera.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "scenes/templates/templates.h"
#include "scenes/theme/controls.h"
#include "services/ads/ads_manager_direct.h"
#include "services/ads/mediation_rewarded_ad_manager.h"
#include "services/analytics/analytics_init.h"
#include "services/shop/iap_manager.h"

namespace skarnwall {
namespace {

constexpr int kClipsOfAKind = 4;
constexpr float kBarHeight = 26;
constexpr Vec2 kAlertSize{1000, 450};

// Builds the picture, the bar and the captions, and stores in the LoadingScreen the parts that
// change while loading. The caller passes the result on to the boot sequence.
LoadingScreen& AddLoadingScreen(Scene& scene) {
    // The camera and the canvas take their names from BootSequence, so both sides have to go on
    // using the same constants.
    scene.Add(BootSequence::kCameraName).Add<Camera>().background = theme::kInk;
    const Widget canvas = Widget::Screen(scene, BootSequence::kCanvasName, theme::kLoadingOrder);
    auto& screen = canvas.object()->Add<LoadingScreen>();
    canvas.Picture("pictures/title", Image::Mode::Cover).Solid();
    canvas.Picture("menu/logo").Size(900, 260).At(kTop, {0, -44});
    canvas.Wash({theme::kInk.withAlpha(0), theme::kInk.withAlpha(0.85f)}).Size(0, 260).At(kBottom);

    const Widget footer = canvas.Box().Size(LoadingScreen::kBarWidth, 96).At(kBottom, {0, 56});
    // A radius of 13 on a bar 26 high makes the ends half circles.
    const Widget track = footer.Panel(theme::kGlass.rounded(kBarHeight / 2)).Size(0, kBarHeight).At(kBottom);
    // A full-length fill behind a growing window keeps its round end at any progress.
    const Widget window = track.Box().Named("progress").Size(LoadingScreen::kBarWidth, 0).At(kLeft).Clip();
    window.Panel(theme::kPrimary.rounded(kBarHeight / 2)).Size(LoadingScreen::kBarWidth, 0).At(kLeft);
    // This is the clipping window, not the fill. Narrowed to half of kBarWidth, it shows the left
    // half of a fill that keeps its own length.
    screen.progress = window.rect();
    screen.progressText = footer.Text("", theme::kHeading.in(theme::kTeal))
                              .Named("progressText")
                              .Size(200, 0)
                              .At(kTopRight)
                              .Right()
                              .label();

    // The three captions lie in the same place and start hidden, so no more than one should be
    // shown at a time.
    const auto addCaption = [&](const char* name, const char* key) {
        return footer.Caption(key, theme::kLabel)
            .Named(name)
            .Size(1500, 0)
            .At(kTopLeft, {0, -8})
            .Left()
            .Hidden()
            .object();
    };
    screen.loadDataText = addCaption("loadDataText", "loading_data");
    screen.loadImageText = addCaption("loadImageText", "loading_images");
    screen.loadnoDataText = addCaption("loadnoDataText", "loading_cached");
    screen.debugText =
        canvas.Text("", theme::kCaption).Named("debugText").At(kBottom, {0, theme::kGap}).label();
    // Comes last, when the bar and its text have been set, so that the screen starts from a
    // defined state.
    screen.UpdateProgress(0);
    return screen;
}

// The controller sits on the canvas and holds the labels for title, text and button, so one dialog
// serves for different messages.
void AddAlert(Scene& scene) {
    const Widget canvas = Widget::Screen(scene, "Alert", theme::kAlertOrder);
    const Dialog dialog = Dialog::Add(canvas, {}, kAlertSize).OpenOnTriggers("show", "hide");
    const Widget content = dialog.body.Text("", theme::kBody).Named("alertContent").Lines(4).Flex();
    const Widget button = dialog.body.TextButton("btnAlert", "ok", theme::kPrimary).Size(380, 0);
    auto& alert = canvas.object()->Add<AlertControler>(*dialog.title.Named("alertTitle").label(),
                                                       *content.label(), *button.label());
    // The button lies under the canvas that carries the controller, so the captured reference
    // lasts as long as the button does.
    button.OnClick([&alert] { alert.Hide(); });
}

/// The game plays on without a clip that is missing or broken.
std::vector<AudioManager::Clip> LoadClips(const Platform& platform, std::string_view kind) {
    std::vector<AudioManager::Clip> clips;
    for (int number = 1; number <= kClipsOfAKind; ++number) {
        // Files are numbered from 1: kind "gun" and number 2 give "sound/gun_2.wav" under the
        // asset folder.
        const std::string path =
            fmt::format("{}/sound/{}_{}.wav", platform.device.assetFolder(), kind, number);
        // A missing file and one that cannot be decoded both end as null here, and so take the
        // same path to the warning.
        if (auto clip = files::Exists(path) ? platform.audio.Decode(files::Read(path), Audio::Use::Effect)
                                            : nullptr) {
            clips.push_back(std::move(clip));
        } else {
            log::Warning("No sound in {}", path);
        }
    }
    // The list can be shorter than kClipsOfAKind, or empty, and an index does not tell the file
    // number: without gun_2, gun_3 is at index 1. Whoever picks a clip has to go by the size of
    // the list.
    return clips;
}

void AddAudio(Scene& scene) {
    auto& audio = scene.Add("AudioManager").Add<AudioManager>();
    audio.gunClips = LoadClips(scene.engine().platform, "gun");
    audio.explosionClips = LoadClips(scene.engine().platform, "explosion");
}

// Needs the controller to exist, since it connects to its signals. The handlers hold the analytics
// component by reference, and that same component is named as the receiver of each connection.
void AddAnalytics(Scene& scene, PlayControler& controller) {
    auto& analytics = scene.Add("AnalyticsInit").Add<AnalyticsInit>(scene.engine().platform.analytics);
    controller.onLevelComplete.Connect(analytics,
                                       [&analytics](int level) { analytics.LogLevelComplete(level, 0); });
    controller.onLevelFail.Connect(analytics, [&analytics](int level) { analytics.LogLevelFail(level); });
}

void AddShopServices(Scene& scene, const Settings& settings) {
    const Platform& platform = scene.engine().platform;
    scene.Add("IAPManager").Add<IAPManager>(platform.store, PackProductIds(settings));
    scene.Add("AdsManagerDirect").Add<AdsManagerDirect>(platform.directAds, settings);
    scene.Add("MediationRewardedAdManager").Add<MediationRewardedAdManager>(platform.adMediation, settings);
}

}  // namespace

void BuildBootScene(Scene& scene, const Settings& settings, JsonData campaign) {
    // Both sets of templates have to be defined before the controller is made, because the
    // collection is moved into it.
    PoolTemplates templates;
    DefineBattleTemplates(templates);
    DefineMenuTemplates(templates);

    // First, so that the profile is loaded before anything else starts.
    GameObject& root = scene.Add("PlayControler");
    // The campaign and the templates are moved from here, so nothing further down may read them.
    auto& controller = root.Add<PlayControler>(
        scene, std::move(campaign), std::move(templates),
        ContentLoader(scene.engine().platform, settings.contentUrl, settings.mirrorUrl));
    // The loading screen is an argument, so its camera and canvas are in the scene before the
    // BootSequence is constructed.
    root.Add<BootSequence>(controller, AddLoadingScreen(scene));

    scene.Add("LocalizationManager").Add<LocalizationManager>();
    AddAlert(scene);
    AddAudio(scene);
    AddAnalytics(scene, controller);
    AddShopServices(scene, settings);
}

}  // namespace skarnwall
