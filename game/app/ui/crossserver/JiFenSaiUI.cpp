/*
 * Draws the points match from the state held in CrossServerDataPoll and turns taps into requests.
 * Requests change nothing here directly: a REFRESH_JIFENSAI event leads to onRefresh, which
 * redraws the figures and then shows either the targets or, with an end time of 0, the final
 * standing. Target redraws are put off while a battle window is visible and made up in onShow. The
 * refresh button is locked by touchRefresh and released when a target's appear animation ends or
 * the window hides. Build must have filled widgets_ before the drawing methods run.
 */
#include "app/ui/crossserver/JiFenSaiUI.h"
#include "app/ui/crossserver/ContestPoints.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/CommonBuyTimesUI.h"
#include "app/ui/crossserver/ContestPoints.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerEvents.h"
#include "app/ui/crossserver/CrossserverWindowIds.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/actions/Actions.h"

#include <algorithm>
#include <array>
#include <string>

HG_REGISTER_WINDOW(JiFenSaiUI);

namespace {

constexpr std::array<const char*, 4> kJifenCampBadges{
    "crossserver/zhenrong_san.png", "crossserver/zhenrong_e.png", "crossserver/zhenrong_shou.png",
    "crossserver/zhenrong_zhong.png"};

CrossServerDataPoll& jifenPool() {
    return CrossServerDataPoll::get();
}

// Covers the animation before the battle as well as the battle itself, so a target redraw waits
// through both.
bool jifenBattleOnScreen() {
    return GlobalFun::isUiVisible(eUI::UI_BATTLE) || GlobalFun::isUiVisible(eUI::UI_BATTLE_BEFORE_ANIM);
}

// Zero or less means no purchase is left: with an allowance of 5 and 3 bought it gives 2.
std::int64_t jifenPurchasesLeft() {
    return crossServerVipAllowance(PlayerData::get().getVipLevel(), false) - jifenPool().getBuyTimes();
}

}  // namespace

// The price depends on how many purchases the pool already counts, so the same count can cost a
// different sum after a purchase.
double JiFenSaiUI::calcBuyPrice(std::int64_t count) {
    return static_cast<double>(crossServerBuyPrice(jifenPool().getBuyTimes(), count, false));
}

std::int64_t JiFenSaiUI::calcZhengbadian(double power) {
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::calcZhengbadian(power);
}

void JiFenSaiUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent([this](const evt::REFRESH_JIFENSAI& changed) { onRefresh(changed.animate); }, this);
    registEvent(EVT::UPDATE_JIFEN_WIN_REWARD, EventHandler([this](const EventArgs&) { updateRedPoint(); }),
                this);
    registEvent(EVT::UPDATE_RED_JIFEN_POINT, EventHandler([this](const EventArgs&) { updateRedPoint(); }),
                this);
    registEvent(EVT::UPDATE_ZHENGBADIAN, EventHandler([this](const EventArgs&) { refreshBaseInfo(); }), this);
    registEvent(EVT::OPEN_JIFEN_WIN_REWARD,
                EventHandler([this](const EventArgs&) { showUI(eUI::UI_JIFEN_WIN_REWARD); }), this);
    registEvent(EVT::CROSS_CLOSE_JIFEN, EventHandler([this](const EventArgs&) { close(); }), this);
}

void JiFenSaiUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_shop", [] { SendOpenMarket(static_cast<int>(Enum_Shop::zhengba)); });
    binder.onClick("//Button_rank", [this] { showUI(eUI::UI_JIFEN_RANK_REWARD); });
    binder.onClick("//Button_winReward", [this] {
        // The reward window opens at once only if the pool already has the claim state. Otherwise
        // that state is requested, and the window opens when OPEN_JIFEN_WIN_REWARD arrives.
        if (jifenPool().isInitedWinTimesEnc()) {
            showUI(eUI::UI_JIFEN_WIN_REWARD);
        } else {
            reqWinTimsEnc(false);
        }
    });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(CrossServerDataPoll::kHelpEntry); });
    binder.onClick("//Button_add", [this] { tryBuyTimes(); });
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .infoPanel = binder.ref<engine::Node>("//Panel_info"),
        .resultPanel = binder.ref<engine::Node>("//Panel_result"),
        .freeRefresh = binder.ref<engine::Node>("//Panel_freeRefresh"),
        .freeCount = binder.ref<engine::ui::Text>("//Text_freeCount"),
        .paidRefresh = binder.ref<engine::Node>("//Panel_paidRefresh"),
        .refresh = binder.onClickRef<engine::ui::Button>("//Button_refresh", [this] { touchRefresh(); }),
        .battleTimes = binder.ref<engine::ui::Text>("//Text_battleTimes"),
        .rank = binder.ref<engine::ui::Text>("//Text_rank"),
        .zhengbadian = binder.ref<engine::ui::Text>("//Text_zhengbadian"),
        .jifen = binder.ref<engine::ui::Text>("//Text_jifen"),
        .endCaption = binder.ref<engine::Node>("//Text_endTitle"),
        .endTime = binder.ref<engine::ui::Text>("//Text_endTime"),
        .winRed = binder.ref<engine::Node>("//Image_winRed"),
        .resultTip = binder.ref<engine::ui::Text>("//Text_resultTip"),
        .targets = partsOf<TargetPanel, kTargetPanels>([&](std::size_t i) {
            // Layout names count from 1 while the tap handler keeps the zero-based index, so
            // Panel_target1 calls touchTarget(0).
            const std::string name = "Panel_target" + std::to_string(i + 1);
            auto& root = *binder.onClick("//" + name, [this, i] { touchTarget(i); });
            WidgetBinder part = binderFor(root, name);
            return TargetPanel{
                .root = root,
                .server = part.ref<engine::ui::Text>("//Text_server"),
                .name = part.ref<engine::ui::Text>("//Text_name"),
                .power = part.ref<engine::ui::Text>("//Text_power"),
                .camp = part.ref<engine::ui::ImageView>("//Image_camp"),
                .figure = part.ref<engine::ui::ImageView>("//Image_figure"),
                .pedestal = part.ref<engine::Node>("//Image_pedestal"),
                .info = part.ref<engine::Node>("//Panel_detail"),
                .beaten = part.ref<engine::Node>("//Image_beaten"),
                .defeat = part.ref<engine::Node>("//Panel_defeat"),
                .points = part.ref<engine::ui::Text>("//Text_points"),
                .effect = part.ref<engine::Node>("//Panel_effect"),
            };
        }),
        .plates = partsOf<CampPlate, 4>([&](std::size_t i) {
            const std::string name = "Panel_plate" + std::to_string(i + 1);
            WidgetBinder part = binderFor(binder.ref<engine::Node>("//" + name), name);
            return CampPlate{.name = part.ref<engine::ui::Text>("//Text_name"),
                             .server = part.ref<engine::ui::Text>("//Text_server")};
        }),
    };
    // Sets the red mark's first state; the events registered in init only cover later changes. It
    // reads widgets_, so it must stay below the assignment.
    updateRedPoint();
}

// Releases the animation data of the appear effect that initTarget plays.
void JiFenSaiUI::teardown() {
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kAppearEffect));
}

void JiFenSaiUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, true);
    refreshBaseInfo();
    // Makes up for the target redraw that onRefresh skipped during a battle. It runs without the
    // appear animation, and the flag is cleared so that the next showing does not repeat it.
    if (redrawOnShow_) {
        redrawOnShow_ = false;
        refreshTargets(false);
    }
    const auto& targets = jifenPool().getTargetListPaihang();
    // An empty list counts as having no live target, so the first showing without targets also
    // asks for a new set.
    const bool anyAlive = std::any_of(targets.begin(), targets.end(),
                                      [](const pkt::KFTargetItem& item) { return item.dead == 0; });
    if (anyAlive) {
        autoRefreshSent_ = false;
    } else if (!autoRefreshSent_) {
        // Set before the request goes out, so showing the window again with the same beaten
        // targets sends nothing more. A live target, seen here or in refreshTargets, arms it
        // again.
        autoRefreshSent_ = true;
        reqRefreshTargetPaiming();
    }
}

