/*
 * Lets the player choose how many of an item to buy, with the pricing left to a PurchaseHost.
 * makeData checks and normalises what an opener knows into a record; init takes the host, record
 * and extras, build binds the widgets, and the first onShow calls fill. fill picks one of two cost
 * panels and then takes the first count step. From there each step button goes through
 * addUseCount, which asks the host for a quote and shows the count it grants. ok closes the window
 * and hands that count back to the host.
 */
#include "app/ui/common/shop/ShopPurchaseUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(ShopPurchaseUI);
namespace {

// Prices every purchase at its count and sells nothing.
class SampleShop final : public PurchaseHost {
  public:
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras&) override {
        return {count, {static_cast<double>(count)}};
    }
    void purchase(std::int64_t, const PurchaseExtras&) override {}
};

}  // namespace

// The stamina item, paid in energy items.
HG_WINDOW_SAMPLE(ShopPurchaseUI, [] {
    return UIArgs::of(ShopPurchaseUI::Args{
        .host = std::make_shared<SampleShop>(),
        .record = ShopPurchaseUI::makeData(
            RewardType::commodity, 40003,
            std::vector<PurchaseCost>{{.rewardtype = RewardType::commodity, .id = 40002}})});
});

namespace {

constexpr double kSoulCoinThreshold = 10000;
constexpr double kTotalThreshold = 100000;
constexpr const char* kSoulCoinUnit = "银币";

}  // namespace

PurchaseRecord ShopPurchaseUI::makeData(std::optional<std::int64_t> rewardType,
                                        std::optional<std::int64_t> defineid,
                                        std::optional<std::vector<PurchaseCost>> costType,
                                        std::optional<std::int64_t> buyTimes, std::optional<std::string> name,
                                        std::optional<std::int64_t> num, bool showRefreshTips,
                                        std::optional<double> discount, std::optional<std::int64_t> buyCount,
                                        std::optional<std::int64_t> showTips) {
    // Reward type, item id and cost list have no sensible default, so a missing one throws here,
    // at the opener, instead of giving an empty dialog. The remaining arguments may be left out.
    if (!rewardType) {
        throw engine::ScriptError("物品的奖励类型不能为nil");
    }
    if (!defineid) {
        throw engine::ScriptError("物品的definedid不能为nil");
    }
    if (!costType) {
        throw engine::ScriptError("消耗类型不能为nil");
    }
    PurchaseRecord record;
    record.rewardType = *rewardType;
    record.defineid = *defineid;
    record.costType = std::move(*costType);
    // An absent or negative limit is stored as -1, so the record has a single value for no limit.
    record.buyTimes = buyTimes && *buyTimes >= 0 ? *buyTimes : -1;
    if (name && !name->empty()) {
        record.name = std::move(name);
    }
    record.num = num.value_or(1);
    record.showRefreshTips = showRefreshTips;
    // The discount decides just whether the tag shows: 0.8 shows it, 1 or none does not. It
    // changes no price, since totals come from the host.
    record.showZheKou = discount.has_value() && *discount != 1;
    record.buyCount = buyCount.value_or(1);
    record.showTips = showTips.value_or(110108);
    return record;
}

void ShopPurchaseUI::init(const UIArgs& args) {
    GameUI::init(args);
    Args request = readArgs<Args>(args);
    host_ = request.host;
    record_ = request.record.value_or(PurchaseRecord());
    extras_ = request.extras;
    if (!host_) {
        engine::log::error("ShopPurchaseUI: opened without a purchase host");
    }
    if (!request.record) {
        engine::log::error("ShopPurchaseUI: opened without a purchase record");
        // A missing record is treated like a missing host, so the one test in onShow closes the
        // dialog in both cases.
        host_ = nullptr;
    }
    if (record_.costType.size() > kCostLines) {
        // Logged but not refused: the dialog still opens, and the loops over the cost lines stop
        // at kCostLines, so the surplus entries are not drawn.
        engine::log::error("ShopPurchaseUI: {} cost entries for {}, the dialog shows {}",
                           record_.costType.size(), record_.defineid, kCostLines);
    }
}

void ShopPurchaseUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Both cost panels use the same child names, so each path starts with its panel: index 0 on
    // the right gives "//Panel_RightPrice//Panel_price_1". Without that prefix the two sets could
    // not be told apart.
    const auto bindLines = [&binder](const std::string& panel) {
        return partsOf<CostLine, kCostLines>([&](std::size_t i) {
            const std::string line = panel + "//Panel_price_" + std::to_string(i + 1);
            return CostLine{
                .panel = binder.ref<engine::Node>(line),
                .icon = binder.ref<engine::ui::ImageView>(line + "//Image_price"),
                .value = binder.ref<engine::ui::Text>(line + "//Label_priceValue"),
            };
        });
    };
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .ok = *DialogParts::onClick(binder, "//Button_buy", [this] { ok(); }),
        .count = binder.ref<engine::ui::Text>("//Label_count"),
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .head = {binder.need<engine::ui::ImageView>("//Image_diban"),
                 binder.need<engine::ui::ImageView>("//Image_icon"),
                 binder.need<engine::ui::ImageView>("//Image_frame")},
        .refreshPrice = binder.ref<engine::Node>("//Label_refreshPrice"),
        .discount = binder.ref<engine::Node>("//Image_zhekou"),
        .owned = binder.ref<engine::ui::Text>("//Label_num"),
        .bundle = binder.ref<engine::ui::Text>("//Text_count"),
        .remaining = binder.ref<engine::ui::Text>("//Label_buyCount"),
        .rightPanel = binder.ref<engine::Node>("//Panel_RightPrice"),
        .centerPanel = binder.ref<engine::Node>("//Panel_CenterPrice"),
        .rightLines = bindLines("//Panel_RightPrice"),
        .centerLines = bindLines("//Panel_CenterPrice"),
    };
    DialogParts::onClick(binder, "//Button_close", [this] { closeAnimated(); });
    DialogParts::onClick(binder, "//Button_cancel", [this] { closeAnimated(); });
    const std::array<std::pair<const char*, std::int64_t>, 5> steps{{{"//Button_add01", 1},
                                                                     {"//Button_add10", 10},
                                                                     {"//Button_add50", 50},
                                                                     {"//Button_subtract01", -1},
                                                                     {"//Button_subtract10", -10}}};
    for (const auto& [name, delta] : steps) {
        // The step is copied into the handler, because the steps array ends with build.
        DialogParts::onClick(binder, name, [this, delta = delta] { addUseCount(delta); });
    }
    DialogParts::onClick(binder, "//Image_icon", [this] {
        if (showType_) {
            GlobalFun::showInfo(shownId_, showType_);
        }
    });
}

void ShopPurchaseUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (!host_) {
        close();
        return;
    }
    // Filled once: showing again after a window above closes must not step the count again.
    if (!filled_) {
        filled_ = true;
        fill();
    }
}

