#include "scenes/battle/hud_parts.h"

#include <fmt/args.h>
#include <fmt/core.h>

#include <memory>

#include "battlefield/defenders/building.h"
#include "battlefield/placement/deployment.h"
#include "core/localization_manager.h"
#include "core/play_controler.h"
#include "core/records/shop_rows.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/renderer.h"
#include "platform/engine.h"
#include "platform/timing/animator.h"

namespace skarnwall {
namespace {

constexpr theme::Font kPrice{29, theme::kGold};
constexpr theme::Font kCount{23, theme::kText};

/// Green when it is free, gold when it can be paid, red when it cannot be had.
void ColorPrice(Widget card, Label& price) {
    const Button& buy = *CardButton(card).button();
    const Button& unlock = *CardLock(card).button();
    card.object()->Add<Flourish>(Animator::Time::Real, [&](GameObject&, float) {
        const bool offered = (unlock.object().active() ? unlock : buy).usable();
        price.color = !offered ? theme::kLoss : price.text().starts_with('$') ? theme::kGold : theme::kGain;
    });
}

/// The units that the advice speaks of, each under a sign until it speaks of them no more.
class Marks {
public:
    void Show(const std::vector<MarkedUnit>& units) {
        for (const Handle<GameObject>& mark : shown) {
            if (mark) mark->SetActive(false);
        }
        shown.clear();
        for (const auto& [unit, cause] : units) {
            GameObject* mark = unit->coverMark;
            if (!mark) continue;
            mark->SetActive(true);
            for (int sign = 0; sign < mark->childCount(); ++sign)
                mark->child(sign).SetActive(sign == Defender::MarkFor(cause));
            shown.emplace_back(mark);
        }
    }

private:
    std::vector<Handle<GameObject>> shown;
};

/// The spot of the line's mend: a ghost of the unit to place, in the advice's colour, on the strip where the
/// judgement found that it clears what would fall; and over it a control named after the spot, whose text is
/// the shop button of that unit, for a script to drop it there.
class MendSpot {
public:
    explicit MendSpot(Widget screen) : marker(screen.Box().Named("adviceSpot").Size(84, 84).Hidden()) {
        marker.Picture("ui/disc").Tint(theme::kTeal.withAlpha(0.3f));
        marker.Picture("ui/ring").Tint(theme::kTeal);
        // Read by a script, never by a player.
        button = marker.Text({}, {20, kWhite.withAlpha(0)}).Size(280, 30).label();
    }

    void Show(const std::optional<AdviceSpot>& spot) {
        if (spot != shown) {
            Hide();
            shown = spot;
            if (spot) Put(*spot);
        }
        marker.object()->SetActive(ghost.get() != nullptr);
        if (!ghost) return;
        const Camera* camera = marker.object()->engine().stage.mainCamera();
        if (camera) marker.object()->SetPosition(camera->WorldToScreen({shown->x, kGround}));
    }

private:
    /// A little above the ground, where a unit is dropped.
    static constexpr float kGround = 1;

    void Put(const AdviceSpot& spot) {
        PlayControler& pools = *PlayControler::Instance();
        const bool radar = spot.unit.kind == UnitKind::Radar;
        GameObject& unit =
            radar ? pools.GetRadarPreview({spot.x, 0}) : pools.GetAntiAir(spot.unit.level, {spot.x, 0});
        if (!radar) ShowRange(unit, true);
        // Translucent and teal, over a teal mark on the ground; what shades a battery as it reloads would
        // paint it over.
        for (const auto& part : unit.components()) {
            if (auto* shade = dynamic_cast<Flourish*>(part.get()); shade && shade->enabled()) {
                shade->SetEnabled(false);
                stilled.emplace_back(shade);
            }
        }
        unit.ForEach<SpriteRenderer>([this](SpriteRenderer& look) {
            looks.emplace_back(&look, look.color);
            look.color = theme::kTeal.withAlpha(0.6f);
        });
        ghost = &unit;
        button->SetText(radar ? "btnWeaponRadar" : fmt::format("btnWeaponAntiAirLv{}", spot.unit.level));
    }

