/*
 * Shows a land whose hero is training, or the result once the training is over. `onShow` reads the
 * open land's data and picks the side by `lefttime`: non-zero starts the countdown, the event list
 * and the hero's walk between three spots; zero shows the rewards. When a countdown runs out,
 * `tick` calls `reOpen`, which asks for the land again. The walk runs as an action chain on `root`
 * that restarts itself, so stopping the actions of `root` ends it; a riot and the finished look
 * both do so before they place the hero themselves. The one timer is held in `timer_` and must be
 * stopped before another is registered.
 */
#include "app/ui/jindixiulian/JinDiXunLuoStateUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/JinDiPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/jindixiulian/JinDiCells.h"
#include "app/ui/jindixiulian/JinDiEvents.h"
#include "app/ui/jindixiulian/JinDiRewardUI.h"
#include "app/ui/jindixiulian/JinDiRules.h"
#include "app/ui/jindixiulian/JindixiulianWindowIds.h"
#include "app/ui/tequan/Tequan.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Director.h"

#include <fmt/format.h>
#include <cmath>
#include <random>

HG_REGISTER_WINDOW(JinDiXunLuoStateUI);

namespace {

// Positions in a 640 by 960 frame; `spotAt` scales them to the visible size.
constexpr std::array<std::pair<float, float>, 3> kSpots{{{420, 528}, {411, 730}, {100, 572}}};
constexpr double kArriveAfter = 0.5;
constexpr double kStayFor = 4.0;
constexpr double kPopStep = 0.1;
const engine::Color4B kCountdownRed{255, 60, 60, 255};
const engine::Color4B kTimeYellow{255, 222, 0, 255};
constexpr std::int64_t kGold = 7;

std::mt19937& stateRandom() {
    // kept across resets: counters and random engines whose values only have to differ
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// Returns 0 for an empty list. Without that test `size() - 1` would wrap round to a huge upper
// bound.
std::int64_t pickOne(const std::vector<std::int64_t>& ids) {
    if (ids.empty()) {
        return 0;
    }
    std::uniform_int_distribution<std::size_t> pick(0, ids.size() - 1);
    return ids[pick(stateRandom())];
}

// Spots are numbered from 1, so `spot` must be 1 to 3. On a visible area of 720 by 1280, spot 1 at
// (420, 528) becomes (472.5, 704).
engine::Vec2 spotAt(int spot) {
    const auto& director = engine::Director::get();
    const auto [x, y] = kSpots[static_cast<std::size_t>(spot) - 1];
    return {x * director.visibleWidth() / 640, y * director.visibleHeight() / 960};
}

// Overshoots, dips and settles at full size within 0.3 seconds. It sets both axes to a positive
// scale, so it does not suit the mirrored bubble of a riot.
std::shared_ptr<engine::Sequence> popIn() {
    return engine::Sequence::create(engine::ScaleTo::create(kPopStep, 1.1F),
                                    engine::ScaleTo::create(kPopStep, 0.9F),
                                    engine::ScaleTo::create(kPopStep, 1.0F));
}

}  // namespace

void JinDiXunLuoStateUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void JinDiXunLuoStateUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .root = binder.ref<engine::Node>("//Panel_53"),
        .items = refsOf<engine::ui::ImageView, 3>([&](std::size_t i) -> engine::ui::ImageView& {
            // The nodes are numbered from 1 in the layout, the array from 0.
            return binder.ref<engine::ui::ImageView>("//Image_wupin" + std::to_string(i + 1));
        }),
        .cityName = binder.ref<engine::ui::ImageView>("//Image_city_name"),
        .background = binder.ref<engine::ui::ImageView>("//Image_background"),
        .countdown = binder.ref<engine::ui::Text>("//Label_patrol_countdown"),
        .nextTime = binder.ref<engine::ui::Text>("//nexttimeLab"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_1"),
        .barBg = binder.ref<engine::Node>("//loadingbar_bg"),
        .pointer = binder.ref<engine::Node>("//Image_zhizhen"),
        .heroPanel = binder.ref<engine::Node>("//Panel_knight_patrol"),
        .picture = binder.ref<engine::ui::ImageView>("//Image_patrol"),
        .shadow = binder.ref<engine::Node>("//Image_2"),
        .namePlate = binder.ref<engine::Node>("//Image_role_name_bg"),
        .roleName = binder.ref<engine::ui::Text>("//Label_role_name"),
        .bubble = binder.ref<engine::Node>("//Image_dialog"),
        .bubbleText = binder.ref<engine::ui::Text>("//Label_dialog"),
        .working = binder.ref<engine::Node>("//Panel_17"),
        .result = binder.ref<engine::Node>("//Panel_18"),
        .rewardList = binder.ref<engine::ui::ListView>("//Panel_reward_list"),
        .summary = binder.ref<engine::ui::Text>("//Text_xiangqing"),
        .eventList = binder.ref<engine::ui::ListView>("//Panel_event_list"),
        .hint = binder.ref<engine::ui::Text>("//Label_knight_desc"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .assist = binder.onClickRef<engine::ui::Button>("//Button_assist",
                                                        [this] {
                                                            // The hint goes away at the click; the riot look
                                                            // itself stays until `JINDI_ZHENYA_OK` arrives.
                                                            w_->assistHint->setVisible(false);
                                                            if (detail_) {
                                                                JinDiData::AssistLand(detail_->landid);
                                                            }
                                                        }),
        .suppression = binder.ref<engine::Node>("//zhenyaAni"),
        .assistHint = binder.ref<engine::Node>("//ArmatureNode_2"),
        .smoke = binder.ref<engine::Node>("//moveEffect"),
        .preview = binder.onClickRef<engine::ui::Button>(
            "//Button_preview",
            [this] {
                if (detail_) {
                    showUI(eUI::UI_XunLuoRewardUI,
                           JinDiXunLuoRewardUI::Args{.rewards = JinDiRules::calcReward(detail_->eventlist),
                                                     .mode = JinDiXunLuoRewardUI::CollectType::none});
                }
            }),
        .get = binder.onClickRef<engine::ui::Button>("//Button_get",
                                                     [this] {
                                                         if (!detail_) {
                                                             return;
                                                         }
                                                         JinDiData::getPatrolReward();
                                                         // The list is worked out here from the events at
                                                         // hand, while `detail_` still describes the finished
                                                         // training.
                                                         JinDiData::setCollectingRwdData(
                                                             JinDiRules::calcReward(detail_->eventlist));
                                                         JinDiData::setIsCollecting(true);
                                                     }),
        .oneKey =
            binder.onClickRef<engine::ui::Button>("//Button_onekey", [this] { showUI(eUI::UI_JinDiOneKey); }),
        .privilege = binder.ref<engine::ui::Text>("//Text_jiashu_jihuo"),
    };
    w_->countdown->setTextColor(kCountdownRed);
    binder.onClick<engine::ui::Button>("//Button_back", [this] { close(); });
    // The walk, the riot and the finished look move and scale these nodes, so the layout's own
    // values are noted before the first of them runs.
    picturePlace_ = w_->picture->getPosition();
    bubblePlace_ = w_->bubble->getPosition();
    pictureScale_ = w_->picture->getScale();
    w_->suppression->setVisible(false);
    w_->assistHint->setVisible(false);
    w_->smoke->setVisible(false);
    // Both templates are kept for the window's lifetime, because each refresh empties the lists
    // and clones their cells anew.
    eventCell_ = JinDiCells::cloneTemplate(*this, kEventLayout, "Panel_content");
    rewardCell_ = JinDiCells::cloneTemplate(*this, JinDiCells::kCellLayout, JinDiCells::kCellNode);
    registEvent(
        EventHandler([this](const evt::JINDI_ZHENYA_OK& suppressed) { onSuppressed(suppressed.reply); }),
        this);
}

void JinDiXunLuoStateUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // A refresh can be asked for by this call's arguments or by those kept in `init`. It updates
    // texts and timers but leaves a walk in progress alone instead of sending the hero back to the
    // first spot.
    const bool refresh = !args.empty() && readArgs<Args>(args).refresh;
    detail_ = JinDiData::getOpenLandData();
    // Without land data or a hero nothing below can be drawn, so the window stays as it is.
    if (!detail_ || detail_->wjdefineid == 0) {
        return;
    }
    rewards_.clear();
    if (detail_->lefttime != 0) {
        finished_ = false;
        if (!refresh && !args_.refresh) {
            w_->bubble->setVisible(false);
            w_->namePlate->setVisible(false);
            // `wander` advances before it uses the spot, so 0 makes the walk begin at spot 1.
            spot_ = 0;
            wander();
        }
        w_->working->setVisible(true);
        w_->result->setVisible(false);
    } else {
        playFinishedLook();
        w_->working->setVisible(false);
        w_->result->setVisible(true);
    }
    // The flag from `init` counts for one show only; otherwise later shows would never start the
    // walk.
    args_.refresh = false;
    // Must precede `drawWorking` and `drawResult`: the event lines and the summary both use
    // `heroName_`, which is set here.
    drawHero();
    drawPrivilege();
    if (detail_->lefttime != 0) {
        drawWorking();
    } else {
        drawResult();
    }
    TopBarUI::entrance(w_->topBar, this, 5);
}