// Brings the panels to their resting look in case the window hides in the middle of an appear
// animation. Stopping the figure's actions also drops the queued step that would show the details
// and unlock the refresh button, so both are done here by hand.
void JiFenSaiUI::onHide() {
    setRefreshEnabled(true);
    const auto& targets = jifenPool().getTargetListPaihang();
    for (std::size_t i = 0; i < kTargetPanels; ++i) {
        TargetPanel& panel = widgets_->targets[i];
        panel.root->setVisible(i < targets.size());
        panel.figure->stopAllActions();
        panel.info->setVisible(true);
        panel.figure->setVisible(true);
        panel.figure->setOpacity(255);
        GlobalFun::breatheAni(panel.figure, kFigureScale);
    }
}

void JiFenSaiUI::onRefresh(bool animate) {
    refreshBaseInfo();
    // An end time of 0 means the match is over: the result panel replaces the targets, and the
    // target redraw is skipped.
    if (jifenPool().getEndtime() == 0) {
        widgets_->infoPanel->setVisible(false);
        widgets_->resultPanel->setVisible(true);
        showJifenResult();
        return;
    }
    widgets_->infoPanel->setVisible(true);
    widgets_->resultPanel->setVisible(false);
    // The figures above are already up to date; only the target panels wait for the next onShow.
    if (jifenBattleOnScreen()) {
        redrawOnShow_ = true;
        return;
    }
    refreshTargets(animate);
}

void JiFenSaiUI::refreshBaseInfo() {
    const CrossServerDataPoll& pool = jifenPool();
    // With at least one free refresh left the free panel with its count shows, otherwise the paid
    // one, matching the test in touchRefresh.
    const bool free = pool.getRefreshTimes() >= 1;
    widgets_->freeRefresh->setVisible(free);
    widgets_->paidRefresh->setVisible(!free);
    widgets_->freeCount->setString(std::to_string(pool.getRefreshTimes()) + "次");
    widgets_->battleTimes->setString(std::to_string(pool.getBattleTimes()));
    // Camp 0 means the player has no camp, so the rank text, which includes the camp name in
    // brackets, is hidden.
    widgets_->rank->setVisible(pool.getCamp() != 0);
    widgets_->rank->setString(std::to_string(pool.getSrotNo()) + "(" + crossServerCampName(pool.getCamp()) +
                              ")");
    widgets_->zhengbadian->setString(std::to_string(static_cast<std::int64_t>(PlayerData::get().getXZ())));
    widgets_->jifen->setString(std::to_string(pool.getJifen()));
    widgets_->endTime->setString(CrossServerDataPoll::getEndTimeStr(pool.getEndtime()));
    const bool counting = pool.getEndtime() > 0;
    widgets_->endCaption->setVisible(counting);
    widgets_->endTime->setVisible(counting);
    // The heartbeat is needed only while an end time is set; it unregisters itself once that falls
    // to 0.
    if (counting) {
        registHearbeat();
    }
}

// Reads the end time from the pool on each beat, so a changed value is picked up without
// registering again. The text is written once more before the heartbeat stops.
void JiFenSaiUI::heartbeat(double) {
    const std::int32_t end = jifenPool().getEndtime();
    widgets_->endTime->setString(CrossServerDataPoll::getEndTimeStr(end));
    if (end <= 0) {
        unregistHearbeat();
    }
}

void JiFenSaiUI::refreshTargets(bool animate) {
    auto& targets = jifenPool().getTargetListPaihang();
    // Sorts the pool's own list in place, weakest first. Panel i therefore shows entry i, and
    // touchTarget can use the panel index on the same list. The stable sort keeps targets of equal
    // power in their previous order.
    std::stable_sort(
        targets.begin(), targets.end(),
        [](const pkt::KFTargetItem& a, const pkt::KFTargetItem& b) { return a.target.zdl < b.target.zdl; });
    if (std::any_of(targets.begin(), targets.end(),
                    [](const pkt::KFTargetItem& item) { return item.dead == 0; })) {
        autoRefreshSent_ = false;
    }
    for (std::size_t i = 0; i < kTargetPanels; ++i) {
        TargetPanel& panel = widgets_->targets[i];
        // Panels beyond the list are hidden: two targets leave the third panel invisible. Entries
        // past kTargetPanels are not drawn.
        panel.root->setVisible(i < targets.size());
        if (i < targets.size()) {
            initTarget(panel, targets[i], animate);
        }
    }
}

