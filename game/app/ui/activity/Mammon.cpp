/*
 * Runs the money tree page around one stored server record. Each of the three replies replaces
 * that record whole and, if a page exists, has it redraw through `updateUI`; nothing on the page
 * counts worships by itself. Buttons only send requests, and the text, tip and button states are
 * derived from the record and the server time. Two clocks run beside it: a per-frame countdown
 * belonging to the page, and a timer for the red mark that does not depend on the page. Record,
 * tip flag, timer handle and page slot are function statics that the pool hook resets.
 */
#include "app/ui/activity/Mammon.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/ActivityMsg.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"

namespace {

constexpr int kMammonSounds[] = {296, 297};
constexpr double kMammonAnimationSeconds = 1;

// Empty until the first reply arrives, which readers take as "nothing known yet" and check before
// use.
std::optional<pkt::S2C_GetMammonData>& mammonRecord() {
    static std::optional<pkt::S2C_GetMammonData> record;
    return record;
}

bool& mammonTipDone() {
    static bool done = false;
    return done;
}

// Kept outside the page because the timer may fire when no page is there.
int& mammonTimer() {
    static int handle = 0;
    return handle;
}

ActivityPageSlot<Mammon>& mammonSlot() {
    static ActivityPageSlot<Mammon> pages([] { mammonTipDone() = false; });
    return pages;
}

std::vector<RewardEntry> mammonEntries(const std::vector<pkt::MammonRewardItem>& items) {
    std::vector<RewardEntry> entries;
    for (const pkt::MammonRewardItem& item : items) {
        entries.push_back(CommonAwardTips::make(static_cast<int>(item.RewardType),
                                                static_cast<int>(item.DefineID), item.Count));
    }
    return entries;
}

// An empty list opens no window.
void mammonPopup(const std::vector<pkt::MammonRewardItem>& items) {
    if (!items.empty()) {
        openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = mammonEntries(items)});
    }
}

// The tip is refreshed even when no page exists, so the mark can appear before the player opens
// the page.
void RecvS2C_GetMammonData(const pkt::S2C_GetMammonData& msg) {
    mammonRecord() = msg;
    Mammon_checkShowRedPoint();
    if (Mammon* page = MammonPage::instance()) {
        page->updateUI();
    }
}

// The popup shows what this one worship gave, taken from the message; the record holds the running
// totals and is stored first so that `updateUI` draws the new ones.
void RecvS2C_MammonWorship(const pkt::S2C_MammonWorship& msg) {
    mammonRecord() = msg.MammonData;
    if (Mammon* page = MammonPage::instance()) {
        page->showCurYCSReward(msg.WorshipReward);
        page->updateUI();
    }
}

void RecvS2C_MammonGetAccumulateReward(const pkt::S2C_MammonGetAccumulateReward& msg) {
    mammonPopup(msg.AccumulateReward);
    mammonRecord() = msg.MammonData;
    if (Mammon* page = MammonPage::instance()) {
        page->updateUI();
    }
}

}  // namespace

const std::optional<pkt::S2C_GetMammonData>& getMammonData() {
    return mammonRecord();
}

namespace MammonRules {

bool rewardWaiting(const pkt::S2C_GetMammonData& record) {
    return record.WorshipTimeTotal >= kTotalForReward && !record.GetAccumulateReward;
}

// With 4 worships in total and a first entry of 500 coins, the text names 500 and 2 more worships.
// From 6 on it invites a claim, and once claimed it is empty.
std::string dialogText(const pkt::S2C_GetMammonData& record) {
    if (record.WorshipTimeTotal == 0) {
        return "摇钱树，有惊喜哦~";
    }
    // Tested before the subtraction below, which therefore cannot drop under 1.
    if (record.WorshipTimeTotal >= kTotalForReward) {
        return record.GetAccumulateReward ? "" : "点摇钱树，有惊喜哦~";
    }
    if (record.AccumulateReward.empty()) {
        // The server owes a first entry while the reward builds up.
        engine::log::error("money tree: the record has no accumulated reward");
        return "";
    }
    return "摇钱树已经累积了" + std::to_string(record.AccumulateReward.front().Count) + "银币，再迎" +
           std::to_string(kTotalForReward - record.WorshipTimeTotal) + "次即可领取！";
}

// On when a worship is possible now or the accumulated reward waits. With a last worship at 10000
// the cooldown ends at 11800: at 11799 one second is left and the first half is false, at 11800 it
// is true if today's count is under 3.
bool tipOn(const pkt::S2C_GetMammonData& record, std::int64_t now) {
    // Widened to 64 bits before the arithmetic, so that a cooldown long past comes out negative
    // instead of wrapping.
    const bool rested =
        static_cast<std::int64_t>(record.LastWorshipTime) + g_MammonWorshipInterval - now <= 0;
    return (record.WorshipTimeCurDay < kDaily && rested) || rewardWaiting(record);
}

}  // namespace MammonRules

