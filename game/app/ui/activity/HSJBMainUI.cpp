/*
 * Runs the lottery page and the receivers of its server messages. Event state, jackpot values and
 * tasks go into the shared HSJBData, so they outlast the page, and a receiver touches the page
 * only after testing that one exists. While the event is open, frame() moves the shown numbers
 * toward the last reply, asks for new values after 60 seconds, releases the draw lock and renews
 * the countdown. A tap on the draw button sends a request through draw(); its reply opens an award
 * window or a tip and asks for the jackpot again. loadHSJB registers all of this with the game.
 */
#include "app/ui/activity/HSJBMainUI.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/BeastTreasurePacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityWindowIds.h"
#include "app/ui/common/shop/DialogParts.h"
#include "config/Config.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

#include <algorithm>

namespace {

constexpr const char* kEnded = "活动已结束！";
constexpr const char* kNoReward = "Vashtor，本次抽奖您没有获得奖励，再接再厉！";
constexpr double kGrandSeconds = 1;

// The one slot that holds the page. Its callback clears registered, so that the next open message
// registers the page with the activity list again.
ActivityPageSlot<HSJBMainUI>& hsjbSlot() {
    static ActivityPageSlot<HSJBMainUI> pages([] { HSJBData::get().registered = false; });
    return pages;
}

HSJBData& hsjb() {
    return HSJBData::get();
}

void hsjbTip(const std::string& text) {
    openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = text});
}

void registerHSJBPage() {
    g_regActivityPage(
        ActivityType::MonsterTreasure, [] { return hsjbSlot().create(); },
        toInt(ActivityType::MonsterTreasure), "灵兽聚宝",
        [](std::int64_t id) {
            // The callback gets an activity id and may run with no page built, so both are tested
            // before the jackpot is requested.
            if (id == toInt(ActivityType::MonsterTreasure) && HSJBMainPage::instance() != nullptr) {
                HSJBMainPage::instance()->reqJiangChiData();
            }
        });
    g_addOneActivityToList(ActivityType::MonsterTreasure);
}

// Flag 1 opens or refreshes the event; any other value ends it. The state is created on the first
// open message and kept through later ones, so a repeated message does not restart the rolling
// numbers.
void RecvSC_TianLongXianBaoMain(const pkt::SC_TianLongXianBaoMain& msg) {
    HSJBData& data = hsjb();
    if (msg.openflag == 1) {
        // registered stops a repeated open message from registering the page twice. With IOSTISHEN
        // set the page is not registered, but the state below is still kept.
        if (!Config::get().IOSTISHEN && !data.registered) {
            registerHSJBPage();
            data.registered = true;
        }
        data.ended = false;
        if (!data.state) {
            // The new state holds zero rewards, which the jackpot receiver reads as "nothing shown
            // yet". The request is sent directly because reqJiangChiData needs a page and an
            // openflag of 1, and neither is certain here.
            data.state = HSJBState{};
            SendCS_TianLongXianBaoJCChange();
        } else if (HSJBMainUI* page = HSJBMainPage::instance()) {
            page->reqJiangChiData();
        }
        data.state->openflag = msg.openflag;
        data.state->opentime = msg.opentime;
        data.state->Endtime = msg.Endtime;
        SendCS_TianLongXianBaoDailyTaskMain();
    } else {
        data.ended = true;
        if (data.state) {
            // Shown values and targets go back to 0 together: frame() then has nothing to roll,
            // and the first reply after a new opening is taken over at once.
            data.state->biggestreward = data.state->maxbiggestreward = 0;
            data.state->curreward = data.state->maxcurreward = 0;
            data.state->openflag = msg.openflag;
        }
        ActivityDataPool::get().delActivityToList(toInt(ActivityType::MonsterTreasure));
    }
    // Must come after the flags are set, as the red mark is derived from openflag and ended.
    ActivityMonsterTreasureRedPoint();
}