    void Hide() {
        if (!ghost) return;
        for (const auto& [look, color] : looks) look->color = color;
        looks.clear();
        for (Flourish* shade : stilled) shade->SetEnabled(true);
        stilled.clear();
        if (shown && shown->unit.kind != UnitKind::Radar) ShowRange(*ghost, false);
        PlayControler::Instance()->Release(*ghost);
        ghost = {};
    }

    Widget marker;
    Label* button = nullptr;
    std::optional<AdviceSpot> shown;
    Handle<GameObject> ghost;
    std::vector<std::pair<SpriteRenderer*, Color>> looks;
    std::vector<Flourish*> stilled;
};

/// A line with figures is set as text, so that it follows the language only as it is made again.
std::string Formatted(std::string_view key, const std::vector<std::string>& figures) {
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (const std::string& figure : figures) args.push_back(figure);
    return LocalizationManager::Instance()->FormatWith(key, args);
}

/// The line, and the sentence of its mend, whose first figure is the key of the words for where.
std::string FormatAdvice(const AdviceLine& advice) {
    std::string text = Formatted(advice.key, advice.figures);
    if (advice.mendKey.empty()) return text;
    std::vector<std::string> figures = advice.mendFigures;
    if (!figures.empty()) figures.front() = LocalizationManager::Instance()->GetText(figures.front());
    // A full stop of the wide scripts takes no space after it.
    const bool wide = text.ends_with("。");
    return text + (wide ? "" : " ") + Formatted(advice.mendKey, figures);
}

}  // namespace

Widget AddTray(Widget screen) {
    return screen.Box()
        .Size(0, kTrayHeight)
        .At(kBottom)
        .Solid()
        .Row(9)
        .Padding(theme::kMargin, 0)
        .Gather({0, 0.42f});
}

Widget AddTrayButton(Widget tray, std::string name, std::string_view icon, std::string_view captionKey) {
    const Widget button = tray.Pad(std::move(name)).Size(216, kCardSize.y);
    button.Icon(icon, 98).At(kTop, {0, -8});
    button.Caption(captionKey, {27}).Size(196, 0).At(kBottom, {0, 6});
    return button;
}

Widget AddBackButton(Widget tray) {
    return tray.IconButton("btnBack", "icons/back").Size(104, kCardSize.y).Hidden();
}

Widget AddShopCard(Widget tray, std::string name, std::string_view sprite, int level) {
    const Widget card = tray.Box().Named(std::move(name)).Size(kCardSize.x, kCardSize.y).Hidden();
    const Widget button = card.Pad({});
    button.Picture(sprite).Inset(22, 24, 22, 40);
    if (level > 0) {
        const Widget badge = button.Icon("ui/disc", 32).Tint(theme::LevelColor(level)).At(kTopLeft, {8, -8});
        badge.Text(std::to_string(level), {22, theme::kInk}).Fill();
    }
    card.Pad({}, {theme::kInk.withAlpha(0.7f), theme::kCard.edge})
        .Hidden()
        .Icon("icons/lock", 58)
        .At(kCenter, {0, 8});
    Label& price = *card.Text({}, kPrice).Size(kCardSize.x - 14, 0).At(kBottom, {0, 3}).Shadowed().label();
    card.Text({}, kCount).Size(96, 0).At(kTopRight, {-10, -3}).Right().Shadowed();
    card.Panel(theme::kSelection).Fill(-3, -3).Hidden();
    ColorPrice(card, price);
    return card;
}

Widget AddMultipleCard(Widget tray) {
    const Widget card = tray.Box().Named("btnMultiple").Size(kCardSize.x, kCardSize.y).Hidden();
    card.Pad({}, theme::kGlass);
    card.Caption("per_tap", theme::kCaption).Size(kCardSize.x - 16, 0).At(kBottom, {0, 14});
    card.Text("x1", theme::kTitle).At(kCenter, {0, 14});
    return card;
}

Widget AddUnitCard(Widget tray, UnitKind kind, int level) {
    if (kind == UnitKind::Radar) return AddShopCard(tray, "btnWeaponRadar", "icons/radar");
    if (kind == UnitKind::AntiTank) return AddShopCard(tray, "btnWeaponAntiTank", "icons/anti_tank");
    if (kind == UnitKind::AntiAir) {
        return AddShopCard(tray, fmt::format("btnWeaponAntiAirLv{}", level),
                           fmt::format("units/battery_{}", level), level);
    }
    const Widget card = AddShopCard(tray, fmt::format("btnBuildingLv{}", level),
                                    fmt::format("buildings/building_{}_0", level));
    CardButton(card)
        .Text(fmt::format("+{}", BuildingIncome(level)), kCount.in(theme::kGain))
        .Size(56, 0)
        .At(kTopLeft, {10, -3})
        .Left()
        .Shadowed();
    return card;
}

Widget AddInterceptorCard(Widget tray, int level) {
    return AddShopCard(tray, fmt::format("btnWeaponAntiAirMissileLv{}", level),
                       fmt::format("icons/ammo_{}", level), level);
}

Widget AddAttackCard(Widget tray, int level) {
    return AddShopCard(tray, fmt::format("btnAttackMissileLv{}", level),
                       fmt::format("icons/attack_{}", level), level);
}

Purse Purse::Add(Widget screen, std::string cashName, std::string incomeName, float width) {
    const Widget purse = screen.Panel(theme::kGlass)
                             .Size(width, theme::kTouchSize)
                             .At(kTopLeft, {theme::kMargin, -theme::kMargin});
    purse.Row().Padding(18, 0).Icon("icons/coin", 54);
    return {purse.Text("0", {42}).Named(std::move(cashName)).Flex(3).Left().label(),
            purse.Text("+0", theme::kLabel.in(theme::kGain))
                .Named(std::move(incomeName))
                .Flex(2)
                .Right()
                .label()};
}

Widget AddToolbar(Widget screen) {
    return screen.Box()
        .Size(600, theme::kTouchSize)
        .At(kTopRight, {-theme::kMargin, -theme::kMargin})
        .Row()
        .Gather(kRight);
}

void AddAdvice(Widget screen, std::function<AdviceLine()> choose) {
    const Widget holder = screen.Box();
    const Widget plate =
        holder.Panel(theme::kGlass.edged(theme::kTeal)).Size(0, 68).Row().Padding(24, 0).Hug().Hidden();
    plate.At(kTop, {0, -theme::kTouchSize - 2 * theme::kMargin - 4});
    plate.Icon("icons/info", 38).Tint(theme::kTeal);
    // A line too long for the plate takes two, smaller, in the plate's whole height.
    Label& line = *plate.Text({}, theme::kLabel).Named("advice").Hug(1500).Size(1500, 64).label();
    line.style.wrap = true;
    holder.object()->Add<Flourish>(Animator::Time::Real,
                                   [plate, &line, pick = std::move(choose), marks = Marks(),
                                    spot = std::make_shared<MendSpot>(screen)](GameObject&, float) mutable {
                                       const AdviceLine advice = pick();
                                       marks.Show(advice.marked);
                                       spot->Show(advice.spot);
                                       plate.object()->SetActive(!advice.key.empty());
                                       if (advice.figures.empty() && advice.mendKey.empty()) {
                                           if (advice.key != line.key()) line.SetKey(advice.key);
                                           return;
                                       }
                                       const std::string text = FormatAdvice(advice);
                                       if (text != line.text()) line.SetText(text);
                                   });
}

Widget AddEndingLine(Widget body) {
    // Two lines: a cause can take a clause on what came before it.
    return body.Text({}, theme::kBody.in(theme::kMuted)).Named("menuReason").Lines(2);
}

}  // namespace skarnwall