void ShopPurchaseUI::fill() {
    const DialogParts::ItemLook look = DialogParts::lookOf(record_.rewardType, record_.defineid);
    shownId_ = look.defineid;
    showType_ = look.showType;
    // A name in the record takes precedence over the item's own; the colour comes from the item
    // either way.
    DialogParts::paintName(widgets_->name, record_.name.value_or(look.name), look.color);
    DialogParts::paintHead(widgets_->head, look, record_.rewardType, record_.defineid);
    widgets_->refreshPrice->setVisible(record_.showRefreshTips);
    widgets_->discount->setVisible(record_.showZheKou);

    std::string owned;
    // This item is counted from the player's balance (getBind) and gets a unit; others are counted
    // by kind and shown id, or read 0 when the kind is unknown.
    if (record_.defineid == kSoulCoinItem) {
        owned = GlobalFun::GetWan(PlayerData::get().getBind(), kSoulCoinThreshold) + kSoulCoinUnit;
    } else {
        owned = GlobalFun::GetWan(showType_ ? GlobalFun::getGoodsCount(*showType_, shownId_) : 0);
    }
    widgets_->owned->setString(owned);

    widgets_->bundle->setVisible(record_.num > 1);
    if (record_.num > 1) {
        widgets_->bundle->setString(GlobalFun::getConsStr(DialogParts::kTextCount, record_.num));
    }

    // A limit above 0 selects the right panel with the remaining count. Otherwise the centre panel
    // is used and the refresh hint is hidden again, even if the record asked for it. The flag must
    // be set before addUseCount runs, which uses it to find the price labels to write.
    rightPanelActive_ = record_.buyTimes > 0;
    if (rightPanelActive_) {
        widgets_->remaining->setVisible(true);
        widgets_->remaining->setString(GlobalFun::getConsStr(record_.showTips, record_.buyTimes));
    } else {
        widgets_->remaining->setVisible(false);
        widgets_->refreshPrice->setVisible(false);
    }
    widgets_->rightPanel->setVisible(rightPanelActive_);
    widgets_->centerPanel->setVisible(!rightPanelActive_);
    const CostPanel& lines = rightPanelActive_ ? widgets_->rightLines : widgets_->centerLines;
    for (std::size_t i = 0; i < kCostLines; ++i) {
        const bool used = i < record_.costType.size();
        // Lines beyond the record's costs are hidden. The icons are loaded once here, since a
        // count step changes the totals but not the kind of cost.
        lines[i].panel->setVisible(used);
        if (used) {
            const PurchaseCost& cost = record_.costType[i];
            lines[i].icon->loadTexture(GlobalFun::getRewardUiInfo(cost.rewardtype, cost.id).icon);
        }
    }

    // The opening count goes through the same path as the buttons, so the first quote and price
    // texts also come from the host.
    addUseCount(record_.buyCount);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

// Limits the wanted count to 1 up to the record's limit, or kUnlimitedCap without one, and then
// asks the host. At count 1 with a limit of 5, +10 asks for 5; if the host can grant 3, the dialog
// shows 3. A step of -10 from there asks for 1.
void ShopPurchaseUI::addUseCount(std::int64_t delta) {
    std::int64_t wanted = count_ + delta;
    if (wanted <= 1) {
        wanted = 1;
    } else {
        wanted = std::min(wanted, record_.buyTimes > 0 ? record_.buyTimes : kUnlimitedCap);
    }
    // An unchanged count needs no quote, as with -1 at count 1, where the wanted 0 is raised back
    // to 1.
    if (wanted == count_ || !host_) {
        return;
    }
    const PurchaseQuote quote = host_->calPrice(wanted, extras_);
    // The granted count is kept, not the wanted one, so the number shown, the totals and the later
    // purchase agree. It may be 0 when not even one is affordable; the next +1 then asks for 1
    // again.
    count_ = quote.count;
    widgets_->count->setString(std::to_string(count_));
    const CostPanel& lines = rightPanelActive_ ? widgets_->rightLines : widgets_->centerLines;
    for (std::size_t i = 0; i < kCostLines && i < record_.costType.size(); ++i) {
        // A quote with fewer totals than the record has costs shows 0 on the lines left over.
        const double total = i < quote.totals.size() ? quote.totals[i] : 0;
        lines[i].value->setString(GlobalFun::GetWan(total, kTotalThreshold));
    }
}

void ShopPurchaseUI::ok() {
    // The request (or the window it opens) follows the close.
    const PurchaseHost::Ptr host = host_;
    // Taken before close, like the host above, so both are in hand whatever closing does to the
    // members. The local shared pointer also keeps the host alive through the purchase call.
    const std::int64_t count = count_;
    close();
    if (host) {
        host->purchase(count, extras_);
    }
    // The guide is told of the tap last, after the request has gone out, and also when there was
    // no host.
    SceneServices::guide().touchEnd(eUI::UI_ShopPurchaseUI);
}

void ShopPurchaseUI::closeAnimated() {
    GlobalFun::closeMsgBoxAni(this, widgets_->content);
}
