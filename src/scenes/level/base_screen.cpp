/*
 * Builds the widgets that both battle scenes share and stores pointers to them in the manager and
 * the HUD. BaseScreen::Add links those two to each other, creates toolbar, tray and purse, and
 * then fills the toolbar and the tray. The click handlers keep references to the manager and the
 * HUD, so both must live as long as the widgets.
 */
#include "scenes/level/base_screen.h"

#include "platform/engine.h"
#include "scenes/theme/controls.h"

namespace skarnwall {
namespace {

void AddTools(Widget toolbar, const Field& field, BaseManager& manager, ShopHud& hud) {
    const Engine& engine = manager.engine();
    const Widget light =
        toolbar.IconButton("btnBorderLight", "icons/range_on").OnClick([&] { manager.OnOffBorderLight(); });
    // Child 0 of an icon button is taken to be its picture, here and for the zoom button. A child
    // put ahead of it would hand over the wrong object.
    manager.btnBorderLight = Widget(light.object()->child(0)).Tint(theme::kTeal).image();
    manager.spriteLight = &engine.sprite("icons/range_on");
    manager.spriteUnLight = &engine.sprite("icons/range_off");

    // Copies the camera pointer, because the scene builders hold the Field as a local that is gone
    // by the time of a tap.
    const Widget zoom =
        toolbar.IconButton("zoom", "icons/zoom_in").OnClick([camera = field.camera] { camera->ZoomInOut(); });
    hud.zoom = Widget(zoom.object()->child(0)).image();
    hud.spritezoomIn = &engine.sprite("icons/zoom_in");
    hud.spritezoomOut = &engine.sprite("icons/zoom_out");
    // The HUD follows the camera's signal and not the tap, so a zoom with another cause reaches it
    // too.
    field.camera->onZoom.Connect([&hud](bool zoomedIn) { hud.OnZoom(zoomedIn); });

    const Widget speed =
        toolbar.Pad("speed", theme::kGlass).Size(100, 0).OnClick([&] { manager.ChangeSpeed(); });
    manager.speed = speed.Text("1x", theme::kLabel).Fill().label();
}

GameObject* AddUnit(Widget tray, UnitKind kind, int level, std::function<void()> unlock = {}) {
    const Widget card = AddPlacementCard<DragFromUIButton>(tray, kind, level);
    // An empty function means that the lock gets no handler, as for the radar. The card itself is
    // placed by dragging, so it gets no tap handler here.
    if (unlock) CardLock(card).OnClick(std::move(unlock));
    return card.object();
}

/// Its lock goes with that of the weapon, and cannot be tapped.
GameObject* SellRounds(Widget card, std::function<void()> buy) {
    CardButton(card).OnClick(std::move(buy));
    CardLock(card).button()->interactable = false;
    return card.object();
}

void AddShop(Widget tray, BaseManager& manager, ShopHud& hud, bool withAntiTank) {
    hud.btnBack = AddBackButton(tray).OnClick([&] { hud.OnBtnBack(); }).object();
    hud.btnCenterBuilding = AddTrayButton(tray, "btnCenterBuilding", "icons/tray_buildings", "tray_buildings")
                                .OnClick([&] { hud.OnBtnCenterBuilding(); })
                                .object();
    hud.btnCenterWeapon = AddTrayButton(tray, "btnCenterWeapon", "icons/tray_weapons", "tray_weapons")
                              .OnClick([&] { hud.OnBtnCenterWeapon(); })
                              .object();
    hud.btnCenterWar = AddTrayButton(tray, "btnCenterWar", "icons/tray_ammo", "tray_ammo")
                           .OnClick([&] { hud.OnBtnCenterWar(); })
                           .object();

    for (int kind = 1; kind <= kBuildingLevels; ++kind) {
        // The loop variable is captured by value since the handler runs long after the loop has
        // ended; the same holds for the levels below.
        hud.btnBuildingLv(kind) =
            AddUnit(tray, UnitKind::Building, kind, [&, kind] { manager.UnlockBuilding(kind); });
    }
    hud.btnWeaponRadar = AddUnit(tray, UnitKind::Radar, 0);
    for (int level = 1; level <= kMissileLevels; ++level) {
        hud.btnWeaponAntiAirLv(level) =
            AddUnit(tray, UnitKind::AntiAir, level, [&, level] { manager.UnlockAntiAir(level); });
        hud.btnWeaponAntiAirMissileLv(level) =
            SellRounds(AddInterceptorCard(tray, level), [&, level] { manager.BuyAntiAirMissile(level); });
    }
    // Without it the two anti-tank pointers of the HUD are not set here.
    if (withAntiTank) {
        hud.btnWeaponAntiTank = AddUnit(tray, UnitKind::AntiTank, 0, [&] { manager.UnlockAntiTank(); });
        hud.btnWeaponAntiTankMissile =
            SellRounds(AddShopCard(tray, "btnWeaponAntiTankMissile", "icons/ammo_anti_tank"),
                       [&] { manager.BuyAntiTankMissile(); });
    }
    const Widget multiple = AddMultipleCard(tray);
    CardButton(multiple).OnClick([&] { manager.BuyMultiple(); });
    hud.btnMultiple = multiple.object();
}

}  // namespace

BaseScreen BaseScreen::Add(Scene& scene, const Field& field, BaseManager& manager, ShopHud& hud,
                           bool withAntiTank) {
    manager.hud = &hud;
    hud.battle = &manager;
    manager.backgroundCanvasTF = field.backdrop;

    const Widget screen = Widget::Screen(scene, {}, theme::kScreenOrder, Canvas::Fit::Width);
    // Braced initialisers run left to right, so the toolbar joins the screen before the tray.
    const BaseScreen built{screen, AddToolbar(screen), AddTray(screen)};
    const Purse purse = Purse::Add(screen, "cash", "income");
    manager.cash = purse.cash;
    manager.income = purse.income;
    AddTools(built.toolbar, field, manager, hud);
    AddShop(built.tray, manager, hud, withAntiTank);

    const Curtains curtains = Curtains::Add(scene);
    manager.hiddenAnimationOpen = curtains.covering;
    manager.hiddenAnimationClose = curtains.uncovering;
    // The scene starts with the uncovering curtain at work; the covering one is merely handed
    // over.
    curtains.uncovering->SetActive(true);
    return built;
}

Widget BaseScreen::AddFireButton() const {
    const Widget fire =
        tray.Pad("btnFire", theme::kDanger).Size(260, kCardSize.y).At(kRight, {-theme::kMargin, -3});
    // Raised by 18 to leave the lower edge of the button to the lines that the level scene puts
    // there.
    fire.Caption("start_wave", {56}).Size(236, 0).At(kCenter, {0, 18}).Shadowed();
    return fire;
}

}  // namespace skarnwall
