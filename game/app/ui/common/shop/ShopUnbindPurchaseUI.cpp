/*
 * Runs a confirmation dialog for one bundle of an item at prices fixed in advance. makeData checks
 * and normalises the opener's values into a record; init stores that record with the host and the
 * extras, build binds the layout's widgets and buttons, and the first onShow paints the record
 * into them, so build must have run by then. A null host_ is the one sign that the dialog cannot
 * work: init clears it when the record is missing, and onShow then closes the window before
 * touching a widget.
 */
#include "app/ui/common/shop/ShopUnbindPurchaseUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"

HG_REGISTER_WINDOW(ShopUnbindPurchaseUI);
namespace {

// Prices every purchase at its count and sells nothing.
class SampleUnbindShop final : public PurchaseHost {
  public:
    // The dialog below takes its prices from the record and asks for no quote, so the sample's OK
    // button reaches just the empty purchase.
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras&) override {
        return {count, {static_cast<double>(count)}};
    }
    void purchase(std::int64_t, const PurchaseExtras&) override {}
};

}  // namespace

// The stamina item.
HG_WINDOW_SAMPLE(ShopUnbindPurchaseUI, [] {
    return UIArgs::of(ShopUnbindPurchaseUI::Args{
        .host = std::make_shared<SampleUnbindShop>(),
        .record = ShopUnbindPurchaseUI::makeData(RewardType::commodity, 40003,
                                                 std::vector<PurchaseCost>{{RewardType::unbind}})});
});

UnbindPurchaseRecord ShopUnbindPurchaseUI::makeData(std::optional<std::int64_t> rewardType,
                                                    std::optional<std::int64_t> defineid,
                                                    std::optional<std::vector<PurchaseCost>> costValue,
                                                    std::optional<std::int64_t> costType,
                                                    std::optional<std::string> name,
                                                    std::optional<std::int64_t> num) {
    if (!rewardType) {
        throw engine::ScriptError("物品的奖励类型不能为nil");
    }
    if (!defineid) {
        throw engine::ScriptError("物品的definedid不能为nil");
    }
    // Only a missing list throws. An engaged but empty one passes, and onShow then hides both cost
    // panels.
    if (!costValue) {
        throw engine::ScriptError("物品价格不能为nil");
    }
    UnbindPurchaseRecord record;
    record.rewardType = *rewardType;
    record.defineid = *defineid;
    record.costValue = std::move(*costValue);
    record.costType = costType.value_or(RewardType::unbind);
    // An empty name counts as no name, so onShow falls back to the item's own through value_or
    // instead of painting a blank title.
    if (name && !name->empty()) {
        record.name = std::move(name);
    }
    record.num = num.value_or(1);
    return record;
}

void ShopUnbindPurchaseUI::init(const UIArgs& args) {
    GameUI::init(args);
    Args request = readArgs<Args>(args);
    host_ = request.host;
    if (!request.record) {
        engine::log::error("ShopUnbindPurchaseUI: opened without a purchase record");
        host_ = nullptr;
    }
    record_ = request.record.value_or(UnbindPurchaseRecord());
    extras_ = request.extras;
    if (!host_) {
        engine::log::error("ShopUnbindPurchaseUI: opened without a purchase host");
    }
    // Too many entries are reported but not fatal: with three, onShow draws the first two and the
    // third never appears.
    if (record_.costValue.size() > kCostLines) {
        engine::log::error("ShopUnbindPurchaseUI: {} cost entries for {}, the dialog shows {}",
                           record_.costValue.size(), record_.defineid, kCostLines);
    }
}

void ShopUnbindPurchaseUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .head = {binder.need<engine::ui::ImageView>("//Image_diban"),
                 binder.need<engine::ui::ImageView>("//Image_icon"),
                 binder.need<engine::ui::ImageView>("//Image_frame")},
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .bundle = binder.ref<engine::ui::Text>("//Text_count"),
        .costs = partsOf<CostLine, kCostLines>([&](std::size_t i) {
            // Panels are numbered from 1 in the layout, so index 0 binds "//Panel_cost_1". The
            // icon and value paths extend the panel's path because both lines use the same child
            // names.
            const std::string line = "//Panel_cost_" + std::to_string(i + 1);
            return CostLine{
                .panel = binder.ref<engine::Node>(line),
                .icon = binder.ref<engine::ui::ImageView>(line + "//Image_23"),
                .value = binder.ref<engine::ui::Text>(line + "//Text_costValue"),
            };
        }),
    };
    DialogParts::onClick(binder, "//Button_ok", [this] { ok(); });
    DialogParts::onClick(binder, "//Button_close", [this] { closeAnimated(); });
    DialogParts::onClick(binder, "//Button_cancel", [this] { closeAnimated(); });
}

void ShopUnbindPurchaseUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (!host_) {
        close();
        return;
    }
    // Later shows keep what the first one painted and do not attach the opening animation again.
    if (filled_) {
        return;
    }
    filled_ = true;
    const DialogParts::ItemLook look = DialogParts::lookOf(record_.rewardType, record_.defineid);
    DialogParts::paintHead(widgets_->head, look, record_.rewardType, record_.defineid);
    DialogParts::paintName(widgets_->name, record_.name.value_or(look.name), look.color);
    for (std::size_t i = 0; i < kCostLines; ++i) {
        const CostLine& line = widgets_->costs[i];
        // The loop runs over the panels, not the entries, so a panel without an entry is hidden:
        // with one cost, i = 1 is unused and its line is skipped before costValue is indexed.
        const bool used = i < record_.costValue.size();
        line.panel->setVisible(used);
        if (!used) {
            continue;
        }
        const PurchaseCost& cost = record_.costValue[i];
        line.icon->loadTexture(GlobalFun::getMoneyTypeMiniIcon(cost.rewardtype, cost.id));
        line.value->setString(DialogParts::plainNumber(cost.num));
    }
    // A bundle of 1 shows no count; a bundle of 10 shows 10 through the count text.
    widgets_->bundle->setVisible(record_.num > 1);
    if (record_.num > 1) {
        widgets_->bundle->setString(GlobalFun::getConsStr(DialogParts::kTextCount, record_.num));
    }
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void ShopUnbindPurchaseUI::ok() {
    const PurchaseHost::Ptr host = host_;
    close();
    if (host) {
        // The count is in bundles, not units: a record with num 10 is still one purchase.
        host->purchase(1, extras_);
    }
}

void ShopUnbindPurchaseUI::closeAnimated() {
    GlobalFun::closeMsgBoxAni(this, widgets_->content);
}