// Without a record the tip is left as it stands rather than switched off.
void Mammon_checkShowRedPoint() {
    const auto& record = mammonRecord();
    if (!record) {
        return;
    }
    ActivityPages::applyTip(mammonTipDone(), ActivityType::Mammon,
                            MammonRules::tipOn(*record, GlobalFun::getServerTime()));
}

namespace MammonPage {
// Null while no page exists, so callers check it.
Mammon* instance() {
    return mammonSlot().instance().get();
}
int redPointTimer() {
    return mammonTimer();
}
}  // namespace MammonPage

void MammonDialog::init() {
    engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    const bool loaded = root != nullptr;
    // If the layout fails to load, an empty one takes its place, and the binder is told so through
    // `loaded`.
    if (!loaded) {
        engine::log::error("money tree: {} cannot be loaded", kLayout);
        root = engine::ui::Layout::create();
    }
    addChild(root);
    WidgetBinder parts(ActivityPages::host(), *root, kLayout, loaded);
    parts.onClick("//Panel_bg", [this] { setVisible(false); });
    if (GlobalFun::isWideScene()) {
        parts.need<engine::Node>("//Image_frame")->setScale(0.8f);
    }
    GlobalFun::BlinkAni(parts.need<engine::Node>("//Image_continue"), 1);
    widgets_ = Widgets{
        .claim = parts.ref<engine::ui::Button>("//Button_get"),
        .text = parts.ref<engine::ui::Text>("//Label_text"),
        .reward = parts.ref<engine::Node>("//Panel_item"),
    };
    // The callback runs before the dialog hides, and the dialog closes without waiting for the
    // server's answer.
    widgets_->claim->addClickEventListener([this](engine::ui::Widget*) {
        if (onClaim_) {
            onClaim_();
        }
        setVisible(false);
    });
    setVisible(false);
}

void MammonDialog::show(const pkt::S2C_GetMammonData& record, const std::string& text,
                        std::function<void()> claim) {
    widgets_->text->setString(text);
    // The dialog is reused for every opening, so the previous reward icon has to go first or the
    // icons would pile up.
    widgets_->reward->removeAllChildren();
    if (!record.AccumulateReward.empty()) {
        const pkt::MammonRewardItem& first = record.AccumulateReward.front();
        widgets_->reward->addChild(DialogParts::rewardHead(first.RewardType, first.DefineID, first.Count));
    }
    const bool claimable = MammonRules::rewardWaiting(record);
    widgets_->claim->setBright(claimable);
    widgets_->claim->setTouchEnabled(claimable);
    // When nothing can be claimed the callback is cleared, so one left from an earlier opening
    // cannot run.
    onClaim_ = claimable ? std::move(claim) : std::function<void()>{};
    setVisible(true);
}

void Mammon::build() {
    countdown_ = 0;
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    widgets_ = Widgets{
        .has = binder.ref<engine::ui::Text>("//Label_has"),
        .jubaopen = binder.ref<engine::ui::Text>("//Label_jubaopen"),
        .tips = binder.ref<engine::ui::Text>("//Label_tips"),
        .bubble = binder.ref<engine::Node>("//Image_qipao"),
        .next = binder.ref<engine::ui::Text>("//Label_next_countdown"),
        .bowl = binder.ref<engine::ui::Button>("//Button_panzi"),
        .go = binder.ref<engine::ui::Button>("//Button_go"),
        .coin = binder.ref<engine::ui::ImageView>("//Image_coin"),
        .armature = binder.ref<engine::Node>("//ArmatureNode_1"),
    };
    widgets_->coin->ignoreContentAdaptWithSize(true);
    widgets_->armature->setVisible(false);
    auto dialog = std::make_shared<MammonDialog>();
    dialog->init();
    // A plain pointer: the page's child list is what keeps the dialog alive after the local shared
    // pointer ends.
    dialog_ = dialog.get();
    addChild(dialog, 10);
    if (GlobalFun::isWideScene()) {
        for (engine::Node* node : {static_cast<engine::Node*>(widgets_->bowl), widgets_->bubble.get()}) {
            node->setScale(0.8f);
            node->setPositionX(node->getPositionX() + 20);
        }
    }
    // The bowl stays off until a record arrives and `updateJbpBtn` decides.
    widgets_->bowl->setTouchEnabled(false);
    widgets_->go->addClickEventListener([this](engine::ui::Widget*) { worship(); });
    widgets_->bowl->addClickEventListener([this](engine::ui::Widget*) {
        if (widgets_->bowl->isTouchEnabled()) {
            showDialogLayer();
        }
    });
    // Asked for last, when all widgets are bound, because the reply leads to `updateUI`, which
    // uses them.
    getMammonInfo();
}

