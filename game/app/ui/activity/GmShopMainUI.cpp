/*
 * Shows the GM shop tab by tab and sells its goods singly or all at once. An open reply is stored
 * in GmShopData first; then it either opens the window or, while the buy-all flag is up, raises
 * GMSHIP_BUYALL_SUCC for a window already open. The window copies the reply's counts into left_,
 * which decides what is sold out, what a cell says and how much a buy-all takes. Single purchases
 * run through the base class, with current_ naming the chosen good between the click and the
 * reply.
 */
#include "app/ui/activity/GmShopMainUI.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/GoodsShopParts.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityMsg.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/enccenter/Enccenter.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shopscore/Shopscore.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(GmShopMainUI);

namespace {

constexpr std::int64_t kTextExplain = 200005;
constexpr std::int64_t kTextNotEnoughTitle = 110299;

std::int64_t gmVip() {
    return PlayerData::get().getVipLevel();
}

void gmTip(const std::string& text) {
    openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = text});
}

}  // namespace

namespace GmShopRules {

// Both limits at 0 mean unlimited, which is told apart from 0 left by the empty optional. A count
// in `left` is taken as it stands, without the VIP factor. Without one, maxbuy goes before
// totalmaxbuy: maxbuy 3, totalmaxbuy 10 and a factor of 2 give 6, while maxbuy 0 with the same
// total gives 20.
std::optional<double> remaining(const gamedata::ShopGoodsRow& row, const std::map<std::int64_t, double>& left,
                                std::int64_t vipLevel) {
    if (row.maxbuy == 0 && row.totalmaxbuy == 0) {
        return std::nullopt;
    }
    if (const auto found = left.find(row.defineid); found != left.end()) {
        return found->second;
    }
    const double limit = static_cast<double>(row.maxbuy == 0 ? row.totalmaxbuy : row.maxbuy);
    return limit * gamedata::privilegeFactor(row, vipLevel);
}

}  // namespace GmShopRules

// The base init listens for single purchases; the buy-all result comes as a separate event that
// carries no data used here, so onBuyAllDone reads GmShopData instead.
void GmShopMainUI::init(const UIArgs& args) {
    GoodsShopWindow::init(args);
    subType_ = 1;
    registEvent(EVT::GMSHIP_BUYALL_SUCC, EventHandler([this](const EventArgs&) { onBuyAllDone(); }), this);
}

// Rebuilds left_ from the last open reply alone, so counts written by single purchases since then
// are dropped. A good the reply does not name falls back to its row's limit in
// GmShopRules::remaining.
void GmShopMainUI::fillRemaining() {
    left_.clear();
    for (const pkt::OneBuyItem& item : GmShopData::get().buylist) {
        left_[item.itemid] = static_cast<double>(item.left);
    }
}

// The order matters: showTab needs the list and cell model from bindShop, the tip in widgets_, and
// the counts from fillRemaining, so it comes last.
void GmShopMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    bindShop(binder, [](std::int64_t tab, const std::vector<gamedata::ShopGoodsRow*>&) {
        return "GM" + std::to_string(tab);
    });
    widgets_ = Widgets{.tip = binder.ref<engine::ui::Text>("//Text_tip")};
    binder.need<engine::ui::Text>("//Text_explain")->setString(GlobalFun::getConsStr(kTextExplain));
    binder.onClick("//Button_buyAll", [this] { buyAll(); });
    fillRemaining();
    showTab(1);
}

void GmShopMainUI::showTab(std::int64_t tab) {
    // Set before the list is filled, because drawCell and goodsRow look goods up under subType_.
    subType_ = tab;
    const std::int64_t vip = gmVip();
    shown_ = gamedata::shopTabRows(gamedata::kGMShopTable, tab, PlayerData::get().getLevel(),
                                   [this, vip](const gamedata::ShopGoodsRow& row) {
                                       // Tells shopTabRows which rows are sold out; an unlimited
                                       // row has no count and so does not qualify.
                                       const std::optional<double> left =
                                           GmShopRules::remaining(row, left_, vip);
                                       return left && *left <= 0;
                                   });
    fillList(shown_);
    widgets_->tip->setString("GM" + std::to_string(tab) + "可解锁");
}

// Also runs on cells already in the list after a purchase, so each visibility and enabled state is
// set both ways and not just switched on.
void GmShopMainUI::drawCell(engine::Node& cell, const gamedata::ShopGoodsRow& row) {
    WidgetBinder binder(*this, cell, std::string(kLayout) + " cell");
    const std::vector<gamedata::Price> prices = goodsshop::prices(row);
    goodsshop::paintGoods(
        binder, row,
        prices.empty() ? std::string() : DialogParts::plainNumber(static_cast<double>(prices[0].amount)));
    const ShopBuyCheck check = ShopScore::CanBuyByDefined(ShopType::GMSHOP, subType_, row.defineid);
    auto* button = binder.need<engine::ui::Button>("//Button_buy");
    const std::int64_t id = row.defineid;
    DialogParts::onClick(button,
                         check.ok ? std::function<void()>([this, id] { buy(id); }) : std::function<void()>{});
    button->setEnabled(check.ok);
    button->setTouchEnabled(check.ok);
    button->setBright(check.ok);
    auto* limit = binder.need<engine::ui::Text>("//Text_limit");
    auto* soldOut = binder.need<engine::Node>("//Image_soldout");
    const std::optional<double> left = GmShopRules::remaining(row, left_, gmVip());
    // A good with a total limit of 1 is a one-time purchase, so its text goes without the word for
    // "today".
    const std::string prefix = row.totalmaxbuy == 1 ? "" : "今日";
    soldOut->setVisible(left && *left <= 0);
    button->setVisible(!(left && *left <= 0));
    if (!left) {
        // For unlimited goods the label is free to show the unlock condition, and does so just
        // when the check failed for reason 1.
        limit->setVisible(!check.ok && check.reason == 1);
        limit->setString(gamedata::gmShopConditionText(row.cond));
    } else if (*left <= 0) {
        limit->setVisible(true);
        limit->setString(prefix + "已达购买上限");
    } else {
        limit->setVisible(true);
        limit->setString(prefix + "可买" + DialogParts::plainNumber(*left) + "次");
    }
}

