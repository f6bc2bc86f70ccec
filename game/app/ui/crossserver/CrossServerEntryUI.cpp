/*
 * Draws the two contest stages side by side and opens the window that fits the phase of the one
 * touched. Panels are drawn from the pool when it already holds a reply; otherwise the window asks
 * the server and draws on `INIT_ENTRY_JIFEN`. Drawing a stage picks its picture from the
 * countdowns and may record in `mode_` which countdown the heartbeat follows. The heartbeat just
 * reads the pool, which does its own counting, and redraws when the followed countdown reaches 0.
 * `mode_` is shared by both panels, so one countdown is followed at a time.
 */
#include "app/ui/crossserver/CrossServerEntryUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerEvents.h"
#include "app/ui/crossserver/CrossserverWindowIds.h"
#include "app/ui/crossserver/SelectCampUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/actions/Actions.h"

#include <string>

HG_REGISTER_WINDOW(CrossServerEntryUI);

namespace {

CrossServerDataPoll& entryPool() {
    return CrossServerDataPoll::get();
}

}  // namespace

void CrossServerEntryUI::init(const UIArgs& args) {
    GameUI::init(args);
    // Sent by the pool for the first reply after a clear, so this completes a window built before
    // any data came. The handlers dereference `widgets_` and rely on `build` having run.
    registEvent(EVT::INIT_ENTRY_JIFEN, EventHandler([this](const EventArgs&) {
                    initJIfen();
                    initArena();
                    updateInvite();
                }),
                this);
    registEvent(EVT::TIME_TO_NEW_DAY, EventHandler([this](const EventArgs&) { onNewDay(); }), this);
    registEvent(EVT::UPDATE_INVITE_RANK, EventHandler([this](const EventArgs&) { updateInvite(); }), this);
}

// The two panels use the same child names, so one function serves both. The lock exists on the
// championship panel alone; for the other it is empty and must not be dereferenced.
CrossServerEntryUI::StagePanel CrossServerEntryUI::bindStage(WidgetBinder& binder, const std::string& name,
                                                             bool withLock) {
    auto& root = binder.ref<engine::ui::Widget>("//" + name);
    // A binder rooted at this panel makes names such as "//Image_red" find this stage's child, not
    // the other's.
    WidgetBinder part = binderFor(root, name);
    return StagePanel{
        .root = root,
        .emblem = part.ref<engine::ui::ImageView>("//Image_emblem"),
        .waiting = part.ref<engine::Node>("//Image_wait"),
        .lock = withLock ? std::optional<WidgetRef<engine::Node>>(part.ref<engine::Node>("//Image_lock"))
                         : std::nullopt,
        .review = part.ref<engine::Node>("//Image_review"),
        .countdown = part.ref<engine::Node>("//Panel_time"),
        .caption = part.ref<engine::ui::Text>("//Text_timeTitle"),
        .time = part.ref<engine::ui::Text>("//Text_time"),
        .red = part.ref<engine::Node>("//Image_red"),
        .effects = part.ref<engine::Node>("//Panel_effect"),
    };
}

void CrossServerEntryUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Has to be filled before `bindPress` and the drawing methods, which all read from it.
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .invite = binder.onClickRef("//Button_invite", [this] { showUI(eUI::UI_CROSS_SERVER_INVITE); }),
        .points = binder.ref<engine::ui::Text>("//Text_zhengbadian"),
        .jifen = bindStage(binder, "Panel_jifen", false),
        .arena = bindStage(binder, "Panel_arena", true),
    };
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(CrossServerDataPoll::kHelpEntry); });
    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_shop", [] { SendOpenMarket(static_cast<int>(Enum_Shop::zhengba)); });
    // Hidden until `updateInvite` finds that an invite applies.
    widgets_->invite->setVisible(false);
    bindPress(widgets_->jifen);
    bindPress(widgets_->arena);
    // Without data there is no phase to draw, so the panels wait for the reply and its
    // `INIT_ENTRY_JIFEN`.
    if (entryPool().isInited()) {
        initJIfen();
        initArena();
    } else {
        reqEnterPaiming(false);
    }
}

// Releases the data of the two effects `playEffects` creates. An effect added there needs its own
// line here.
void CrossServerEntryUI::teardown() {
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kTargetEffect));
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kFlameEffect));
}