void JinDiXunLuoStateUI::onHide() {
    // A hidden window must not go on counting, as `tick` would ask for the land again when the
    // time runs out. `onShow` registers a new timer.
    stopTimer();
}

void JinDiXunLuoStateUI::teardown() {
    // Stopped first, since the timer's callback holds `this` and writes to the widgets.
    stopTimer();
    eventCell_.reset();
    rewardCell_.reset();
    for (const char* effect :
         {"uieffect/yibaoxianshi/yibaoxianshi", "uieffect/effect_yidongyanwu/effect_yidongyanwu",
          "uieffect/effect_mijing_tishi/effect_mijing_tishi",
          "uieffect/effect_jindi_zhenya/effect_jindi_zhenya"}) {
        GlobalFun::removeArmatureData(effect);
    }
}

const JdxlRow* JinDiXunLuoStateUI::landRow() const {
    return detail_ ? JinDiTables::landRow(detail_->landid) : nullptr;
}

void JinDiXunLuoStateUI::drawHero() {
    const auto* row = gamedata::loader().table<gamedata::PartnerBaseRow>().find(detail_->wjdefineid);
    // For an unknown hero the name is emptied, so that the event lines and the summary do not
    // carry over the previous one; the picture, name plate and city name stay untouched.
    if (row == nullptr) {
        heroName_.clear();
        return;
    }
    // `jinjiang` equal to 1 overrides both choices: the gold model and the gold name colour
    // replace those derived from `tplevel` and `fslevel`.
    const bool gold = detail_->jinjiang == 1;
    const std::int64_t model =
        gold ? row->goldmodelID
             : GlobalFun::getTuPoFaceModel(detail_->wjdefineid, detail_->tplevel, detail_->fslevel).model;
    GlobalFun::setHeroModle(w_->picture, model);
    heroName_ = row->name;
    w_->roleName->setString(GlobalFun::getNameByTpLevel(row->name, detail_->tplevel));
    const std::int64_t colour = gold ? kGold : GlobalFun::getFsLevel(row->color, detail_->tplevel).color;
    w_->roleName->setTextColor(JinDiCells::qualityColour(colour));
    w_->cityName->loadTexture(JinDiData::getOpenedLandNamePath());
    w_->hint->setString(gamedata::getConsStr(kCompletionText, {heroName_}));
}