// The id is looked up in the tab shown, and an unknown one is ignored. The price check, the
// dialog's quotes and the later purchase all work on current_, so it must be set before calPrice
// is asked.
void GmShopMainUI::buy(std::int64_t goodsId) {
    const gamedata::ShopGoodsRow* row = goodsRow(goodsId);
    if (row == nullptr) {
        return;
    }
    current_ = row;
    // Quoting a single piece doubles as the affordability test: a count of 0 means that at least
    // one of the prices cannot be met.
    if (calPrice(1, {}).count == 0) {
        gmTip("钻石不足！");
        return;
    }
    const std::optional<double> left = GmShopRules::remaining(*row, left_, gmVip());
    goodsshop::openPurchase(std::dynamic_pointer_cast<PurchaseHost>(shared_from_this()), *row, left);
}

// Goes through every tab of the shop, not just the one shown, and remembers the picked goods in
// selection_. The request itself names just the shop; selection_ stays here so that onBuyAllDone
// can list the rewards.
void GmShopMainUI::buyAll() {
    selection_.clear();
    std::map<std::int64_t, double> moneySums;
    if (const ShopScore::TabRows* tabs = ShopScore::shopTabs(ShopType::GMSHOP)) {
        for (const auto& [tab, rows] : *tabs) {
            for (const gamedata::ShopGoodsRow* row : rows) {
                const std::optional<double> left = GmShopRules::remaining(*row, left_, gmVip());
                // Unlimited goods are left out, since they give no number of times to buy. The
                // check uses the row's own tab, not subType_.
                if (!left || *left <= 0 ||
                    !ShopScore::CanBuyByDefined(ShopType::GMSHOP, tab, row->defineid)) {
                    continue;
                }
                // The VIP factor can leave a fraction, which is cut off: 4.5 left buys 4 times.
                const auto times = static_cast<std::int64_t>(*left);
                selection_.emplace_back(row, times);
                for (const gamedata::Price& price : goodsshop::prices(*row)) {
                    if (price.type != RewardType::commodity) {
                        // Adds up over all picked goods of one money type: 5 times 20 and 2 times
                        // 30 make 160.
                        moneySums[price.type] += static_cast<double>(price.amount * times);
                    }
                }
            }
        }
    }
    if (selection_.empty()) {
        gmTip("无可购买的物品！");
        return;
    }
    const double coupons = PlayerData::get().getNewUnBind();
    for (const auto& [type, sum] : moneySums) {
        if (coupons < sum) {
            openWindow(eUI::UI_ShopGoldNotEnough,
                       ShopGoldNotEnoughUI::Args{.title = GlobalFun::getConsStr(kTextNotEnoughTitle),
                                                 .moneyType = static_cast<std::int64_t>(MoneyType::liquan)});
            return;
        }
    }
    sendStoreBuyAll(toInt(ShopType::GMSHOP));
}

// The counts are refreshed before the tab is redrawn, as the cells read left_. A redraw returns
// the player to tab 1; with an empty buylist the cells stay as they are.
void GmShopMainUI::onBuyAllDone() {
    fillRemaining();
    if (!GmShopData::get().buylist.empty()) {
        showTab(1);
    }
    std::vector<RewardEntry> rewards;
    for (const auto& [row, times] : selection_) {
        // One purchase yields row->num pieces, so 3 times a pack of 10 is shown as 30.
        rewards.push_back(CommonAwardTips::make(static_cast<int>(row->itemtype),
                                                static_cast<int>(row->itemid), times * row->num));
    }
    openWindow(eUI::UI_EncCenterGift, enccenter::rewardsOf(rewards));
}

namespace {

void loadGmShop() {
    ShopMsg::ports().gmShopBuyAllStarted = [] { GmShopData::get().isBuyAll = true; };
    marketHooks().gmShopOpened = [](const pkt::SC_OpenMarket& reply) {
        GmShopData& gm = GmShopData::get();
        // Stored before the branch, because both ways lead to fillRemaining, which reads it.
        gm.buylist = reply.buylist;
        // The flag is left up here, so later open replies also count as buy-all results until
        // clearGmShopBuyAll or a reset lowers it.
        if (gm.isBuyAll) {
            EventManager::sendEvent(EVT::GMSHIP_BUYALL_SUCC);
        } else {
            openWindow(eUI::UI_GMSHOP_MIANUI);
        }
    };
    MainCity::ports().clearGmShopBuyAll = [] { GmShopData::get().isBuyAll = false; };
    ScriptPacketManager::RegistScriptPacket([](const pkt::SC_GMStoreMain& msg) {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{47, msg.errorcode == 1});
    });
    EnterMainCall::replace("SendCS_GMStoreMain", [] { SendCS_GMStoreMain(); });
    MainSceneExit::keepForReconnect("GmShopData", [] { GmShopData::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/GmShopMainUI", loadGmShop);