void RecvSC_TianLongXianBaoJCChange(const pkt::SC_TianLongXianBaoJCChange& msg) {
    HSJBData& data = hsjb();
    if (!data.state) {
        engine::log::error("monster treasure: a jackpot reply before the event's state; ignored");
        return;
    }
    HSJBState& state = *data.state;
    // On the first reply the shown value jumps to the target, which gives a step of 0. Later
    // replies move only the target: with 1000 shown and 1100 received, the step becomes 3 and
    // frame() does the rest.
    if (state.curreward == 0) {
        state.curreward = msg.curreward;
    }
    state.maxcurreward = msg.curreward;
    state.addcurreward = HSJBRules::rollStep(state.curreward, state.maxcurreward);
    // The top prize follows the same rule: 0 means no value yet, so the first reply is shown
    // without a roll.
    if (state.biggestreward == 0) {
        state.biggestreward = msg.biggestreward;
        state.maxbiggestreward = msg.biggestreward;
    }
    state.maxbiggestreward = msg.biggestreward;
    state.addbiggestreward = HSJBRules::rollStep(state.biggestreward, state.maxbiggestreward);
    ActivityMonsterTreasureRedPoint();
    if (HSJBMainUI* page = HSJBMainPage::instance()) {
        page->updateInformation();
    }
}

// Handles a draw's reply. Flag 4 shows nothing and requests nothing; with other flags a positive
// bingcount opens the award window and 0 gives the no-reward tip.
void RecvSC_TianLongXianBaoChouJiang(const pkt::SC_TianLongXianBaoChouJiang& msg) {
    if (msg.flag == 4) {
        return;
    }
    if (msg.bingcount > 0) {
        openWindow(
            eUI::UI_CommonAwardTips,
            CommonAwardTips::Args{.rewards = {CommonAwardTips::make(RewardType::unbind, 0, msg.bingcount)},
                                  .titleKind = msg.flag});
    } else {
        hsjbTip(kNoReward);
    }
    HSJBMainUI* page = HSJBMainPage::instance();
    // New jackpot values are fetched only for an open page and a running event. Flag 3 also shows
    // the grand prize image, under the same condition.
    if (page != nullptr && hsjb().state && hsjb().state->openflag == 1) {
        page->reqJiangChiData();
        if (msg.flag == 3) {
            page->playGetGrandPrixAni();
        }
    }
}

void RecvSC_TianLongXianBaoDailyTaskMain(const pkt::SC_TianLongXianBaoDailyTaskMain& msg) {
    // Stored before the marks are refreshed, since the activity's mark and the page's task mark
    // both scan data.tasks. The event at the end hands the same list to its listeners.
    hsjb().tasks = msg.tasklist;
    ActivityMonsterTreasureRedPoint();
    if (HSJBMainUI* page = HSJBMainPage::instance()) {
        page->chcekTaskBtnRedPoint();
    }
    EventManager::sendEvent(evt::HSJB_UPDATE_CELLDATA{msg.tasklist});
}

void RecvSC_TianLongXianBaoLog(const pkt::SC_TianLongXianBaoLog& msg) {
    openWindow(eUI::UI_HSJBShowJournal, msg.loglist);
}

}  // namespace

namespace HSJBMainPage {
// Can be null, so the callers in this namespace's receivers test the result before using it.
HSJBMainUI* instance() {
    return hsjbSlot().instance().get();
}
}  // namespace HSJBMainPage

HSJBMainUI::~HSJBMainUI() {
    // The handler registered in build() captures this; without its removal a later UPDATE_PRO
    // would call into a destroyed page.
    EventManager::removeObjectAllFunc(EVT::UPDATE_PRO, this);
}

