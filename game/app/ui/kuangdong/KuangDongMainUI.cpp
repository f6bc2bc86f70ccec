/*
 * Fits the shared map view to the mine by supplying its pool, requests, texts and currency, and
 * adds the two special cells that lead down a layer or into the glaze cave. Touches go out as
 * requests, and replies return through the pool as events that redraw the map, one cell, the
 * counts or the countdowns. The busy mark is shared by all showings; touchSpecial sets it, and the
 * cave's exit event or a refusal releases it.
 */
#include "app/ui/kuangdong/KuangDongMainUI.h"

#include "app/global/EVT.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/ShopTypes.h"
#include "app/ui/kuangdong/KuangDongDataPoll.h"
#include "app/ui/kuangdong/KuangDongEvents.h"
#include "app/ui/kuangdong/KuangDongLiuLiDataPoll.h"
#include "app/ui/kuangdong/KuangDongMsg.h"
#include "app/ui/kuangdong/KuangdongWindowIds.h"
#include "engine/base/StateReset.h"

HG_REGISTER_WINDOW(KuangDongMainUI);

namespace {

constexpr const char* kMineBarred = "无法进入";

KuangDongDataPoll& minePool() {
    return KuangDongDataPoll::get();
}

// A dig in flight, shared by every showing of the window.
bool& mineBusyMark() {
    static bool busy = false;
    return busy;
}

}  // namespace

void KuangDongMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::KUANGDONG_UPDATECD, EventHandler([this](const EventArgs&) { updateCD(); }), this);
    registEvent([this](const evt::KUANGDONG_DIGGBACK& dug) { diggBack(dug.reply.Pos, dug.reply.Block); });
    registEvent(
        [this](const evt::KUANGDONG_OPENBOX& taken) { updateMapMess(taken.reply.Pos, taken.reply.Block); });
    registEvent(EVT::KUANGDONG_UPDATETIMES, EventHandler([this](const EventArgs&) { updateDiggTimes(); }),
                this);
    registEvent(EVT::KUANGDONG_UPDATMAP, EventHandler([this](const EventArgs&) { redraw(); }), this);
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) { updateGoldInfo(); }), this);
    registEvent(EVT::TIME_TO_NEW_DAY, EventHandler([this](const EventArgs&) {
                    // The re-fetched state redraws the map and lifts the block.
                    if (KuangDongMsg::isMonday()) {
                        setInputBlock(true);
                    }
                }),
                this);
    // Entering the cave through touchSpecial leaves the mine marked busy. This frees it when the
    // player comes out; without it the mark would outlast the visit.
    registEvent(EVT::LIULIDONG_EXIT, EventHandler([this](const EventArgs&) { setBusy(false); }), this);
    registEvent(EVT::KUANGDONG_REFUSED, EventHandler([this](const EventArgs&) { releaseMap(); }), this);
    // build draws whatever the pool holds already; this request brings the counts up to date
    // through KUANGDONG_UPDATETIMES.
    reqSMKDTimes();
}

void KuangDongMainUI::build() {
    WidgetBinder binder = buildMap();
    binder.onClick("//Button_Help", [] { GlobalFun::showHelp(kHelp); });
    binder.onClick("//Button_Back", [this] { close(); });
    binder.onClick("//Button_shop", [] { GlobalFun::OpenShopScore(static_cast<int>(ShopType::SMKD)); });
    binder.onClick("//Button_Rank", [] {
        // The order matters: storing the droop list is what opens the ranking window, so that list
        // is requested last, after the two that are merely stored.
        reqSmkdHighRank();
        reqSmkdMiddleRank();
        reqSmkdDroopRank();
    });
    w_->balanceIcon->loadTexture(GlobalFun::getRewardUiInfo(RewardType::jinli, 0).icon);
    updateCD();
    updateDiggTimes();
    updateGoldInfo();
    redraw();
}

void KuangDongMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, 1, true);
    w_->shopTip->setVisible(MainCity::ports().currencyShopAward(ShopType::SMKD));
    // Checked on every showing, so a player who is still inside is taken back to the cave window.
    // The state value has to leave kInside before this window is shown again, or the cave opens
    // once more.
    if (KuangDongLiuLiDataPoll::get().getLiuLiState() == KuangDongLiuLiDataPoll::kInside) {
        showUI(eUI::UI_LiuLiDongMainUI);
    }
}

void KuangDongMainUI::redraw() {
    // Before the first state the layer is 0, so build can call this with an empty pool.
    udpateDataMap(true, minePool().getCurLayer());
}

const char* KuangDongMainUI::buyTitle(int buyType) const {
    return buyType == KuangDongTables::kBuyDigg ? "神秘矿洞挖掘次数" : "神秘矿洞攻击次数";
}

void KuangDongMainUI::sendBuy(int buyType, std::uint32_t count) const {
    reqBuyKuangDongTimes(buyType, count);
}

bool KuangDongMainUI::glows(std::uint8_t kind) const {
    // The two cells that lead somewhere else glow: the way to the next layer and the way into the
    // cave.
    return kind == SMMineType::Entry || kind == SMMineType::LiuliEntry;
}

double KuangDongMainUI::currency() const {
    return PlayerData::get().getJinLi();
}

bool& KuangDongMainUI::busyFlag() const {
    return mineBusyMark();
}

const KuangDongCounts& KuangDongMainUI::pool() const {
    return minePool();
}

void KuangDongMainUI::sendDigg(std::uint8_t pos) const {
    reqSMKDDigg(pos);
    // The dig reply changes a cell in the pool; the remaining digs and the countdown come with
    // this second request.
    reqSMKDTimes();
}

void KuangDongMainUI::sendOpenBox(std::uint8_t pos) const {
    reqSMKDDOPenBox(pos);
}

void KuangDongMainUI::sendFight(std::uint8_t pos) const {
    reqSMKDFight(pos);
}

void KuangDongMainUI::touchSpecial(int pos, const pkt::SC_Gezi& cell) {
    // Positions run from 1 to 36, so the narrowing to one byte loses nothing.
    const auto at = static_cast<std::uint8_t>(pos);
    if (cell.GeziType == SMMineType::Entry) {
        setBusy(true);
        reqSMKDNextLayer(at);
    } else if (cell.GeziType == SMMineType::LiuliEntry) {
        // This test comes before setBusy, so the early return leaves the map free for further
        // touches. Any state other than kBarred, including -1 before the first report, lets the
        // request go out.
        if (KuangDongLiuLiDataPoll::get().getLiuLiState() == KuangDongLiuLiDataPoll::kBarred) {
            GlobalFun::showErroTips(kMineBarred);
            return;
        }
        setBusy(true);
        // The intent is recorded before the request, so it is already in place when the reply is
        // handled.
        KuangDongLiuLiDataPoll::get().setEnterState(true);
        reqLiuLiEnter(at);
    }
}

// Clears the shared mark along with the other registered state, since no window's end does it.
HG_REGISTER_STATE("KuangDongMainUI", [] { mineBusyMark() = false; });