// Fills one panel and leaves it in one of three states: beaten (grey and still), alive and
// breathing, or alive but hidden until the appear effect reveals it. Panels are reused, so each
// state sets the visibility it relies on.
void JiFenSaiUI::initTarget(TargetPanel& panel, const pkt::KFTargetItem& item, bool animate) {
    const pkt::KFPlayerItem& target = item.target;
    panel.server->setString(GlobalFun::getServer(static_cast<int>(target.gsid)).name);
    panel.name->setString(target.name);
    panel.power->setString("战力：" + GlobalFun::GetWan(target.zdl, 100000));
    panel.camp->setVisible(target.camp >= 1 && target.camp <= 4);
    // The badge array is indexed by camp - 1, so camp 3 takes entry 2. The range check keeps a
    // camp outside 1 to 4 from reading past the array; its badge stays hidden.
    if (target.camp >= 1 && target.camp <= 4) {
        panel.camp->loadTexture(kJifenCampBadges[target.camp - 1]);
    }
    GlobalFun::setHeroModle(panel.figure, target.model);
    // Ends breathing or fading left from the previous target and resets the scale, so that
    // animations do not pile up on the reused figure.
    panel.figure->stopAllActions();
    panel.figure->setScale(kFigureScale);
    panel.effect->removeAllChildren();
    const bool alive = item.dead == 0;
    panel.beaten->setVisible(!alive);
    panel.defeat->setVisible(alive);
    UIExtends::setGray(panel.figure, alive ? 0 : 1);
    // A beaten target skips the points text and the animations, but full opacity is still restored
    // because an interrupted fade may have left the figure partly transparent.
    if (!alive) {
        panel.pedestal->setVisible(true);
        panel.figure->setVisible(true);
        panel.figure->setOpacity(255);
        panel.info->setVisible(true);
        return;
    }
    panel.points->setString(std::to_string(calcZhengbadian(target.zdl)));
    if (!animate) {
        panel.pedestal->setVisible(true);
        panel.figure->setVisible(true);
        panel.figure->setOpacity(255);
        panel.info->setVisible(true);
        GlobalFun::breatheAni(panel.figure, kFigureScale);
        return;
    }
    // Everything starts hidden, then returns in order: the pedestal with the effect's callback,
    // the figure by fading in, and the details after the fade.
    panel.pedestal->setVisible(false);
    panel.figure->setVisible(false);
    panel.info->setVisible(false);
    engine::ui::ImageView* figure = panel.figure;
    engine::Node* pedestal = panel.pedestal;
    engine::Node* info = panel.info;
    // The callbacks hold the window weakly and use raw widget pointers, which are good only while
    // the window lives. Each callback, including the one after the fade, therefore locks the
    // window before it touches a widget.
    std::weak_ptr<GameUI> self = weak_from_this();
    engine::Armature::Ptr effect =
        GlobalFun::createUiEffect(kAppearEffect, 0, [self, figure, pedestal, info](engine::Armature* played) {
            auto window = std::static_pointer_cast<JiFenSaiUI>(self.lock());
            if (!window) {
                return;
            }
            pedestal->setVisible(true);
            played->runAction(engine::RemoveSelf::create());
            // Opacity goes to 0 before the figure is made visible, otherwise it would flash at
            // full strength before the 0.2 second fade.
            figure->setOpacity(0);
            figure->setVisible(true);
            figure->runAction(engine::Sequence::create(
                engine::FadeIn::create(0.2), engine::CallFunc::create([self, figure, info] {
                    auto shown = std::static_pointer_cast<JiFenSaiUI>(self.lock());
                    if (!shown) {
                        return;
                    }
                    info->setVisible(true);
                    GlobalFun::breatheAni(figure, kFigureScale);
                    shown->setRefreshEnabled(true);
                })));
        });
    if (effect) {
        panel.effect->addChild(effect);
    }
}

