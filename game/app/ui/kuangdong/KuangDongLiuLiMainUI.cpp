/*
 * Fits the shared map view to the glaze cave by supplying its pool, requests, texts and currency.
 * A touch becomes a request to the server; the answer comes back as an event registered in init,
 * which updates the cell, the counts or the countdowns. Leaving follows the same path: leave sends
 * a request, and the window stays open until LIULIDONG_EXIT arrives. The mark for a dig in flight
 * lives outside the window object, so it survives closing and reopening.
 */
#include "app/ui/kuangdong/KuangDongLiuLiMainUI.h"

#include "app/global/EVT.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/ShopTypes.h"
#include "app/ui/kuangdong/KuangDongEvents.h"
#include "app/ui/kuangdong/KuangDongLiuLiDataPoll.h"
#include "app/ui/kuangdong/KuangDongMsg.h"

#include "engine/base/StateReset.h"
#include "engine/ui/Button.h"

HG_REGISTER_WINDOW(KuangDongLiuLiMainUI);

namespace {

KuangDongLiuLiDataPoll& cavePool() {
    return KuangDongLiuLiDataPoll::get();
}

CommonAwardTips::Args caveRewards(const std::vector<pkt::OneReward>& rewards) {
    CommonAwardTips::Args popup;
    for (const pkt::OneReward& reward : rewards) {
        popup.rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                      static_cast<int>(reward.defineid), reward.count));
    }
    return popup;
}

// A dig in flight, shared by every showing of the window.
bool& liuLiBusyMark() {
    // A static local instead of a member, returned by reference so that busyFlag lets the map view
    // both read and change the same mark.
    static bool busy = false;
    return busy;
}

}  // namespace

void KuangDongLiuLiMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::LIULIDONG_UPDATECD, EventHandler([this](const EventArgs&) { updateCD(); }), this);
    registEvent([this](const evt::LIULIDONG_DIGGBACK& dug) { diggBack(dug.reply.Pos, dug.reply.Block); });
    registEvent(
        [this](const evt::LIULIDONG_OPENBOX& taken) { updateMapMess(taken.reply.Pos, taken.reply.Block); });
    registEvent(EVT::LIULIDONG_UPDATETIMES, EventHandler([this](const EventArgs&) { updateDiggTimes(); }),
                this);
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) { updateGoldInfo(); }), this);
    registEvent(EVT::LIULIDONG_BATTLE_OVER, EventHandler([this](const EventArgs&) { battleOver(); }), this);
    registEvent(EVT::LIULIDONG_REFUSED, EventHandler([this](const EventArgs&) { releaseMap(); }), this);
    registEvent([this](const evt::LIULIDONG_EXIT& left) {
        // The list is copied before close(), so the popup below does not depend on what closing
        // does to the window or the event.
        const std::optional<MineRewardList> rewards = left.rewards;
        close();
        // A list of one entry shows no popup.
        if (rewards && rewards->size() > 1) {
            openWindow(eUI::UI_CommonAwardTips, caveRewards(*rewards));
        }
    });
    // On a day change the cave window closes only if the new day is a Monday; on other days it
    // stays as it is.
    registEvent(EVT::TIME_TO_NEW_DAY, EventHandler([this](const EventArgs&) {
                    if (KuangDongMsg::isMonday()) {
                        close();
                    }
                }),
                this);
    // Asks for current counts. When the pool takes them in updateTimeMess it sends
    // LIULIDONG_UPDATETIMES, which leads to updateDiggTimes here.
    reqLiuLiRefreshCount();
}