// Binds the widgets, records the slot heights and starts the frame update. It has to finish before
// frame(), draw() or the painting methods run, because they dereference widgets_.
void HSJBMainUI::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    widgets_ = Widgets{
        .keys = binder.ref<engine::ui::Text>("//Text_key"),
        .jackpot = binder.ref<engine::ui::Text>("//Text_jackpot"),
        .cost = binder.ref<engine::ui::Text>("//Text_cost"),
        .end = binder.ref<engine::ui::Text>("//Text_end"),
        .taskMark = binder.ref<engine::Node>("//Button_task//Image_tip"),
        .grand = binder.ref<engine::Node>("//Image_grandPrize"),
        .prizePanel = binder.ref<engine::Node>("//Panel_maxJackPot"),
        .draw = binder.onClickRef<engine::ui::Button>("//Button_draw", [this] { draw(); }),
        .log = binder.onClickRef("//Button_log", [] { SendCS_TianLongXianBaoLog(); }),
        .slots = refsOf<engine::ui::Text, 6>([&](std::size_t i) -> engine::ui::Text& {
            // The layout counts its labels from 1, so index 0 binds txt_MaxJackPot_1 and index 5
            // binds txt_MaxJackPot_6.
            return binder.ref<engine::ui::Text>("//txt_MaxJackPot_" + std::to_string(i + 1));
        }),
    };
    for (std::size_t i = 0; i < widgets_->slots.size(); ++i) {
        // Heights are read here, before setMaxJackPotNum first moves a slot. Read later, they
        // would be the positions of the last number shown and not those of the layout.
        slotHeights_[i] = widgets_->slots[i]->getPositionY();
        widgets_->slots[i]->setVisible(false);
    }
    widgets_->grand->setVisible(false);
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(61); });
    binder.onClick("//Button_task", [] {
        openWindow(eUI::UI_HSJBGetKeyUI);
        SendCS_TianLongXianBaoDailyTaskMain();
    });
    widgets_->draw->setEnabled(true);
    widgets_->draw->setBright(true);
    EventManager::registEvent(EVT::UPDATE_PRO,
                              EventHandler([this](const EventArgs&) { updateInformation(); }), this);
    scheduleUpdate([this](double seconds) { frame(seconds); });
}

// Restarts the 60-second clock with each request it sends, so a request after a draw also
// postpones the periodic one.
void HSJBMainUI::reqJiangChiData() {
    if (hsjb().state && hsjb().state->openflag == 1) {
        refreshClock_ = 0;
        SendCS_TianLongXianBaoJCChange();
    }
}

void HSJBMainUI::frame(double seconds) {
    HSJBData& data = hsjb();
    // Once the event is over nothing below runs: the numbers, the refresh clock and the draw lock
    // all stay as they are.
    if (!data.state || data.state->openflag != 1 || data.ended) {
        return;
    }
    HSJBState& state = *data.state;
    if (state.curreward != state.maxcurreward) {
        // The step comes from the last reply and is not recomputed per frame. rollOnce clamps at
        // the target, so the inequality above ends the roll.
        state.curreward = HSJBRules::rollOnce(state.curreward, state.maxcurreward, state.addcurreward);
        widgets_->jackpot->setString(std::to_string(state.curreward));
    }
    if (state.biggestreward != state.maxbiggestreward) {
        state.biggestreward =
            HSJBRules::rollOnce(state.biggestreward, state.maxbiggestreward, state.addbiggestreward);
        setMaxJackPotNum(state.biggestreward);
    }
    refreshClock_ += seconds;
    if (refreshClock_ >= HSJBRules::kRefreshSeconds) {
        reqJiangChiData();
    }
    // Counts down in real seconds, so the lock lasts equally long at any frame rate. The button is
    // restored once, in the frame where the lock reaches 0.
    if (drawLock_ > 0) {
        drawLock_ -= seconds;
        if (drawLock_ <= 0) {
            drawLock_ = 0;
            widgets_->draw->setEnabled(true);
            widgets_->draw->setBright(true);
            widgets_->draw->setTouchEnabled(true);
        }
    }
    widgets_->end->setString(getEndTime());
}

// More than a getter: when no time is left, or there is no state, it marks the event as ended and
// refreshes the red mark. frame() calls it last and returns early from the next frame on.
std::string HSJBMainUI::getEndTime() {
    HSJBData& data = hsjb();
    const std::int64_t remaining =
        data.state ? static_cast<std::int64_t>(data.state->Endtime) - GlobalFun::getServerTime() : 0;
    if (remaining > 0) {
        return HSJBRules::countdown(remaining);
    }
    data.ended = true;
    ActivityMonsterTreasureRedPoint();
    return kEnded;
}

void HSJBMainUI::updateInformation() {
    // UPDATE_PRO and the receivers can lead here, so a page whose widgets are not bound yet is
    // left alone.
    if (!widgets_) {
        return;
    }
    HSJBData& data = hsjb();
    if (!data.state || data.state->openflag != 1 || data.ended) {
        widgets_->log->setVisible(false);
        widgets_->end->setString("活动已结束");
        chcekTaskBtnRedPoint();
        return;
    }
    widgets_->log->setVisible(true);
    const double balance = PlayerData::get().getBaoKuKey();
    widgets_->keys->setString(DialogParts::plainNumber(balance));
    widgets_->jackpot->setString(std::to_string(data.state->curreward));
    widgets_->cost->setString(DialogParts::plainNumber(HSJBRules::kKeysPerDraw));
    // A balance of 9 keys turns the cost red; 10 keys, the price of one draw, leaves it white.
    widgets_->cost->setTextColor(balance < HSJBRules::kKeysPerDraw ? engine::Color4B{255, 0, 0, 255}
                                                                   : engine::Color4B{255, 255, 255, 255});
    setMaxJackPotNum(data.state->biggestreward);
    ActivityDataPool::get().resetTip();
    chcekTaskBtnRedPoint();
}