// Stops only the page's own countdown; the red-mark timer goes on.
void Mammon::onExit() {
    stopCountdownUpdate();
    engine::ui::Layout::onExit();
}

void Mammon::cleanup() {
    onCleanup();
    engine::ui::Layout::cleanup();
}

void Mammon::onCleanup() {
    GlobalFun::removeArmatureData("uieffect/eff_ui_function_caishen_1");
    GlobalFun::removeArmatureData("uieffect/effect_activity_yaoqianshu");
}

// A full, unclaimed reward blocks further worships: at a total of 6 the player gets a notice
// instead of a request. Otherwise the animation starts at once, ahead of the server's reply.
void Mammon::worship() {
    const auto& record = mammonRecord();
    if (record && MammonRules::rewardWaiting(*record)) {
        openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = "请先领取奖励"});
        return;
    }
    showAnimation();
    startYCS();
}

void Mammon::showAnimation() {
    for (const int sound : kMammonSounds) {
        GlobalFun::PlaySoundEffect(sound);
    }
    // Drops the pending hide of an earlier run, which would otherwise cut the new animation short.
    widgets_->armature->stopAllActions();
    widgets_->armature->setVisible(true);
    widgets_->armature->runAction(engine::Sequence::create(
        engine::DelayTime::create(kMammonAnimationSeconds),
        engine::CallFunc::create([this] { widgets_->armature->setVisible(false); })));
}

std::string Mammon::getDialogStr() const {
    return mammonRecord() ? MammonRules::dialogText(*mammonRecord()) : std::string();
}

// Every redraw restarts the bubble from its shrunken size: 0.1 s to grow, 1.5 s shown, 0.1 s to
// shrink. Once the reward is claimed it stays shrunk, as there is no text left to show.
void Mammon::dialogBoardAction() {
    widgets_->bubble->stopAllActions();
    const auto& record = mammonRecord();
    widgets_->bubble->setScale(0.01f);
    if (record && record->GetAccumulateReward) {
        return;
    }
    widgets_->bubble->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1, 1.0f),
                                                         engine::DelayTime::create(1.5),
                                                         engine::ScaleTo::create(0.1, 0.01f)));
}

void Mammon::setWorshipUsable(bool usable) {
    widgets_->go->setBright(usable);
    widgets_->go->setTouchEnabled(usable);
}

// Sets `countdown_` and the cooldown label from the record. Only the last case, with one or two
// worships today, starts the ticking.
void Mammon::calcCountdown() {
    const auto& record = mammonRecord();
    if (!record) {
        return;
    }
    if (record->LastWorshipTime == 0) {
        countdown_ = 0;
        return;
    }
    if (record->WorshipTimeCurDay >= MammonRules::kDaily) {
        widgets_->next->setVisible(false);
        return;
    }
    // No worship counted today means no cooldown on the page, even if the last one, made before
    // the daily count restarted, is less than 1800 seconds old.
    if (record->WorshipTimeCurDay == 0) {
        countdown_ = 0;
        stopCountdownUpdate();
        setWorshipUsable(true);
        widgets_->next->setVisible(false);
        return;
    }
    // With a last worship at 10000 and the server at 10600, 1200 seconds remain. A result of zero
    // or less is settled by the first tick, which ends the countdown.
    countdown_ = static_cast<double>(static_cast<std::int64_t>(record->LastWorshipTime) +
                                     g_MammonWorshipInterval - GlobalFun::getServerTime());
    // Has to follow the assignment above, since it uses `countdown_` as the timer's length.
    starCalcRedPointTime();
    startCountdownUpdate();
    widgets_->next->setVisible(true);
}

void Mammon::starCalcRedPointTime() {
    const auto& record = mammonRecord();
    // No timer is set when no cooldown is left or the total is a multiple of 3: a total of 4 sets
    // one, 3 or 6 does not.
    if (countdown_ <= 0 || !record || record->WorshipTimeTotal % 3 == 0) {
        return;
    }
    TimerMgr::KillTimerMgr(mammonTimer());
    auto timer = TimerData::create();
    timer->elapse = countdown_;
    // Captures nothing from the page, so it can fire after the page is gone. The handle is zeroed
    // first, so `redPointTimer` reports none.
    timer->TimerMgrFunc = [](int) {
        mammonTimer() = 0;
        Mammon_checkShowRedPoint();
    };
    mammonTimer() = TimerMgr::SetTimer(timer);
}

void Mammon::startCountdownUpdate() {
    // `updateUI` can come here again while a countdown runs; two updates at once would take the
    // time off twice.
    stopCountdownUpdate();
    update_ = scheduleUpdate([this](double elapsed) { countdownUpdate(elapsed); });
}

void Mammon::stopCountdownUpdate() {
    if (update_ != 0) {
        unschedule(update_);
        update_ = 0;
    }
}

