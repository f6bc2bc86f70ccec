#include "app/ui/common/shop/ShopPurchasePowerUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/RewardEnums.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

HG_REGISTER_WINDOW(ShopPurchasePowerUI);

namespace {

using DialogParts::find;

constexpr std::int64_t kTextNoPurchasesLeft = 110109;
constexpr std::int64_t kTextBought = 110136;
constexpr std::int64_t kTextNoneOwned = 110137;

constexpr std::array<std::pair<std::int64_t, ShopPurchasePowerUI::ItemTexts>, 5> kTexts{{
    {ITEM_ID_JLD, {110133, 110130}},
    {ITEM_ID_TLD, {110134, 110131}},
    {ITEM_ID_ZTL, {110135, 110132}},
    {ITEM_ID_XZLS, {110169, 110168}},
    {ITEM_ID_XZLB, {110170, 110168}},
}};

// The dialogs that the quick-use count window closes after its use request.
bool closesOnQuickUse(std::int64_t defineid) {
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
        const std::int64_t k = std::clamp<std::int64_t>(purchaseNumber, 1, last);
        const gamedata::Json& entry = (*row)[static_cast<std::size_t>(k - 1)];
        if (entry.is_number()) {
            price = entry.get<double>();
        } else {
            engine::log::error("storeitemprice {}: entry {} is not a number", defineid, k);
        }
    }
    // A store list without a discount reads 0 for it; that is no discount, not a free store.
    const double factor = priceoff > 0 ? priceoff : 1;
    return static_cast<std::int64_t>(std::floor(price * factor));
}

void ShopPurchasePowerUI::init(const UIArgs& args) {
    GameUI::init(args);
    defineid_ = args.getOr<std::int64_t>(0, 0);
    texts_ = textsOf(defineid_);
    if (!texts_) {
        engine::log::error("ShopPurchasePowerUI: item {} is not one the dialog sells", defineid_);
        return;
    }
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
    const StoreData& store = ShopMgr::get().storedata;
    const StoreItem* item = store.itemByDefineid(defineid_);
    if (item == nullptr) {
        engine::log::error("ShopPurchasePowerUI: the store list does not hold item {}", defineid_);
        record_.reset();
        price_ = 0;
        return;
    }
    record_ = *item;
    price_ = calPrice(defineid_, item->price, item->total - item->buytimes + 1, store.priceoff);
}

void ShopPurchasePowerUI::readOwned() {
    owned_ = showType_ ? static_cast<std::int64_t>(GlobalFun::getGoodsCount(*showType_, defineid_)) : 0;
}

void ShopPurchasePowerUI::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    content_ = find<engine::Node>(root.get(), "Panel_Content");
    buyPanel_ = find<engine::Node>(root.get(), "Panel_buy");
    buyNum_ = find<engine::ui::Text>(root.get(), "Label_buyNum");
    ownNum_ = find<engine::ui::Text>(root.get(), "Label_ownNum");
    priceLabel_ = find<engine::ui::Text>(root.get(), "Label_price");
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Button_buy"), [this] { buy(); });
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Button_use"), [this] { use(); });
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Button_close"), [this] { closeAnimated(); });
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Image_icon"), [this] {
        if (showType_) {
            GlobalFun::showInfo(defineid_, showType_);
        }
    });
    registMember<&ShopPurchasePowerUI::onStoreBought>(EVT::REFRESH_STOREONE);
    registMember<&ShopPurchasePowerUI::onItemUsed>(EVT::USE_COMMODITY_ITEM);
    registMember<&ShopPurchasePowerUI::onQuickUsed>(EVT::QUICKUSE_CLOSE_BUYPOWER);
}

void ShopPurchasePowerUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (!texts_) {
        close();
        return;
    }
    if (filled_) {
        return;
    }
    filled_ = true;
    const engine::Node* root = frameNode.get();
    const DialogParts::ItemLook look = DialogParts::lookOf(rewardType_, defineid_);
    DialogParts::paintHead(
        {find<engine::ui::ImageView>(root, "Image_diban"), find<engine::ui::ImageView>(root, "Image_icon"),
         find<engine::ui::ImageView>(root, "Image_frame")},
        look, rewardType_, defineid_);
    DialogParts::setText(find<engine::ui::Text>(root, "Label_tips"), GlobalFun::getConsStr(texts_->tips));
    DialogParts::setText(find<engine::ui::Text>(root, "Label_itemValue"),
                         GlobalFun::getConsStr(texts_->itemValue));
    const double priceoff = ShopMgr::get().storedata.priceoff;
    DialogParts::setVisible(find<engine::Node>(root, "Image_zhekou"), priceoff > 0 && priceoff < 1);
    redraw();
    GlobalFun::AttachMsgBoxAni(content_);
}

void ShopPurchasePowerUI::redraw() {
    DialogParts::setText(ownNum_, std::to_string(owned_));
    const bool limited = record_ && record_->buytimes >= 0;
    DialogParts::setVisible(buyPanel_, limited);
    if (limited) {
        DialogParts::setText(buyNum_, std::to_string(record_->buytimes));
    }
    DialogParts::setText(priceLabel_, std::to_string(price_));
}

void ShopPurchasePowerUI::buy() {
    if (!record_) {
        engine::log::error("ShopPurchasePowerUI: item {} cannot be bought: the store list does not hold it",
                           defineid_);
        return;
    }
    if (record_->buytimes == 0) {
        GlobalFun::showTips(kTextNoPurchasesLeft);
        return;
    }
    if (PlayerData::get().getUnbind() < static_cast<double>(record_->price)) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    CSStoreBuyGoods(record_->id, 1);
}

void ShopPurchasePowerUI::use() {
    if (owned_ <= 0) {
        GlobalFun::showTips(kTextNoneOwned, {name_});
        return;
    }
    InventoryData::get().useItemHandle(defineid_);
}

void ShopPurchasePowerUI::closeAnimated() {
    if (content_ == nullptr) {
        close();
        return;
    }
    GlobalFun::closeMsgBoxAni(this, content_);
}

void ShopPurchasePowerUI::onStoreBought(const EventArgs&) {
    readStore();
    readOwned();
    redraw();
    GlobalFun::showTips(kTextBought);
}

void ShopPurchasePowerUI::onItemUsed(const EventArgs&) {
    readOwned();
    DialogParts::setText(ownNum_, std::to_string(owned_));
}

void ShopPurchasePowerUI::onQuickUsed(const EventArgs&) {
    if (closesOnQuickUse(defineid_)) {
        close();
    }
}