void JiFenSaiUI::setRefreshEnabled(bool enabled) {
    widgets_->refresh->setEnabled(enabled);
    widgets_->refresh->setBright(enabled);
}

// The currency check applies only when no free refresh is left: with 0 free refreshes and a
// balance of 9 the shop prompt opens, while with 1 free refresh the request goes out whatever the
// balance.
void JiFenSaiUI::touchRefresh() {
    if (jifenPool().getRefreshTimes() <= 0 && PlayerData::get().getUnbind() < kPaidRefreshPrice) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    reqRefreshTargetPaiming();
    // Locks the button so that repeated taps do not send, and possibly pay for, further refreshes
    // while the new targets are awaited.
    setRefreshEnabled(false);
}

// Checks run in order: a beaten target gives a tip, a remaining challenge starts the fight, a
// remaining purchase opens the buying dialog, and otherwise a tip says the day's challenges are
// used up.
void JiFenSaiUI::touchTarget(std::size_t index) {
    const auto& targets = jifenPool().getTargetListPaihang();
    if (index >= targets.size()) {
        return;
    }
    const pkt::KFTargetItem& item = targets[index];
    if (item.dead != 0) {
        GlobalFun::showErroTips("目标已被击败！");
        return;
    }
    if (jifenPool().getBattleTimes() > 0) {
        reqFightPaiming(item.target.playerId);
        return;
    }
    if (jifenPurchasesLeft() > 0) {
        tryBuyTimes();
    } else {
        GlobalFun::showErroTips("今日挑战已经用完");
    }
}

// Opens the dialog only if a purchase is left, and passes that number on as its upper limit. The
// dialog prices a count through calcBuyPrice and reports the choice to onBuy.
void JiFenSaiUI::tryBuyTimes() {
    const std::int64_t allowed = jifenPurchasesLeft();
    if (allowed < 1) {
        GlobalFun::showErroTips("今日购买次数已用完");
        return;
    }
    CommonBuyTimesUI::Args buy;
    buy.callback = [this](double total, std::int64_t count) { onBuy(total, count); };
    buy.curtimes = jifenPool().getBattleTimes();
    buy.canbuy = allowed;
    buy.calcfun = [](std::int64_t count) { return calcBuyPrice(count); };
    buy.desc = "积分赛挑战次数";
    showUI(eUI::UI_CommonBuyTimesUI, buy);
}

void JiFenSaiUI::onBuy(double total, std::int64_t count) {
    // Only a balance below the total is refused, so a total of 20 passes with exactly 20. Then the
    // count alone is sent, not the price.
    if (PlayerData::get().getUnbind() < total) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    reqBuyJifenTimes(count);
}

void JiFenSaiUI::showJifenResult() {
    const CrossServerDataPoll& pool = jifenPool();
    for (const pkt::SortFirstItem& first : pool.getSortfirst()) {
        // The plates are indexed by camp - 1, so an entry outside 1 to 4 is skipped. A camp
        // without an entry keeps the text its plate already had.
        if (first.camp < 1 || first.camp > 4) {
            continue;
        }
        const CampPlate& plate = widgets_->plates[first.camp - 1];
        plate.name->setString(first.name);
        plate.server->setString(GlobalFun::getServer(first.servername).name);
    }
    const std::string camp = crossServerCampName(pool.getCamp());
    // Rank 0 alone does not tell whether the player took part. Without a camp the text only says
    // that the match has ended; with a camp it says that the player missed the top 100; any other
    // rank is shown with the prize notice.
    if (pool.getSrotNo() == 0 && pool.getCamp() == 0) {
        widgets_->resultTip->setString("本次大陆预选赛已经结束，请关注下次比赛！");
    } else if (pool.getSrotNo() == 0) {
        widgets_->resultTip->setString("您在【" + camp + "阵营】中未进入前100名，请再接再厉！");
    } else {
        widgets_->resultTip->setString("恭喜您在在【" + camp + "阵营】中排在" +
                                       std::to_string(pool.getSrotNo()) + "名，奖励已发至领奖中心！");
    }
}

void JiFenSaiUI::updateRedPoint() {
    widgets_->winRed->setVisible(jifenPool().hasNotReceiveEnc());
}
