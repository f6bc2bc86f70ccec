#include "app/ui/common/shop/CommonBuyTimesUI.h"

#include "app/global/helper/RewardEnums.h"
#include "app/ui/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

#include <array>
#include <utility>

HG_REGISTER_WINDOW(CommonBuyTimesUI);

namespace {

using DialogParts::find;

}  // namespace

void CommonBuyTimesUI::init(const UIArgs& args) {
    GameUI::init(args);
    callback_ = args.getOr<Callback>(0, nullptr);
    curtimes_ = args.getOr<std::int64_t>(1, 0);
    canbuy_ = args.getOr<std::int64_t>(2, 0);
    calcfun_ = args.getOr<PriceFunction>(3, nullptr);
    desc_ = args.getOr<std::string>(4, "");
    rewardType_ = DialogParts::integerArg(args, 5);
    if (!calcfun_) {
        engine::log::error("CommonBuyTimesUI: opened without a price function");
    }
}

void CommonBuyTimesUI::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    content_ = find<engine::Node>(root.get(), "Panel_Content");
    countLabel_ = find<engine::ui::Text>(root.get(), "Label_count");
    priceLabel_ = find<engine::ui::Text>(root.get(), "Label_priceValue");
    DialogParts::setText(find<engine::ui::Text>(root.get(), "Label_name"), desc_);
    if (auto* icon = find<engine::ui::ImageView>(root.get(), "Image_price")) {
        icon->loadTexture(rewardType_ == RewardType::liquan ? kDiamondIcon : kCurrencyIcon);
    }
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Button_buy"), [this] { ok(); });
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Button_close"), [this] { closeAnimated(); });
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Button_cancel"), [this] { closeAnimated(); });
    const std::array<std::pair<const char*, std::int64_t>, 4> steps{
        {{"Button_add01", 1}, {"Button_add10", 10}, {"Button_subtract01", -1}, {"Button_subtract10", -10}}};
    for (const auto& [name, delta] : steps) {
        DialogParts::onClick(find<engine::ui::Widget>(root.get(), name),
                             [this, delta = delta] { addBuyCount(delta); });
    }
}

void CommonBuyTimesUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (filled_) {
        return;
    }
    filled_ = true;
    const engine::Node* root = frameNode.get();
    DialogParts::setText(find<engine::ui::Text>(root, "Label_num"), std::to_string(curtimes_));
    auto* purchasable = find<engine::ui::Text>(root, "Label_num_0");
    DialogParts::setText(purchasable, std::to_string(canbuy_));
    addBuyCount(1);
    if (canbuy_ < 0) {
        DialogParts::setText(purchasable, kUnlimited);
    }
    GlobalFun::AttachMsgBoxAni(content_);
}

void CommonBuyTimesUI::addBuyCount(std::int64_t delta) {
    buyCount_ += delta;
    if (canbuy_ >= 0 && buyCount_ > canbuy_) {
        buyCount_ = canbuy_;
    } else if (buyCount_ < 1) {
        buyCount_ = 1;
    }
    DialogParts::setText(countLabel_, std::to_string(buyCount_));
    totalprice_ = calcfun_ ? calcfun_(buyCount_) : 0;
    DialogParts::setText(priceLabel_, DialogParts::plainNumber(totalprice_));
}

void CommonBuyTimesUI::ok() {
    const Callback callback = callback_;
    const double total = totalprice_;
    const std::int64_t count = buyCount_;
    close();
    if (callback) {
        callback(total, count);
    }
}

void CommonBuyTimesUI::closeAnimated() {
    if (content_ == nullptr) {
        close();
        return;
    }
    GlobalFun::closeMsgBoxAni(this, content_);
}
