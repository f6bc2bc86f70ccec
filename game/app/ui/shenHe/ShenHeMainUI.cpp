/*
 * Shows the feature's hub from what ShenHeDataPool holds and leads on to its other windows. The
 * labels and red points are drawn on show; afterwards SHENHE_OPEN_DOUTU redraws the labels and
 * SHENHE_UPDATE_REDPOINT the points. Both drawing methods go through the widget references that
 * `build` fills, so `build` has to come first. The challenge, shop and chart buttons send their
 * data request before opening the window, which therefore has to cope with a reply that comes
 * later.
 */
#include "app/ui/shenHe/ShenHeMainUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeEvents.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenHe/ShenHeWindowIds.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "engine/ui/ImageView.h"

#include <string>

HG_REGISTER_WINDOW(ShenHeMainUI);

namespace {

// The daily limit is looked up by the player's current VIP level. A missing row, a missing field
// or a value that is not a number counts as 0.
std::int64_t shenHeVipChallenges() {
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", PlayerData::get().getVipLevel());
    if (row == nullptr || !row->is_object()) {
        return 0;
    }
    const auto found = row->find("shenhechallenge");
    return found != row->end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

}  // namespace

// Works from the pool alone and touches no widget, so it can be called without an open window.
ShenHeMainUI::Points ShenHeMainUI::pointsNow() {
    const ShenHeDataPool& pool = ShenHeDataPool::get();
    Points points;
    // Until the server has sent challenge data, the challenge point stays off.
    if (const auto& challenge = pool.getChallengeData()) {
        // Lit while fights or level choices remain: with a limit of 3, 2 fights used light it,
        // while 3 used light it only if `chooseLevelTimes` is above 0. A limit of 0 leaves the
        // level choices as the sole reason.
        points.challenge = static_cast<std::int64_t>(challenge->challengsTimes) < shenHeVipChallenges() ||
                           challenge->chooseLevelTimes > 0;
    }
    points.shop = pool.getFreeRefreshTime() > 0 || pool.checkShopHaveUrgentNeedItem();
    points.altar = pool.getAltartFreeTime() > 0;
    points.charts = pool.checkZhenTuCanUpdate();
    return points;
}

void ShenHeMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::SHENHE_UPDATE_REDPOINT, EventHandler([this](const EventArgs&) { drawPoints(); }), this);
    registEvent(EVT::SHENHE_OPEN_DOUTU, EventHandler([this](const EventArgs&) { drawValues(); }), this);
}

void ShenHeMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .top = binder.ref<engine::Node>("//ProjectNode_top"),
        .hunjing = binder.ref<engine::ui::Text>("//Label_hunjing"),
        .value = binder.ref<engine::ui::Text>("//Label_zhentuzhi"),
        .activated = binder.ref<engine::ui::Text>("//Label_jihuo"),
        .challengePoint = binder.ref<engine::Node>("//Image_red_challenge"),
        .shopPoint = binder.ref<engine::Node>("//Image_red_shop"),
        .altarPoint = binder.ref<engine::Node>("//Image_red_altar"),
        .chartPoint = binder.ref<engine::Node>("//Image_red_chart"),
    };
    // Hidden here so that no point shows before `drawPoints` has worked out its state.
    for (engine::Node* point : {w_->challengePoint, w_->shopPoint, w_->altarPoint, w_->chartPoint}) {
        point->setVisible(false);
    }
    binder.need<engine::ui::ImageView>("//Image_hunjing")
        ->loadTexture(GlobalFun::getMoneyTypeMiniIcon(RewardType::soulcrystal, 0));
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(shenhe::kHelpRow); });
    binder.onClick("//Button_back", [this] { close(); });
    // Sends the request and opens nothing itself; the reply goes to the pool's
    // `recvZhenTuBangData`.
    binder.onClick("//Button_rank", [] { sendShenHeSort(); });
    binder.onClick("//Button_challenge", [this] {
        sendShenHeChallengeMain();
        showUI(eUI::UI_SHENHE_CHALLENGEUI);
    });
    binder.onClick("//Button_shop", [this] {
        sendMasterShopOpenMain();
        showUI(eUI::UI_SHENHE_SHOPUI);
    });
    binder.onClick("//Button_altar", [this] { showUI(eUI::UI_SHENHE_ALTAR_UI); });
    binder.onClick("//Button_chart", [this] {
        sendOpenZhenTu();
        showUI(eUI::UI_SHENHE_BATTLECHARTUI);
    });
}

void ShenHeMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->top, this, 1, false);
    drawValues();
    drawPoints();
}

void ShenHeMainUI::drawValues() {
    const ShenHeDataPool& pool = ShenHeDataPool::get();
    // The pool gives the crystals as a double; the cast drops any fraction, so 12.9 is shown as
    // 12.
    w_->hunjing->setString(std::to_string(static_cast<std::int64_t>(pool.getHunJing())));
    w_->value->setString(std::to_string(pool.getZhenTuZhi()));
    w_->activated->setString(std::to_string(pool.getActivityZhenTuNum()));
}

// All four points are worked out again on every call, so one event serves a change in any of them.
void ShenHeMainUI::drawPoints() {
    const Points points = pointsNow();
    w_->challengePoint->setVisible(points.challenge);
    w_->shopPoint->setVisible(points.shop);
    w_->altarPoint->setVisible(points.altar);
    w_->chartPoint->setVisible(points.charts);
}