void KuangDongLiuLiMainUI::build() {
    WidgetBinder binder = buildMap();
    // The layer text is hidden because the cave has no layer to show; for the same reason
    // udpateDataMap gets false and 0 below, where the mine passes true and its current layer.
    binder.need<engine::Node>("//Text_myLayer")->setVisible(false);
    binder.need<engine::Node>("//Text_9")->setVisible(false);
    binder.need<engine::ui::Text>("//Text_8")->setString("我的琉璃币");
    binder.need<engine::ui::ImageView>("//Image_2")->loadTexture("kuangdong/liulikuangdong.png");
    w_->balanceIcon->loadTexture(GlobalFun::getRewardUiInfo(RewardType::liulibi, 0).icon);
    binder.need<engine::ui::Button>("//Button_shop")->loadTextureNormal("kuangdong/liulishangdain.png");
    binder.need<engine::Node>("//Button_Rank")->setVisible(false);
    binder.onClick("//Button_Help", [] { GlobalFun::showHelp(kHelp); });
    binder.onClick("//Button_shop", [] { GlobalFun::OpenShopScore(static_cast<int>(ShopType::Liuli)); });
    // The window closes only when the server confirms the exit or the give-up.
    binder.onClick("//Button_Back", [this] { leave(); });
    updateCD();
    updateGoldInfo();
    udpateDataMap(false, 0);
}

void KuangDongLiuLiMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, 1, true);
    w_->shopTip->setVisible(MainCity::ports().currencyShopAward(ShopType::SMKD));
}

void KuangDongLiuLiMainUI::leave() {
    // Before the first state there is no map, and the method falls through to the give-up question
    // just as it does for a map without an exit cell.
    if (const std::vector<pkt::SC_Gezi>* map = mapData()) {
        for (std::size_t i = 0; i < map->size(); ++i) {
            if ((*map)[i].GeziType == SMMineType::LiuliExit) {
                // Positions on the wire count from 1 while the vector counts from 0, so an exit at
                // index 35 is sent as 36. The first exit found is used and the search ends there.
                reqLiuLiExit(static_cast<std::uint8_t>(i + 1));
                return;
            }
        }
    }
    // Nothing is sent until the player confirms; dismissing the box leaves the cave as it was.
    showUI(
        eUI::UI_CommonUIMsgBox,
        CommonUIMsBox::Args{.text = kGiveUpText, .kind = 2, .confirm = UICallback([] { reqLiuLiGiveUp(); })});
}

void KuangDongLiuLiMainUI::battleOver() {
    const auto& rewards = cavePool().getBattleRewards();
    if (!rewards) {
        return;
    }
    // The popup's arguments are built now and captured by value, because the lambda runs half a
    // second later, when the pool may already hold other rewards.
    const CommonAwardTips::Args popup = caveRewards(*rewards);
    GlobalFun::delayPerform(
        frameNode.get(), [popup] { openWindow(eUI::UI_CommonAwardTips, popup); }, kRewardDelay);
}

const char* KuangDongLiuLiMainUI::buyTitle(int buyType) const {
    // Any type other than kBuyDigg gets the attack title.
    return buyType == KuangDongTables::kBuyDigg ? "琉璃矿洞挖掘次数" : "琉璃矿洞攻击次数";
}

void KuangDongLiuLiMainUI::sendBuy(int buyType, std::uint32_t count) const {
    reqLiuLiBuyCount(buyType, count);
}

double KuangDongLiuLiMainUI::currency() const {
    return PlayerData::get().getLiuLiGold();
}

bool& KuangDongLiuLiMainUI::busyFlag() const {
    return liuLiBusyMark();
}

const KuangDongCounts& KuangDongLiuLiMainUI::pool() const {
    return cavePool();
}

void KuangDongLiuLiMainUI::sendDigg(std::uint8_t pos) const {
    reqLiuLiDigg(pos);
    // The dig reply patches a cell in the pool, not the remaining digs or the countdown, so these
    // are requested separately right after the dig.
    reqLiuLiRefreshCount();
}

void KuangDongLiuLiMainUI::sendOpenBox(std::uint8_t pos) const {
    reqLiuLiOpenBox(pos);
}

void KuangDongLiuLiMainUI::sendFight(std::uint8_t pos) const {
    reqLiuLiBattle(pos);
}

void KuangDongLiuLiMainUI::touchSpecial(int pos, const pkt::SC_Gezi& cell) {
    // Touching the exit leaves at once, without a question. Other kinds that reach this method are
    // ignored.
    if (cell.GeziType == SMMineType::LiuliExit) {
        reqLiuLiExit(static_cast<std::uint8_t>(pos));
    }
}

// The mark outlives every window, so it needs its own reset; a dig still unanswered at that moment
// would otherwise leave it set.
HG_REGISTER_STATE("KuangDongLiuLiMainUI", [] { liuLiBusyMark() = false; });