void CrossServerEntryUI::bindPress(StagePanel& panel) {
    panel.root->setTouchEnabled(true);
    // The stage is told by address, so `panel` must be the member inside `widgets_`; a copy would
    // be handled as the championship.
    const bool isJifen = &panel == &widgets_->jifen;
    engine::ui::ImageView* emblem = panel.emblem;
    panel.root->addTouchEventListener(
        [this, emblem, isJifen](engine::ui::Widget*, engine::ui::TouchEventType type) {
            // Stops the running scale first, so that a quick press and release does not leave two
            // actions pulling the emblem to different sizes.
            const auto pressTo = [emblem](float scale) {
                emblem->stopAllActions();
                emblem->runAction(engine::ScaleTo::create(0.05, scale));
            };
            switch (type) {
                case engine::ui::TouchEventType::Began:
                    pressTo(1.1f);
                    break;
                // A touch that ends outside restores the size but opens nothing.
                case engine::ui::TouchEventType::Canceled:
                    pressTo(1.0f);
                    break;
                case engine::ui::TouchEventType::Ended:
                    pressTo(1.0f);
                    if (isJifen) {
                        touchJifen();
                    } else {
                        touchArena();
                    }
                    break;
                case engine::ui::TouchEventType::Moved:
                    break;
            }
        });
}

void CrossServerEntryUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, true);
    updateInvite();
    // The cast to a whole number keeps decimals out of the label.
    widgets_->points->setString(std::to_string(static_cast<std::int64_t>(PlayerData::get().getXZ())));
    setRedPoints();
}

// The two stage checks pass false so that they report without touching the quick entry, which is
// left to the combined check at the end.
void CrossServerEntryUI::setRedPoints() {
    CrossServerDataPoll& pool = entryPool();
    const bool jifen = pool.checkJifenRedpoint(false);
    const bool arena = pool.checkArenaRedpoint(false);
    widgets_->jifen.red->setVisible(jifen);
    widgets_->arena.red->setVisible(arena);
    // Left showing exactly when either is lit.
    pool.checkRedpoint(true);
}

// Adds the effects without removing earlier ones. Callers empty the effect panel first, otherwise
// each redraw would stack another pair. An effect that could not be created is skipped.
void CrossServerEntryUI::playEffects(StagePanel& panel) {
    for (const char* name : {kTargetEffect, kFlameEffect}) {
        engine::Armature::Ptr effect = GlobalFun::createUiEffect(name, 0);
        if (effect) {
            effect->setPosition(panel.effects->getContentSize().width / 2,
                                panel.effects->getContentSize().height / 2);
            panel.effects->addChild(effect);
        }
    }
}

// Writes the text at once, so the label is right before the first heartbeat. Modes 1 and 2 follow
// the start and end of the points match, 3 and 4 those of the championship; a later call replaces
// the mode of an earlier one.
void CrossServerEntryUI::showCountdown(StagePanel& panel, const char* caption, std::int64_t seconds,
                                       int mode) {
    panel.countdown->setVisible(true);
    panel.caption->setString(caption);
    panel.time->setString(CrossServerDataPoll::getEndTimeStr(seconds));
    mode_ = mode;
    registHearbeat();
}

// Picks the phase from begin and end, in this order: -1 and -1 is not open; begin 120 waits and
// shows "2分0秒"; 0 and 0 is over; 0 and 90 is running, with effects. Testing end before begin could
// show a stage still to come as finished.
void CrossServerEntryUI::initJIfen() {
    CrossServerDataPoll& pool = entryPool();
    StagePanel& panel = widgets_->jifen;
    panel.effects->removeAllChildren();
    setRedPoints();
    const std::int32_t begin = pool.getBeginTime();
    const std::int32_t end = pool.getEndtime();
    panel.countdown->setVisible(false);
    if (begin == -1 && end == -1) {
        panel.waiting->setVisible(true);
        panel.review->setVisible(false);
    } else if (begin > 0) {
        panel.waiting->setVisible(true);
        panel.review->setVisible(false);
        showCountdown(panel, "距离预选赛开始：", begin, 1);
    } else if (end == 0) {
        panel.waiting->setVisible(false);
        panel.review->setVisible(true);
        // The match is over but no first places are held, so the state is requested again; that
        // reply is what fills them.
        if (pool.getSortfirst().empty()) {
            reqEnterPaiming(false);
        }
    } else {
        panel.waiting->setVisible(false);
        panel.review->setVisible(false);
        showCountdown(panel, "距离预选赛结束：", end, 2);
        playEffects(panel);
    }
}

// The championship waits for the points match: while `end` is not 0 the panel shows waiting
// without a countdown, even if its own start time is known. The lock appears just for an end of
// -1, when no championship is held.
void CrossServerEntryUI::initArena() {
    CrossServerDataPoll& pool = entryPool();
    StagePanel& panel = widgets_->arena;
    panel.effects->removeAllChildren();
    setRedPoints();
    const std::int32_t end = pool.getEndtime();
    const std::int32_t arenaBegin = pool.getArenaBeginTime();
    const std::int32_t arenaEnd = pool.getArenaEndTime();
    panel.countdown->setVisible(false);
    (*panel.lock)->setVisible(false);
    if (arenaEnd == -1 || end != 0) {
        panel.waiting->setVisible(true);
        (*panel.lock)->setVisible(arenaEnd == -1);
        panel.review->setVisible(false);
    } else if (arenaBegin > 0) {
        panel.waiting->setVisible(true);
        panel.review->setVisible(false);
        showCountdown(panel, "距离争霸赛开始：", arenaBegin, 3);
    } else if (arenaEnd == 0) {
        panel.waiting->setVisible(false);
        panel.review->setVisible(true);
    } else {
        panel.waiting->setVisible(false);
        panel.review->setVisible(false);
        showCountdown(panel, "距离争霸赛结束：", arenaEnd, 4);
        playEffects(panel);
    }
}