void JinDiXunLuoStateUI::drawPrivilege() {
    const bool active = tequan::getTequanAddSpeed();
    w_->privilege->setVisible(active);
    if (active) {
        const auto* row = gamedata::loader().table<TeQuanJiHuoRow>().find(kSpeedPrivilege);
        // Rounds to two decimals of a percent, so that binary fractions do not print a long tail:
        // 0.125 becomes 1250, then 12.5. A missing row gives 0.
        const double percent = std::round((row != nullptr ? row->value1 : 0) * 10000) / 100;
        w_->privilege->setString("特权加成" + fmt::format("{}", percent) + "%");
    }
}

void JinDiXunLuoStateUI::drawWorking() {
    w_->countdown->setVisible(true);
    w_->countdown->setString(GlobalFun::formatTime(static_cast<std::int64_t>(detail_->lefttime)));
    w_->hint->setVisible(false);
    w_->background->loadTexture(JinDiData::getLandBackgroundPath(detail_->landid));
    const std::vector<std::string> images = JinDiData::getLanWuPinPath(detail_->landid);
    // All three pictures are shown again because a riot or the result may have hidden them. With
    // fewer paths than nodes, the remaining nodes keep their present texture.
    for (std::size_t i = 0; i < w_->items.size(); ++i) {
        if (i < images.size()) {
            w_->items[i]->loadTexture(images[i]);
        }
        w_->items[i]->setVisible(true);
    }
    left_ = detail_->lefttime;
    next_ = detail_->nexttime;
    // The full length in seconds, against which `tick` measures progress: a 4-hour training gives
    // 14400.
    total_ = static_cast<double>(JinDiRules::hoursOf(detail_->timetype) * 3600);
    // This method runs again on each refresh. Without the stop, two timers would count down
    // together and the time would pass at double speed.
    stopTimer();
    timer_ = JinDiData::RegistScheduler([this](double dt) { tick(dt); });
    // Comes after the pictures were shown, because `riotOn` hides them. It also stops the walk
    // that `onShow` may just have started. `riotOff` runs only on the change from riot to calm, as
    // it restarts the walk.
    if (detail_->bd > 0) {
        riotOn();
    } else if (riot_) {
        riotOff();
    }
    w_->assist->setVisible(detail_->bd > 0);
    // On the player's own land the button is visible during a riot but does not react; only a
    // friend can use it.
    w_->assist->setTouchEnabled(JinDiData::getIsFriend() && detail_->bd > 0);
    w_->preview->setVisible(true);
    w_->get->setVisible(false);
    w_->oneKey->setVisible(!JinDiData::getIsFriend());
    fillEvents();
}

