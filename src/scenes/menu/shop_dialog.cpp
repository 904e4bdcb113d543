// The shop dialog: six ruby packs, the free reward and the share reward.
#include "menu/shop/ads_btn.h"
#include "scenes/menu/menu_parts.h"
#include "services/ads/mediation_rewarded_ad_manager.h"

namespace skarnwall {
namespace {

constexpr float kDialogWidth = 1660;
constexpr float kPackHeight = 392;
constexpr float kRewardHeight = 156;
constexpr theme::Surface kPackCard{{Color::Hex(0x4a2a5c), Color::Hex(0x1b1c38)}, Color::Hex(0x8a5aa0)};
// Looked up by pack number, which counts from 1. Each name also forms the name of the price label,
// so `btnSmall` gives `btnSmalltext`, and renaming one renames both.
constexpr ByPack<const char*> kPackNames{"btnSmall", "btnMedium", "btnMediumPlus",
                                         "btnLarge", "btnXlarge", "btnSuper"};

/// Returns the amount's label.
Widget AddRubyAmount(Widget row, int rubies) {
    // Turns the widget it is given into the row itself, so callers pass a fresh box. An amount of
    // 500 reads "x500".
    row.Size(0, 58).Row(8).Icon("icons/ruby", 44);
    return row.Text(fmt::format("x{}", rubies), theme::kHeading).Hug(170);
}

void AddPack(Widget row, MainMenu& menu, int pack, const std::string& productId) {
    const Widget card = row.Pad(kPackNames(pack), kPackCard).Flex().Column(14).Padding(16, 18);
    // The product id is captured by copy. The reference points into an array local to
    // `AddShopDialog`, which is gone by the time anyone clicks.
    card.OnClick([&menu, productId] { menu.BuyProduct(productId); });
    card.Picture(fmt::format("menu/pack_{}", pack)).Flex();
    AddRubyAmount(card.Box(), kPackRubies(pack));
    const Widget tag = card.Panel(theme::kReward).Size(0, theme::kTouchSize);
    const Widget price = tag.Caption("shop_buy", theme::kHeading).Fill(12, 4).Shadowed();
    // The tag shows the `shop_buy` caption at first; the menu keeps the label under the pack's
    // number so that the text can be replaced by a price.
    menu.priceText(pack) = price.Named(fmt::format("{}text", kPackNames(pack))).label();
}

// The parts of a reward card that the caller still has to name, connect or remember.
struct RewardItem {
    Widget card;
    Widget amount;
    Widget button;
};

// Leaves the card, the amount and the button unnamed; `AddShopDialog` gives them their names,
// since the two rewards differ there.
RewardItem AddReward(Widget row, std::string_view icon, std::string_view key, int rubies,
                     std::string_view buttonKey) {
    const Widget card = row.Panel(theme::kWell).Flex().Row(24).Padding(28, 0);
    card.Icon(icon, 84).Tint(theme::kTeal);
    const Widget lines = card.Box().Flex().Column(4);
    lines.Caption(key, theme::kLabel).Left();
    const Widget amountRow = lines.Box();
    const Widget amount = AddRubyAmount(amountRow, rubies);
    amountRow.Gather(kLeft);
    return {card, amount, card.TextButton({}, buttonKey, theme::kPrimary).Size(250, 0)};
}

/// For whoever sets up the ad accounts. Players never see it.
void AddMediationPanel(Widget sheet, MainMenu& menu) {
    // Built hidden along with the rest of the shop. Its buttons capture nothing and ask for the ad
    // manager's instance at each click.
    const Widget panel =
        sheet.Panel(theme::kSheet).Named("mediationPanel").Column().Padding(36, 36).Solid().Hidden();
    menu.debugText = panel.Text("", theme::kCaption).Named("debugText").Lines(1).Left().Flex().label();
    panel.TextButton("btnMediationShow", "shop_mediation_show").OnClick([] {
        MediationRewardedAdManager::Instance()->ShowAd();
    });
    panel.TextButton("btnMediationLoad", "shop_mediation_load").OnClick([] {
        MediationRewardedAdManager::Instance()->LoadInterstitialAd();
    });
}

}  // namespace

void AddShopDialog(Widget screen, MainMenu& menu, const Settings& settings) {
    const Dialog dialog = AddTabDialog(screen, menu, MenuTab::Shop, "menu_shop", kDialogWidth);
    dialog.AddCloseButton("btnShopClose", [&menu] { menu.OnShopClose(); });

    const Widget packs = dialog.body.Box().Size(0, kPackHeight).Row(18);
    const ByPack<std::string> productIds = PackProductIds(settings);
    // Packs run from 1 to `kPackCount` inclusive, and the same number picks the name, the picture,
    // the rubies and the product.
    for (int pack = 1; pack <= kPackCount; ++pack) AddPack(packs, menu, pack, productIds(pack));

    const Widget rewards = dialog.body.Box().Size(0, kRewardHeight).Row(18);
    const RewardItem ad = AddReward(rewards, "icons/video", "shop_ad", MainMenu::kAdRubies, "free");
    // The component lives on the menu's object, not on the button it drives. The click handler
    // holds a reference to it, so it must not be removed while the button can be pressed.
    auto& adsBtn = menu.object().Add<AdsBtn>(*ad.button.button(), *ad.button.label());
    ad.card.Named("adsItem");
    ad.button.Named("btnShopFreeAds").OnClick([&adsBtn] { adsBtn.OnClickRewarded(); });

    const RewardItem share =
        AddReward(rewards, "icons/share", "shop_share", MainMenu::kShareRubies, "shop_share_button");
    share.card.Named("shareItem");
    share.button.Named("btnShare").OnClick([&menu] { menu.ShareClicked(); });
    // Only the share amount is kept by the menu. The ad amount stays as written from `kAdRubies`.
    menu.shopShareText = share.amount.Named("shopShareText").label();

    dialog.body.Caption("shop_note", kNote).Flex();
    // Hung on the sheet instead of the body, so it stands apart from the packs, rewards and note.
    AddMediationPanel(dialog.sheet, menu);
}

}  // namespace skarnwall