// Spreads the number over the slots as topPrizeLayout computed it. All slots are hidden first,
// since the new number may be shorter than the last one.
void HSJBMainUI::setMaxJackPotNum(std::int64_t value) {
    const HSJBRules::TopPrizeLayout layout = HSJBRules::topPrizeLayout(value);
    for (engine::ui::Text* slot : widgets_->slots) {
        slot->setVisible(false);
    }
    for (std::size_t i = 0; i < layout.characters.size(); ++i) {
        engine::ui::Text* slot = widgets_->slots[i];
        slot->setVisible(true);
        slot->setString(layout.characters[i]);
        // Height labels run from 1 to 6 and the array from 0, hence the minus 1. For "5钻" the
        // labels are 3 and 4, so the two slots take the heights stored at indexes 2 and 3.
        slot->setPosition({layout.x[i], slotHeights_[static_cast<std::size_t>(layout.heightLabels[i] - 1)]});
    }
    widgets_->prizePanel->setContentSize({layout.panelWidth, widgets_->prizePanel->getContentSize().height});
}

void HSJBMainUI::chcekTaskBtnRedPoint() {
    const HSJBData& data = hsjb();
    // A task in state 1 lights the mark, but only while the event is open: tasks stay stored after
    // it ends.
    const bool claimable =
        std::any_of(data.tasks.begin(), data.tasks.end(),
                    [](const pkt::TianLongXianBaoDailyTask& one) { return one.state == 1; });
    widgets_->taskMark->setVisible(claimable && getHSJBIsOpen());
}

void HSJBMainUI::playGetGrandPrixAni() {
    widgets_->grand->setVisible(true);
    // Stops a hide still pending from an earlier prize, which would otherwise cut the new one
    // short of its full second.
    widgets_->grand->stopAllActions();
    widgets_->grand->runAction(
        engine::Sequence::create(engine::DelayTime::create(kGrandSeconds), engine::Hide::create()));
}

void HSJBMainUI::draw() {
    HSJBData& data = hsjb();
    // A missing state alone does not stop the draw here, but ended starts as true and is cleared
    // only by an open message.
    if ((data.state && data.state->openflag != 1) || data.ended) {
        hsjbTip(kEnded);
        return;
    }
    if (drawLock_ > 0) {
        return;
    }
    SendCS_TianLongXianBaoChouJiang();
    // The lock starts with the request and not with the reply. It expires in frame(), which also
    // makes the button usable again.
    drawLock_ = HSJBRules::kDrawLockSeconds;
    widgets_->draw->setEnabled(false);
    widgets_->draw->setBright(false);
    widgets_->draw->setTouchEnabled(false);
}

namespace {

// The handler is a function static, so the returned reference stays valid after registration.
const EventHandler& hsjbNewDay() {
    static const EventHandler handler([](const EventArgs&) { SendCS_TianLongXianBaoMain(); });
    return handler;
}

void loadHSJB() {
    hsjbSlot().listen();
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvSC_TianLongXianBaoMain);
    RegistScriptPacket(RecvSC_TianLongXianBaoJCChange);
    RegistScriptPacket(RecvSC_TianLongXianBaoChouJiang);
    RegistScriptPacket(RecvSC_TianLongXianBaoDailyTaskMain);
    RegistScriptPacket(RecvSC_TianLongXianBaoLog);
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY, hsjbNewDay());
    EnterMainCall::replace("SendCS_TianLongXianBaoMain", [] { SendCS_TianLongXianBaoMain(); });
    MainSceneExit::keepForReconnect("HSJBData", [] { HSJBData::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/HSJBMainUI", loadHSJB);

// Dropped after the pools, whose reset lets go of the page first.
HG_REGISTER_STATE("HSJBMainUI page", [] { hsjbSlot().drop(); });