void JinDiXunLuoStateUI::fillEvents() {
    // Refreshes pass through here again, so the old lines are removed first or they would appear
    // twice.
    w_->eventList->removeAllItems();
    for (const JinDiRules::EventLine& line : JinDiRules::eventLines(*detail_, heroName_)) {
        engine::Node::Ptr cell = eventCell_->clone();
        WidgetBinder binder(*this, *cell, "Panel_content");
        auto* time = binder.need<engine::ui::Text>("//Label_time");
        time->setString(line.time);
        time->setTextColor(kTimeYellow);
        auto* content = binder.need<engine::ui::Text>("//Label_content");
        content->setString(line.text);
        content->setTextColor({line.colour.r, line.colour.g, line.colour.b, 255});
        w_->eventList->pushBackCustomItem(cell);
    }
    // Deferred rather than called directly, so that the list can lay out the new cells before it
    // jumps to the latest event.
    GlobalFun::delayPerform(
        w_->eventList, [list = w_->eventList] { list->jumpToBottom(); }, 0);
}

// Counts both clocks down locally between two answers. Either one running out leads to `reOpen`,
// which stops this timer, so the request is not repeated on the next frame.
void JinDiXunLuoStateUI::tick(double dt) {
    left_ -= dt;
    next_ -= dt;
    if (left_ >= 0) {
        w_->countdown->setString(GlobalFun::formatTime(static_cast<std::int64_t>(left_)));
        // With 14400 seconds in total and 3600 left this gives 100 - 25 = 75. A total of 0 would
        // divide by zero and counts as complete.
        const double progress = total_ > 0 ? 100 - left_ / total_ * 100 : 100;
        w_->bar->setPercent(static_cast<float>(progress));
        w_->pointer->setPositionX(w_->barBg->getContentSize().width * static_cast<float>(progress) / 100);
    } else {
        w_->countdown->setVisible(false);
        w_->hint->setVisible(true);
        // Returns straight after, so that a `next_` that has also run out does not queue a second
        // request.
        reOpen();
        return;
    }
    // The next event is due: the land is asked for again to fetch it, although the training itself
    // goes on.
    if (next_ >= 0) {
        w_->nextTime->setString(GlobalFun::formatTime(static_cast<std::int64_t>(next_)));
    } else {
        reOpen();
    }
}

