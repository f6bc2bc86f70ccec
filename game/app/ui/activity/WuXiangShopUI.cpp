/*
 * Draws the recharge-gated shop and guards its purchases. loadWuXiangShop() installs the hooks at
 * start: the market reply is stored in WxShopData and opens the window, whose build() copies the
 * purchase counts, shows the first tab and asks for the cumulative recharge. That answer updates
 * the shared total and repaints the tab on screen. The rules in WuXiangShopRules turn a good's
 * count and its check result into a label or a refusal, so drawCell() and buy() judge a good from
 * the same left_ map and the same ShopScore check.
 */
#include "app/ui/activity/WuXiangShopUI.h"
#include "app/global/EVT.h"
#include "app/public/InfiniteResourcePacket.h"
#include "app/ui/activity/GoodsShopParts.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/activity/ActivityMsg.h"
#include "app/ui/activity/WxShopData.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shopscore/Shopscore.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(WuXiangShopUI);

namespace {

// Empty text opens no window.
void wxTip(const std::string& text) {
    if (!text.empty()) {
        openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = text});
    }
}

// The total is stored before the window is looked up, because the repaint reads it again through
// the infiniteRecharge source, and because it has to be kept even when no scene or shop is there
// to show it. A window that is still loading or has no tab chosen is left alone.
void RecvSC_InfiniteShopMain(const pkt::SC_InfiniteShopMain& msg) {
    WxShopData::get().chargecount = msg.chargecount;
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        return;
    }
    if (auto shop = std::dynamic_pointer_cast<WuXiangShopUI>(scene->getUI(eUI::UI_WUXIANGSHOP_MIANUI));
        shop && shop->status == eUIStatus::UIS_Loaded && shop->tab() != 0) {
        shop->showTab(shop->tab());
    }
}

}  // namespace

namespace WuXiangShopRules {

std::optional<double> remaining(const gamedata::ShopGoodsRow& row,
                                const std::map<std::int64_t, double>& left) {
    // A 0 in one column means that this kind of limit is not set; a good is unlimited when both
    // are 0. The empty result differs from 0, which means sold out.
    if (row.maxbuy == 0 && row.totalmaxbuy == 0) {
        return std::nullopt;
    }
    if (const auto found = left.find(row.defineid); found != left.end()) {
        return found->second;
    }
    // The first limit wins when both are set: maxbuy 5 with totalmaxbuy 20 gives 5, while maxbuy 0
    // with totalmaxbuy 20 gives 20.
    return static_cast<double>(row.maxbuy == 0 ? row.totalmaxbuy : row.maxbuy);
}

std::string limitText(const gamedata::ShopGoodsRow& row, std::optional<double> left, bool ok, int reason) {
    const std::string prefix = gamedata::shopLimitWord(row);
    const std::string locked = "累充" + std::to_string(row.cond) + "元可购买";
    // A good without a limit has no count to show, so its label appears just for the recharge lock
    // (reason 1).
    if (!left) {
        return !ok && reason == 1 ? locked : "";
    }
    // Tested before the recharge lock: a good with 0 left reads as sold out even when its recharge
    // is not reached either. Reasons 3 and 4 give the same text although the local count may still
    // be above 0.
    if (*left <= 0 || (!ok && (reason == 3 || reason == 4))) {
        return prefix + "已达购买上限";
    }
    if (!ok && reason == 1) {
        return locked;
    }
    return prefix + "可买" + DialogParts::plainNumber(*left) + "次";
}

// Reason 1 names the missing amount: a threshold of 500 with 120 recharged asks for 380 more. A
// reason without a branch of its own ends in the currency text.
std::string refusal(int reason, std::int64_t threshold, std::int64_t chargecount) {
    if (reason == 1) {
        return "需再充值" + std::to_string(threshold - chargecount) + "元可购买！";
    }
    if (reason == 2) {
        return "等级不够!";
    }
    if (reason == 3 || reason == 4) {
        return "超过购买次数!";
    }
    return "货币不足够！";
}

}  // namespace WuXiangShopRules

void WuXiangShopUI::init(const UIArgs& args) {
    GoodsShopWindow::init(args);
    subType_ = 0;
    // A new day repaints the open tab so that limits and checks are evaluated again. Tab 0 means
    // that build() has not shown one yet, and drawing is skipped.
    registEvent(EVT::TIME_TO_NEW_DAY, EventHandler([this](const EventArgs&) {
                    if (subType_ != 0) {
                        showTab(subType_);
                    }
                }),
                this);
}

std::int64_t WuXiangShopUI::threshold(std::int64_t tab) const {
    const auto found = thresholds_.find(tab);
    return found != thresholds_.end() ? found->second : 0;
}

void WuXiangShopUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // A tab is named by the recharge its goods ask for.
    bindShop(binder, [this](std::int64_t tab, const std::vector<gamedata::ShopGoodsRow*>& rows) {
        // The first row speaks for the whole tab, so the rows of one tab are expected to share one
        // cond. The value is kept because buy() needs it for the refusal text; an empty tab gets
        // 0.
        thresholds_[tab] = rows.empty() ? 0 : rows.front()->cond;
        return "累充" + std::to_string(thresholds_[tab]);
    });
    binder.need<engine::Node>("//Button_buyAll");
    // Has to come before showTab(), since both the row order and the cells read left_. Goods that
    // the server does not list fall back to their row's limit in remaining().
    for (const pkt::OneBuyItem& item : WxShopData::get().buylist) {
        left_[item.itemid] = static_cast<double>(item.left);
    }
    showTab(1);
    // The tab is already drawn with the total held so far; the reply draws it again with the
    // current one.
    SendCS_InfiniteShopMain();
}

void WuXiangShopUI::showTab(std::int64_t tab) {
    subType_ = tab;
    // The callback tells shopTabRows() which goods are sold out. A good without a limit yields an
    // empty count and so does not qualify.
    const std::vector<const gamedata::ShopGoodsRow*> rows =
        gamedata::shopTabRows(gamedata::kInfiniteShopTable, tab, PlayerData::get().getLevel(),
                              [this](const gamedata::ShopGoodsRow& row) {
                                  const std::optional<double> left = WuXiangShopRules::remaining(row, left_);
                                  return left && *left <= 0;
                              });
    fillList(rows);
}

void WuXiangShopUI::drawCell(engine::Node& cell, const gamedata::ShopGoodsRow& row) {
    WidgetBinder binder(*this, cell, std::string(kLayout) + " cell");
    const std::vector<gamedata::Price> prices = goodsshop::prices(row);
    goodsshop::paintGoods(
        binder, row,
        prices.empty() ? std::string() : GlobalFun::GetWan(static_cast<double>(prices[0].amount)));
    const ShopBuyCheck check = ShopScore::CanBuyByDefined(ShopType::InfiniteShop, subType_, row.defineid);
    const std::optional<double> left = WuXiangShopRules::remaining(row, left_);
    // Reasons 3 and 4 mark a good as spent just when it has a limit; without one, the sold-out
    // picture stays hidden whatever the check says.
    const bool spent =
        (left && *left <= 0) || (left && !check.ok && (check.reason == 3 || check.reason == 4));
    auto* button = binder.need<engine::ui::Button>("//Button_buy");
    // The button stays live on reason 1, so that a tap reaches buy() and the player is told how
    // much recharge is missing. Other refusals, such as the level (2), disable it.
    const bool enabled = !spent && (check.ok || check.reason == 1);
    // The click handler keeps the id, not the row reference, and buy() looks the row up again at
    // the tap.
    const std::int64_t id = row.defineid;
    DialogParts::onClick(button, [this, id] { buy(id); });
    button->setVisible(true);
    button->setEnabled(enabled);
    button->setTouchEnabled(enabled);
    button->setBright(enabled);
    binder.need<engine::Node>("//Image_soldout")->setVisible(spent);
    auto* limit = binder.need<engine::ui::Text>("//Text_limit");
    const std::string text = WuXiangShopRules::limitText(row, left, check.ok, check.reason);
    limit->setVisible(!text.empty());
    limit->setString(text);
}

// Runs the check again at the tap, since level, currency or recharge may have changed after the
// cell was drawn. An unknown good or a full bag ends here without a tip from this method; a failed
// check explains itself through refusal().
void WuXiangShopUI::buy(std::int64_t goodsId) {
    const gamedata::ShopGoodsRow* row = goodsRow(goodsId);
    if (row == nullptr || GlobalFun::bagIsFullByRewardType(row->itemid, row->itemtype, row->num)) {
        return;
    }
    const ShopBuyCheck check = ShopScore::CanBuyByDefined(ShopType::InfiniteShop, subType_, goodsId);
    if (!check.ok) {
        wxTip(WuXiangShopRules::refusal(check.reason, threshold(subType_), WxShopData::get().chargecount));
        return;
    }
    current_ = row;
    // Empty for a good without a limit, and handed on that way, so the purchase dialog can tell
    // "no limit" from a count.
    const std::optional<double> left = WuXiangShopRules::remaining(*row, left_);
    goodsshop::openPurchase(std::dynamic_pointer_cast<PurchaseHost>(shared_from_this()), *row, left);
}

namespace {

void loadWuXiangShop() {
    // The purchase counts are stored before the window opens, because build() copies them once
    // from WxShopData.
    marketHooks().infiniteShopOpened = [](const pkt::SC_OpenMarket& reply) {
        WxShopData::get().buylist = reply.buylist;
        openWindow(eUI::UI_WUXIANGSHOP_MIANUI);
    };
    // Asked for each time the shop opens; 0 until its reply.
    ShopScore::condSources().infiniteRecharge = [] { return WxShopData::get().chargecount; };
    ScriptPacketManager::RegistScriptPacket(RecvSC_InfiniteShopMain);
    MainSceneExit::keepForReconnect("WxShopData", [] { WxShopData::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/WuXiangShopUI", loadWuXiangShop);
