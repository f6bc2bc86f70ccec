/*
 * Sells and uses one stamina-like item at a time while staying open. init looks up the item's
 * texts, kind and name and reads the store offer and the owned count into members; build binds the
 * widgets and events, and the first onShow paints them. Buying and using just send a request
 * through CommonServices; the numbers change when the store or inventory event arrives, whose
 * handler reads the members again before drawing. So redraw shows what readStore and readOwned
 * last stored and asks no service itself.
 */
#include "app/ui/common/shop/ShopPurchasePowerUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

HG_REGISTER_WINDOW(ShopPurchasePowerUI);
// The stamina item; the every-window test gives the store list that sells it.
HG_WINDOW_SAMPLE(ShopPurchasePowerUI,
                 [] { return UIArgs::of(ShopPurchasePowerUI::Args{.defineid = 40003}); });

namespace {

constexpr std::int64_t kTextNoPurchasesLeft = 110109;
constexpr std::int64_t kTextBought = 110136;
constexpr std::int64_t kTextNoneOwned = 110137;

// Each entry is an item id with its itemValue text first and its tips text second. The table also
// decides what the dialog serves: an id without an entry makes init stop early and onShow close
// the window.
constexpr std::array<std::pair<std::int64_t, ShopPurchasePowerUI::ItemTexts>, 5> kTexts{{
    {ITEM_ID_JLD, {110133, 110130}},
    {ITEM_ID_TLD, {110134, 110131}},
    {ITEM_ID_ZTL, {110135, 110132}},
    {ITEM_ID_XZLS, {110169, 110168}},
    {ITEM_ID_XZLB, {110170, 110168}},
}};

// The dialogs that the quick-use count window closes after its use request.
bool closesOnQuickUse(std::int64_t defineid) {
    // The other two items of kTexts leave the dialog open after a quick use.
    return defineid == ITEM_ID_JLD || defineid == ITEM_ID_TLD || defineid == ITEM_ID_ZTL;
}

}  // namespace

std::optional<ShopPurchasePowerUI::ItemTexts> ShopPurchasePowerUI::textsOf(std::int64_t defineid) {
    for (const auto& [id, texts] : kTexts) {
        if (id == defineid) {
            return texts;
        }
    }
    return std::nullopt;
}

std::int64_t ShopPurchasePowerUI::calPrice(std::int64_t defineid, std::int64_t flatPrice,
                                           std::int64_t purchaseNumber, double priceoff) {
    double price = static_cast<double>(flatPrice);
    const gamedata::Json* row = gamedata::loader().getConfigByID("storeitemprice", defineid);
    if (row != nullptr && row->is_array() && !row->empty()) {
        const auto last = static_cast<std::int64_t>(row->size());
        // Purchase numbers start at 1, and the clamp keeps the index inside the row at both ends.
        // With a row of 20 and 25, purchase 5 is read as entry 2, so 25; a discount factor of 0.5
        // makes that 12.5, returned as 12.
        const std::int64_t k = std::clamp<std::int64_t>(purchaseNumber, 1, last);
        const gamedata::Json& entry = (*row)[static_cast<std::size_t>(k - 1)];
        if (entry.is_number()) {
            price = entry.get<double>();
        } else {
            // The flat price stays in force when the entry is not a number.
            engine::log::error("storeitemprice {}: entry {} is not a number", defineid, k);
        }
    }
    // A store list without a discount reads 0 for it; that is no discount, not a free store.
    const double factor = priceoff > 0 ? priceoff : 1;
    return engine::floorWhole(price * factor);
}

void ShopPurchasePowerUI::init(const UIArgs& args) {
    GameUI::init(args);
    defineid_ = readArgs<Args>(args).defineid;
    // Without texts the rest of init is skipped, so no store or inventory lookup is made for an
    // item the dialog does not serve. The empty texts_ is what onShow tests.
    texts_ = textsOf(defineid_);
    if (!texts_) {
        engine::log::error("ShopPurchasePowerUI: item {} is not one the dialog sells", defineid_);
        return;
    }
    // The kind may be unknown. The reward type then falls back to commodity, readOwned reports 0
    // and a tap on the icon does nothing.
    showType_ = GlobalFun::getShowTypeWithCommodity(defineid_);
    rewardType_ = showType_ ? GlobalFun::itemShowType2RewardType(*showType_).value_or(RewardType::commodity)
                            : RewardType::commodity;
    if (const auto* row = gamedata::loader().row<gamedata::CommodityRow>(defineid_)) {
        name_ = row->name;
    }
    readStore();
    readOwned();
}

void ShopPurchasePowerUI::readStore() {
    const CommonServices::ShopPort& shop = CommonServices::shop();
    const std::optional<CommonServices::StoreOffer> item = shop.storeOffer(defineid_);
    if (!item) {
        engine::log::error("ShopPurchasePowerUI: the store list does not hold item {}", defineid_);
        // Clearing the record along with the price keeps an earlier offer from being bought: buy
        // refuses while record_ is empty, and redraw hides the purchase panel.
        record_.reset();
        price_ = 0;
        return;
    }
    record_ = item;
    // buytimes is what is left of total, so the next purchase is number total - buytimes + 1. With
    // a total of 5 and 5 left it is the first, with 3 left the third. The price therefore has to
    // be worked out again after each purchase.
    price_ = calPrice(defineid_, item->price, item->total - item->buytimes + 1, shop.storeDiscount());
}