void JinDiXunLuoStateUI::stopTimer() {
    // Clearing the handle makes a second call harmless; several paths stop the timer without
    // knowing whether it runs.
    if (timer_) {
        JinDiData::unscheduleScriptEntry(*timer_);
        timer_.reset();
    }
}

// Asks for the open land again after half a second. The delay runs on the window, not on `root`,
// so stopping the walk does not cancel it. The land id is copied now, so a later change to
// `detail_` does not affect the request.
void JinDiXunLuoStateUI::reOpen() {
    stopTimer();
    const int land = detail_ ? detail_->landid : 0;
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5),
                                       engine::CallFunc::create([land] { JinDiData::openLandByIdx(land); })));
}

// Fills the finished side: the reward cells, the summary line and the buttons. There is nothing
// left to count, so the timer goes first.
void JinDiXunLuoStateUI::drawResult() {
    stopTimer();
    rewards_ = JinDiRules::calcReward(detail_->eventlist);
    w_->rewardList->removeAllItems();
    for (const gamedata::RewardRecord& reward : rewards_) {
        engine::Node::Ptr cell = rewardCell_->clone();
        JinDiCells::fillCell(*this, *cell, reward, true);
        w_->rewardList->pushBackCustomItem(cell);
    }
    w_->preview->setVisible(false);
    w_->assist->setVisible(false);
    w_->background->loadTexture(kFinishedBackground);
    for (engine::ui::ImageView* item : w_->items) {
        item->setVisible(false);
    }
    const std::int64_t hours = JinDiRules::hoursOf(detail_->timetype);
    std::int64_t fragments = 0;
    // Looks for the hero's own fragments by item id and takes the first match. If there is none,
    // the summary reports 0.
    if (const auto fragment = GlobalFun::getFragIDWithTargetID(detail_->wjdefineid)) {
        for (const gamedata::RewardRecord& reward : rewards_) {
            if (reward.id == *fragment) {
                fragments = reward.num;
                break;
            }
        }
    }
    w_->summary->setString(fmt::format("经过{}小时后，{}平安寻宝归来大有感悟获得{}碎片{}个", hours, heroName_,
                                       heroName_, fragments));
    // Only the owner can collect; on a friend's land both buttons are hidden.
    w_->get->setVisible(!JinDiData::getIsFriend());
    w_->oneKey->setVisible(!JinDiData::getIsFriend());
    if (GlobalFun::isWideScene()) {
        w_->heroPanel->setScale(0.8F);
    }
}

// Without `hold` the bubble stays open. With it the bubble shrinks away afterwards: a hold of 2
// lasts 0.3 + 2 + 0.1 = 2.4 seconds in all.
void JinDiXunLuoStateUI::popBubble(engine::Node* bubble, std::optional<double> hold) {
    bubble->setScale(0.01F);
    if (!hold) {
        bubble->runAction(popIn());
        return;
    }
    bubble->runAction(engine::Sequence::create(popIn(), engine::DelayTime::create(*hold),
                                               engine::ScaleTo::create(kPopStep, 0.01F)));
}

// One leg of the walk: smoke at the next spot, the hero after 0.5 seconds, gone at 4.0, and the
// next leg at 4.3. The last action calls this method again, so the walk goes on until the actions
// of `root` are stopped.
void JinDiXunLuoStateUI::wander() {
    w_->picture->stopAllActions();
    w_->picture->setPosition(picturePlace_);
    w_->picture->setVisible(false);
    moving_ = true;
    // Steps through 1, 2, 3 and back to 1; a start value of 0 also leads to 1.
    spot_ = spot_ % 3 + 1;
    const engine::Vec2 at = spotAt(spot_);
    const float screenHeight = engine::Director::get().visibleHeight();
    w_->smoke->setPosition(at);
    // The higher the spot, the smaller the smoke, which suggests distance. Spot 1 lies at 0.55 of
    // the height, so its scale is 0.45 * 2 = 0.9; spot 2, the highest, uses the larger factor.
    w_->smoke->setScale((1 - at.y / screenHeight) * (spot_ == 2 ? 3.0F : 2.0F));
    w_->smoke->setVisible(true);
    // The smoke's play is timed by actions, so the cycle also runs where no effect data is loaded.
    w_->root->runAction(engine::Sequence::create(
        engine::DelayTime::create(kArriveAfter), engine::CallFunc::create([this] { arrive(); }),
        engine::DelayTime::create(kStayFor - kArriveAfter), engine::CallFunc::create([this] {
            moving_ = false;
            w_->smoke->setVisible(true);
            w_->picture->setVisible(false);
        }),
        engine::DelayTime::create(0.3), engine::CallFunc::create([this] { wander(); })));
}