void CrossServerEntryUI::heartbeat(double) {
    CrossServerDataPoll& pool = entryPool();
    switch (mode_) {
        case 1:
            if (pool.getBeginTime() == 0) {
                // Unregister and clear the mode before redrawing. `initJIfen` normally moves on to
                // mode 2 and registers again, and doing this afterwards would cancel that new
                // countdown.
                unregistHearbeat();
                mode_ = 0;
                initJIfen();
            } else {
                widgets_->jifen.time->setString(CrossServerDataPoll::getEndTimeStr(pool.getBeginTime()));
            }
            break;
        case 2:
            widgets_->jifen.time->setString(CrossServerDataPoll::getEndTimeStr(pool.getEndtime()));
            if (pool.getEndtime() == 0) {
                unregistHearbeat();
                mode_ = 0;
                // The end of the points match opens the way for the championship, so fresh state
                // and the invite are requested, while both panels are redrawn at once from the
                // values already held.
                reqEnterPaiming(false);
                initJIfen();
                initArena();
                reqQueryInvite();
            }
            break;
        case 3:
            if (pool.getArenaBeginTime() == 0) {
                unregistHearbeat();
                mode_ = 0;
                initArena();
            } else {
                widgets_->arena.time->setString(CrossServerDataPoll::getEndTimeStr(pool.getArenaBeginTime()));
            }
            break;
        case 4:
            widgets_->arena.time->setString(CrossServerDataPoll::getEndTimeStr(pool.getArenaEndTime()));
            if (pool.getArenaEndTime() == 0) {
                unregistHearbeat();
                mode_ = 0;
                initArena();
                // With the championship's end at 0 the invite no longer applies, so this hides its
                // button.
                updateInvite();
            }
            break;
        // Mode 0 follows no countdown, so the heartbeat switches itself off.
        default:
            unregistHearbeat();
            break;
    }
}

// Shows the button once the points match is no longer running, for a player with an invite rank,
// while the championship's end still lies ahead. That includes the wait before its start; an end
// of 0 or -1 hides it.
void CrossServerEntryUI::updateInvite() {
    const CrossServerDataPoll& pool = entryPool();
    widgets_->invite->setVisible(pool.getEndtime() <= 0 && pool.getInviteRank() != 0 &&
                                 pool.getArenaEndTime() > 0);
}

void CrossServerEntryUI::touchJifen() {
    const CrossServerDataPoll& pool = entryPool();
    // Covers a start still to come as well as -1, so touching a stage that has not begun does
    // nothing.
    if (pool.getBeginTime() != 0) {
        return;
    }
    // A running match needs a camp first. Once it is over, a player without a camp goes straight
    // to the window.
    if (pool.getEndtime() != 0 && pool.getCamp() == 0) {
        showUI(eUI::UI_SELECT_CAMP, SelectCampUI::Args{.bonus = kCampBonus});
        return;
    }
    showUI(eUI::UI_JIFEN);
    EventManager::sendEvent(evt::REFRESH_JIFENSAI{true});
}

void CrossServerEntryUI::touchArena() {
    const CrossServerDataPoll& pool = entryPool();
    // Tested first, because when no championship is held, the next message would promise one after
    // the points match.
    if (pool.getArenaEndTime() == -1) {
        GlobalFun::showErroTips("本次跨服战不开启争霸赛！");
        return;
    }
    if (pool.getEndtime() != 0) {
        GlobalFun::showErroTips("本次预选赛结束开启争霸赛！");
        return;
    }
    // No message here: the panel already shows the countdown to the start. A finished championship
    // passes all three checks and still opens its window.
    if (pool.getArenaBeginTime() != 0) {
        return;
    }
    showUI(eUI::UI_CROSS_SERVER_ARENA);
}

void CrossServerEntryUI::onNewDay() {
    reqEnterPaiming(true);
    // Both lists go back to not loaded, which keeps yesterday's rewards from lighting the red
    // point. This comes before the request below, so its reply cannot be wiped.
    entryPool().setArenaCanGetList(std::nullopt);
    entryPool().setGetedList(std::nullopt);
    reqOpenArenaSortEnc(true);
}