void ShopPurchasePowerUI::readOwned() {
    owned_ = showType_ ? static_cast<std::int64_t>(GlobalFun::getGoodsCount(*showType_, defineid_)) : 0;
}

void ShopPurchasePowerUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .buyPanel = binder.ref<engine::Node>("//Panel_buy"),
        .buyNum = binder.ref<engine::ui::Text>("//Label_buyNum"),
        .ownNum = binder.ref<engine::ui::Text>("//Label_ownNum"),
        .price = binder.ref<engine::ui::Text>("//Label_price"),
        .head = {binder.need<engine::ui::ImageView>("//Image_diban"),
                 binder.need<engine::ui::ImageView>("//Image_icon"),
                 binder.need<engine::ui::ImageView>("//Image_frame")},
        .tips = binder.ref<engine::ui::Text>("//Label_tips"),
        .itemValue = binder.ref<engine::ui::Text>("//Label_itemValue"),
        .discount = binder.ref<engine::Node>("//Image_zhekou"),
    };
    DialogParts::onClick(binder, "//Button_buy", [this] { buy(); });
    DialogParts::onClick(binder, "//Button_use", [this] { use(); });
    DialogParts::onClick(binder, "//Button_close", [this] { closeAnimated(); });
    DialogParts::onClick(binder, "//Image_icon", [this] {
        if (showType_) {
            GlobalFun::showInfo(defineid_, showType_);
        }
    });
    // Registered after widgets_ is filled, because the first two handlers draw into it.
    registMember<&ShopPurchasePowerUI::onStoreBought>(EVT::REFRESH_STOREONE);
    registMember<&ShopPurchasePowerUI::onItemUsed>(EVT::USE_COMMODITY_ITEM);
    registMember<&ShopPurchasePowerUI::onQuickUsed>();
}

void ShopPurchasePowerUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (!texts_) {
        close();
        return;
    }
    // Painting and the opening animation run on the first show alone; later changes arrive through
    // the event handlers.
    if (filled_) {
        return;
    }
    filled_ = true;
    const DialogParts::ItemLook look = DialogParts::lookOf(rewardType_, defineid_);
    DialogParts::paintHead(widgets_->head, look, rewardType_, defineid_);
    widgets_->tips->setString(GlobalFun::getConsStr(texts_->tips));
    widgets_->itemValue->setString(GlobalFun::getConsStr(texts_->itemValue));
    const double priceoff = CommonServices::shop().storeDiscount();
    // The tag needs a real reduction: 0.8 shows it, while 1 and the 0 of a store without a
    // discount hide it.
    widgets_->discount->setVisible(priceoff > 0 && priceoff < 1);
    redraw();
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void ShopPurchasePowerUI::redraw() {
    widgets_->ownNum->setString(std::to_string(owned_));
    // A negative buytimes means no limit, so there is no remaining number to show and its panel is
    // hidden. The price is written either way.
    const bool limited = record_ && record_->buytimes >= 0;
    widgets_->buyPanel->setVisible(limited);
    if (limited) {
        widgets_->buyNum->setString(std::to_string(record_->buytimes));
    }
    widgets_->price->setString(std::to_string(price_));
}

void ShopPurchasePowerUI::buy() {
    if (!record_) {
        engine::log::error("ShopPurchasePowerUI: item {} cannot be bought: the store list does not hold it",
                           defineid_);
        return;
    }
    // Exactly 0 means used up. A negative count has no limit and goes on to the balance check.
    if (record_->buytimes == 0) {
        GlobalFun::showTips(kTextNoPurchasesLeft);
        return;
    }
    // The item store prices its goods in diamonds, as the store window and the server count them; checking
    // coupons here sent a player with coupons and no diamonds to a refusal. The price is the one the button
    // shows, this purchase's step: the record's own price told a player who could pay it that they could not,
    // and let one who could not send a purchase the server then refused.
    if (PlayerData::get().getNewUnBind() < static_cast<double>(price_)) {
        showUI(eUI::UI_ShopGoldNotEnough, ShopGoldNotEnoughUI::Args{.moneyType = RewardType::liquan});
        return;
    }
    // Buys one and changes nothing here. The new count and price come with REFRESH_STOREONE, in
    // onStoreBought.
    CommonServices::shop().buyFromStore(record_->id, 1);
}

void ShopPurchasePowerUI::use() {
    if (owned_ <= 0) {
        GlobalFun::showTips(kTextNoneOwned, {name_});
        return;
    }
    CommonServices::inventory().useItem(defineid_);
}

void ShopPurchasePowerUI::closeAnimated() {
    GlobalFun::closeMsgBoxAni(this, widgets_->content);
}

// Both reads come before redraw: the purchase changes the remaining count, and with it the price
// step, as well as the owned count.
void ShopPurchasePowerUI::onStoreBought(const EventArgs&) {
    readStore();
    readOwned();
    redraw();
    GlobalFun::showTips(kTextBought);
}

// Using an item affects the owned count alone, so the offer and its price are not read again.
void ShopPurchasePowerUI::onItemUsed(const EventArgs&) {
    readOwned();
    widgets_->ownNum->setString(std::to_string(owned_));
}

void ShopPurchasePowerUI::onQuickUsed(const evt::QUICKUSE_CLOSE_BUYPOWER&) {
    if (closesOnQuickUse(defineid_)) {
        close();
    }
}