void JinDiXunLuoStateUI::arrive() {
    // A riot or the finished look clears `moving_`, which keeps a late arrival from moving the
    // hero away from where they put him.
    if (!moving_) {
        return;
    }
    const float screenHeight = engine::Director::get().visibleHeight();
    const engine::Vec2 smoke = w_->smoke->getPosition();
    // Follows the same rule as the smoke. At spot 1 the scale is 0.45 * 1.2 = 0.54, which puts the
    // bubble 400 * 0.54 - 80 = 136 above the smoke, so it keeps to the hero's size.
    const float scale = (1 - smoke.y / screenHeight) * 1.2F;
    w_->picture->setPosition(smoke.x, smoke.y - 80);
    w_->picture->setScale(scale);
    w_->picture->setVisible(true);
    GlobalFun::breatheAni(w_->picture, scale);
    w_->bubble->setScaleX(1);
    w_->bubble->setPosition(smoke.x - 20, smoke.y - 80 + 400 * scale);
    w_->bubble->setVisible(true);
    if (const JdxlRow* row = landRow()) {
        // Each spot has its own set of lines, of which one is drawn at random.
        const std::vector<std::int64_t>& lines = spot_ == 1 ? row->npc1 : spot_ == 2 ? row->npc2 : row->npc3;
        w_->bubbleText->setString(gamedata::getConsStr(pickOne(lines)));
    }
    // Opens 0.5 seconds into the leg and is gone by 2.9, well before the hero leaves at 4.0.
    popBubble(w_->bubble, 2);
}

// Puts the hero beside the assist button with a mirrored bubble that keeps calling. It may run
// again on a refresh while the riot lasts, so it stops earlier actions before starting its own.
void JinDiXunLuoStateUI::riotOn() {
    riot_ = true;
    w_->assist->setVisible(true);
    for (engine::ui::ImageView* item : w_->items) {
        item->setVisible(false);
    }
    // Ends the walk; otherwise its next step would hide the hero again or move him to another
    // spot.
    w_->root->stopAllActions();
    moving_ = false;
    w_->smoke->setVisible(false);
    w_->picture->stopAllActions();
    w_->picture->setScale(0.5F);
    const engine::Vec2 button = w_->assist->getPosition();
    const engine::Size size = w_->assist->getContentSize();
    w_->picture->setPosition(button.x - size.width / 2, button.y - size.height / 2);
    w_->picture->setVisible(true);
    GlobalFun::breatheAni(w_->picture, 0.5F);
    w_->bubble->stopAllActions();
    w_->bubble->setVisible(true);
    w_->bubble->setScaleX(-1);
    // The text is flipped along with the bubble, so the two mirrorings cancel out and it stays
    // readable.
    w_->bubbleText->setScaleX(-1);
    w_->bubble->setPosition(w_->picture->getPosition().x, w_->picture->getPosition().y + 180);
    std::uniform_int_distribution<int> pauseOf(2, 4);
    // Drawn once per call, not per round: one round takes 0.3 + 3 + 0.1 seconds plus this pause,
    // so 5.4 to 7.4 in all.
    const double pause = pauseOf(stateRandom());
    const JdxlRow* row = landRow();
    std::vector<std::int64_t> lines = row != nullptr ? row->info5 : std::vector<std::int64_t>{};
    w_->bubble->setScale(0.01F);
    // The x scales are negative throughout to keep the bubble mirrored, which is why `popIn` is
    // not used. The lines are copied into the callback, so the loop does not depend on the local
    // list.
    w_->bubble->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::CallFunc::create([this, lines] {
            w_->bubbleText->setString(gamedata::getConsStr(pickOne(lines)));
            w_->bubble->setScaleY(0.01F);
        }),
        engine::ScaleTo::create(kPopStep, -1.1F, 1.1F), engine::ScaleTo::create(kPopStep, -0.9F, 0.9F),
        engine::ScaleTo::create(kPopStep, -1.0F, 1.0F), engine::DelayTime::create(3),
        engine::ScaleTo::create(kPopStep, -0.01F, 0.01F), engine::DelayTime::create(pause))));
    w_->assistHint->setVisible(JinDiData::getIsFriend());
}