// The tick that passes zero still prints 0, and the next one ends the countdown: 0.01 left and a
// frame of 0.016 gives -0.006, shown as 0, then the button is freed.
void Mammon::countdownUpdate(double elapsed) {
    if (countdown_ > 0) {
        countdown_ -= elapsed;
        widgets_->next->setString(
            GlobalFun::formatTime(static_cast<std::int64_t>(std::max(0.0, countdown_))));
        return;
    }
    countdown_ = 0;
    const auto& record = mammonRecord();
    if (record && record->WorshipTimeCurDay < MammonRules::kDaily) {
        setWorshipUsable(true);
        updateYcsBtn();
    }
    widgets_->next->setVisible(false);
    stopCountdownUpdate();
}

void Mammon::showDialogLayer() {
    if (const auto& record = mammonRecord()) {
        dialog_->show(*record, getDialogStr(), [this] { getReward(); });
    }
}

// The bowl opens from the first worship until the reward is claimed. At totals of 1 to 5 the
// dialog shows the progress with its claim button off.
void Mammon::updateJbpBtn() {
    const auto& record = mammonRecord();
    widgets_->bowl->setTouchEnabled(record && record->WorshipTimeTotal > 0 && !record->GetAccumulateReward);
}

// Both limits must allow it: 2 worships today with no countdown left enables the button, 3 today
// or 600 seconds left disables it.
void Mammon::updateYcsBtn() {
    const auto& record = mammonRecord();
    setWorshipUsable(record && record->WorshipTimeCurDay < MammonRules::kDaily && countdown_ <= 0);
}

void Mammon::updateCoinImage() {
    const auto& record = mammonRecord();
    const std::uint32_t today = record ? record->WorshipTimeCurDay : 0;
    widgets_->coin->setVisible(today > 0);
    if (today > 0) {
        // The picture follows today's count and stops at number 6, so a higher count still names
        // that last one.
        widgets_->coin->loadTexture("activity/coin" + std::to_string(std::min<std::uint32_t>(today, 6)) +
                                    ".png");
    }
}

void Mammon::updateUI() {
    const auto& record = mammonRecord();
    // The "/3" is written out and has to match `MammonRules::kDaily`.
    widgets_->has->setString(std::to_string(record ? record->WorshipTimeCurDay : 0) + "/3");
    const std::string text = getDialogStr();
    widgets_->tips->setString(text);
    widgets_->jubaopen->setString(text);
    dialogBoardAction();
    // Must run before `updateYcsBtn`, which reads the fresh `countdown_` and has the last word on
    // the worship button.
    calcCountdown();
    updateJbpBtn();
    updateYcsBtn();
    updateCoinImage();
    Mammon_checkShowRedPoint();
}

void Mammon::showCurYCSReward(const std::vector<pkt::MammonRewardItem>& rewards) {
    mammonPopup(rewards);
}

// Only sends the request; the record changes when the reply reaches `RecvS2C_MammonWorship`.
void Mammon::startYCS() {
    ActivityMsg::sendMammonWorship();
}

void Mammon::getReward() {
    ActivityMsg::sendMammonReward();
}

void Mammon::getMammonInfo() {
    ActivityMsg::askMammonData();
}

namespace {

void loadMammon() {
    mammonSlot().listen();
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvS2C_GetMammonData);
    RegistScriptPacket(RecvS2C_MammonWorship);
    RegistScriptPacket(RecvS2C_MammonGetAccumulateReward);
    // Hiding the activity window stops the ticking; the next `updateUI` works the remaining time
    // out again from the server time, so nothing is lost.
    static const EventHandler onHide([](const EventArgs&) {
        if (Mammon* page = MammonPage::instance()) {
            page->stopCountdownUpdate();
        }
    });
    EventManager::registEvent(EVT::ACTIVITY_ONHIDE, onHide);
    MainSceneExit::keepForReconnect("Mammon", [] { mammonRecord().reset(); });
    // Registered at load, without waiting for a server packet. The last callback redraws the page
    // from the stored record, and ignores ids of other activities.
    g_regActivityPage(
        ActivityType::Mammon, [] { return mammonSlot().create(); }, toInt(ActivityType::Mammon), "摇钱树",
        [](std::int64_t id) {
            if (id == toInt(ActivityType::Mammon)) {
                if (Mammon* page = MammonPage::instance()) {
                    page->updateUI();
                }
            }
        });
}

}  // namespace

// Back to the state before the first reply, so nothing from the old record is drawn afterwards.
HG_REGISTER_POOL("Mammon", [] {
    mammonRecord().reset();
    mammonTipDone() = false;
    mammonTimer() = 0;
    mammonSlot().drop();
});
HG_REGISTER_MODULE("app/ui/activity/Mammon", loadMammon);
