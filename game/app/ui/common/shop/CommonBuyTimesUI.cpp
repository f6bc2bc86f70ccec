/*
 * Asks how many times to buy and shows the total price as the number changes. init takes the
 * limits, the price function and the callback from the arguments, build wires the buttons, and
 * onShow fills in the numbers once. The four step buttons and the first fill all go through
 * addBuyCount, which keeps the count in range and computes the price again, so ok can pass on the
 * stored total and count as they stand.
 */
#include "app/ui/common/shop/CommonBuyTimesUI.h"

#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

#include <array>
#include <utility>

HG_REGISTER_WINDOW(CommonBuyTimesUI);
HG_WINDOW_SAMPLE(CommonBuyTimesUI, [] {
    return UIArgs::of(CommonBuyTimesUI::Args{
        .canbuy = 3, .calcfun = [](std::int64_t count) { return 10.0 * count; }, .desc = "次数"});
});

void CommonBuyTimesUI::init(const UIArgs& args) {
    GameUI::init(args);
    Args request = readArgs<Args>(args);
    callback_ = std::move(request.callback);
    curtimes_ = request.curtimes;
    canbuy_ = request.canbuy;
    calcfun_ = std::move(request.calcfun);
    desc_ = std::move(request.desc);
    rewardType_ = request.rewardType;
    // The window still opens without a price function; addBuyCount then shows a total of 0.
    if (!calcfun_) {
        engine::log::error("CommonBuyTimesUI: opened without a price function");
    }
}

void CommonBuyTimesUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .count = binder.ref<engine::ui::Text>("//Label_count"),
        .price = binder.ref<engine::ui::Text>("//Label_priceValue"),
        .bought = binder.ref<engine::ui::Text>("//Label_num"),
        .purchasable = binder.ref<engine::ui::Text>("//Label_num_0"),
    };
    binder.need<engine::ui::Text>("//Label_name")->setString(desc_);
    binder.need<engine::ui::ImageView>("//Image_price")
        ->loadTexture(rewardType_ == RewardType::liquan ? kDiamondIcon : kCurrencyIcon);
    DialogParts::onClick(binder, "//Button_buy", [this] { ok(); });
    DialogParts::onClick(binder, "//Button_close", [this] { closeAnimated(); });
    DialogParts::onClick(binder, "//Button_cancel", [this] { closeAnimated(); });
    const std::array<std::pair<const char*, std::int64_t>, 4> steps{{{"//Button_add01", 1},
                                                                     {"//Button_add10", 10},
                                                                     {"//Button_subtract01", -1},
                                                                     {"//Button_subtract10", -10}}};
    for (const auto& [name, delta] : steps) {
        // The init-capture gives the handler its own copy of the step, since delta is a structured
        // binding that ends with the loop pass.
        DialogParts::onClick(binder, name, [this, delta = delta] { addBuyCount(delta); });
    }
}

void CommonBuyTimesUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (filled_) {
        return;
    }
    filled_ = true;
    widgets_->bought->setString(std::to_string(curtimes_));
    widgets_->purchasable->setString(std::to_string(canbuy_));
    // Run through the usual path so that the count and price labels are filled together.
    addBuyCount(1);
    // A negative canbuy_ means no upper limit, so the number written above is replaced by the
    // unlimited text.
    if (canbuy_ < 0) {
        widgets_->purchasable->setString(kUnlimited);
    }
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

// Applies a step and pulls the result back into range. With canbuy_ 3 and a count of 1, adding 10
// gives 11 and is cut to 3; taking 10 from 3 gives -7 and is raised to 1. The price is computed
// after this, so it matches the count shown.
void CommonBuyTimesUI::addBuyCount(std::int64_t delta) {
    buyCount_ += delta;
    if (canbuy_ >= 0 && buyCount_ > canbuy_) {
        buyCount_ = canbuy_;
    } else if (buyCount_ < 1) {
        buyCount_ = 1;
    }
    widgets_->count->setString(std::to_string(buyCount_));
    totalprice_ = calcfun_ ? calcfun_(buyCount_) : 0;
    widgets_->price->setString(DialogParts::plainNumber(totalprice_));
}

void CommonBuyTimesUI::ok() {
    // Copied first because close() may end the window's life; nothing after it reads a member. The
    // callback therefore runs with this dialog already closed and may open another one.
    const Callback callback = callback_;
    const double total = totalprice_;
    const std::int64_t count = buyCount_;
    close();
    if (callback) {
        callback(total, count);
    }
}

void CommonBuyTimesUI::closeAnimated() {
    GlobalFun::closeMsgBoxAni(this, widgets_->content);
}