void JinDiXunLuoStateUI::riotOff() {
    riot_ = false;
    w_->bubble->stopAllActions();
    w_->bubble->setVisible(false);
    w_->bubble->setScaleX(1);
    // The walk never sets the text's scale itself, so without this its lines would appear
    // mirrored.
    w_->bubbleText->setScaleX(1);
    w_->assistHint->setVisible(false);
    w_->picture->setScale(pictureScale_);
    // `riotOn` stopped the walk for good, so it has to be started again, from the spot after the
    // last one.
    wander();
}

void JinDiXunLuoStateUI::playFinishedLook() {
    finished_ = true;
    // Cleared directly instead of through `riotOff`, which would start the walk again.
    riot_ = false;
    moving_ = false;
    w_->root->stopAllActions();
    w_->smoke->setVisible(false);
    w_->assistHint->setVisible(false);
    w_->bubble->stopAllActions();
    w_->bubble->setPosition(bubblePlace_);
    // Visible but shrunk almost to nothing, so it seems absent until `popBubble` opens it at the
    // end of the sequence.
    w_->bubble->setScale(0.01F);
    w_->bubble->setVisible(true);
    w_->bubbleText->setScaleX(1);
    if (const JdxlRow* row = landRow()) {
        w_->bubbleText->setString(gamedata::getConsStr(row->info4));
    }
    w_->namePlate->setVisible(false);
    w_->picture->stopAllActions();
    w_->picture->setScale(0.8F);
    w_->picture->setVisible(false);
    w_->picture->setPosition(picturePlace_.x, picturePlace_.y + 80);
    // The hero appears 80 above his place after 0.1 seconds, drops down, is squashed to 0.72 in
    // height and recovers. Name plate, bubble and breathing follow at 0.5 seconds, so that they do
    // not disturb the landing.
    w_->picture->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.1), engine::Show::create(), engine::MoveTo::create(0.1, picturePlace_),
        engine::ScaleTo::create(0.1, 0.8F, 0.72F), engine::ScaleTo::create(0.1, 0.8F, 0.8F),
        engine::DelayTime::create(0.1), engine::CallFunc::create([this] {
            w_->namePlate->setVisible(true);
            popBubble(w_->bubble, std::nullopt);
            GlobalFun::breatheAni(w_->picture, 0.8F);
        })));
}

// Plays the suppression for 1.5 seconds, then calms the land and asks for it again, which happens
// 0.5 seconds later.
void JinDiXunLuoStateUI::onSuppressed(const pkt::SC_ZhenYaBaoDao& reply) {
    if (detail_) {
        // Cleared at once, so that the local data no longer reports a riot while the effect plays.
        detail_->bd = 0;
    }
    w_->suppression->setVisible(true);
    w_->picture->setVisible(false);
    w_->bubble->setVisible(false);
    // Copied out because the callback runs long after this call, when `reply` may no longer exist.
    const JinDiData::AssistReward reward{reply.unbind, JinDiData::getOwnerName()};
    runAction(
        engine::Sequence::create(engine::DelayTime::create(1.5), engine::CallFunc::create([this, reward] {
                                     w_->picture->setVisible(true);
                                     w_->suppression->setVisible(false);
                                     // A refresh during the effect may already have ended the
                                     // riot; calling `riotOff` again would start a second walk
                                     // beside the first.
                                     if (riot_) {
                                         riotOff();
                                     }
                                     reOpen();
                                     // The reward window opens only if the reply brought coupons.
                                     if (reward.unbind > 0) {
                                         showUI(eUI::UI_AssistRewardUI, reward);
                                     }
                                 })));
}
