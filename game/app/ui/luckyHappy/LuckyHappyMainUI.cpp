/*
 * Draws the egg window from the state in LuckyHappyDataPool and turns taps into hit requests. A
 * state notice makes updateUI copy the state into the members and redraw the eggs, luck bar and
 * prize list. A hit raises the swallow overlay, plays the knock effect and then sends the request;
 * hitResult or hitAllResult later plays the break, shows the prizes and lowers the overlay. Much
 * of this finishes in effect callbacks, so what they need from a reply is captured by copy. cfg_
 * stays null until a state with a known period is read, and the hit and balance paths test it
 * first.
 */
#include "app/ui/luckyHappy/LuckyHappyMainUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/LuckyCarnivalPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/luckyHappy/LuckyHappyDataPool.h"
#include "app/ui/luckyHappy/LuckyHappyEvents.h"
#include "app/ui/luckyHappy/LuckyHappyMsg.h"
#include "app/ui/luckyHappy/LuckyHappyWindowIds.h"
#include "app/ui/luckyHappy/LuckyRewardUI.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <any>
#include <cmath>
#include <cstdio>

HG_REGISTER_WINDOW(LuckyHappyMainUI);

namespace {

std::string luckyEggImage(const std::string& stem) {
    return "luckyhappy/" + stem + ".png";
}

// Plays the effect once in the holder at `at`; `onEnd` runs when it has finished and been removed.
void luckyPlayOnce(engine::Node* holder, const std::string& name, engine::Vec2 at,
                   std::function<void()> onEnd) {
    engine::Armature::Ptr effect =
        GlobalFun::createUiEffect(name, 0, [onEnd = std::move(onEnd)](engine::Armature* node) {
            node->removeFromParent();
            // hitAllEggs passes an empty function for the eggs whose end triggers nothing; calling
            // one unchecked would throw std::bad_function_call.
            if (onEnd) {
                onEnd();
            }
        });
    effect->setPosition(at);
    holder->addChild(effect);
}

// One set of child names serves the egg prizes, the lucky prize and the cells of a list row. For a
// row, the binder must be the one made for that cloned row, so the path is looked up inside the
// clone.
LuckyHappyMainUI::ItemCell bindLuckyItemCell(WidgetBinder& binder, const std::string& path) {
    return {binder.ref<engine::Node>(path),
            binder.ref<engine::ui::ImageView>(path + "//Image_iconbg"),
            binder.ref<engine::ui::ImageView>(path + "//Image_icon"),
            binder.ref<engine::ui::ImageView>(path + "//Image_color"),
            binder.ref<engine::ui::Text>(path + "//Text_num"),
            binder.ref<engine::ui::Text>(path + "//Text_name")};
}

}  // namespace

void LuckyHappyMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    // w_ has to be filled before the loop below, because egg() dereferences it.
    w_ = Widgets{
        .eggs = partsOf<Egg, kEggs>([&](std::size_t i) {
            // The layout counts eggs from 1 and the array from 0: index 0 binds "//Img_egg1",
            // index 3 binds "//Img_egg4". egg(number) undoes the shift, so the rest of the class
            // speaks in numbers 1 to 4.
            const std::string path = "//Img_egg" + std::to_string(i + 1);
            return Egg{
                .node = binder.ref<engine::Node>(path),
                .image = binder.ref<engine::ui::ImageView>(path + "//Img_tips"),
                .costBadge = binder.ref<engine::Node>(path + "//costBgImg"),
                .cost = binder.ref<engine::ui::Text>(path + "//costBgImg//labelCount"),
                .breakHolder = binder.ref<engine::Node>(path + "//ArmatureNode"),
                .appearHolder = binder.ref<engine::Node>(path + "//RefreshArmatureNode"),
                .specialHolder = binder.ref<engine::Node>(path + "//SpecialArmatureNode"),
                .prize = bindLuckyItemCell(binder, path + "//ItemReward"),
                .tip = binder.ref<engine::Node>(path + "//tipLabel"),
            };
        }),
        .swallow = binder.ref<engine::ui::Widget>("//Panel_swallow"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .luckyReward = bindLuckyItemCell(binder, "//luckyRewardItem"),
        .luckBar = binder.ref<engine::ui::Slider>("//likeSlider"),
        .luckLabel = binder.ref<engine::ui::Text>("//luckyValueLabel"),
        .light = binder.ref<engine::Node>("//lightImg"),
        .list = binder.ref<engine::ui::ListView>("//listView"),
        .rowModel = binder.ref<engine::Node>("//Panel_Model"),
        .allHitCost = binder.ref<engine::ui::Text>("//allHitBtn//costBgImg//labelCount"),
        .attempts = binder.ref<engine::ui::Text>("//labelleft_num"),
        .countDown = binder.ref<engine::ui::Text>("//Label_countDown"),
    };
    for (int number = 1; number <= kEggs; ++number) {
        Egg& one = egg(number);
        // The image, price, prize and tip start hidden, so nothing stale from the layout shows
        // before updateUI has a state to draw.
        for (engine::Node* hidden : {static_cast<engine::Node*>(one.image), one.costBadge.get(),
                                     one.prize.node.get(), one.tip.get()}) {
            hidden->setVisible(false);
        }
        one.image->setTouchEnabled(true);
        // The number is captured by value; the loop variable is gone by the time a tap arrives.
        one.image->addClickEventListener([this, number](engine::ui::Widget*) { hitEgg(number); });
        if (GlobalFun::isWideScene()) {
            one.node->setScale(0.8f);
        }
    }
    w_->swallow->setVisible(false);
    w_->light->runAction(engine::RepeatForever::create(engine::RotateBy::create(5, 360)));
    // The model row is a template: refreshListView clones it and makes each clone visible.
    w_->rowModel->setVisible(false);
    if (GlobalFun::isWideScene()) {
        w_->list->setScale(0.8f);
        w_->list->setPosition({308, 100});
    }
    binder.onClick("//allHitBtn", [this] { hitAllEggs(); });

    registEvent(EVT::LUCKYHAPPY_UPDATE_MAINUI, EventHandler([this](const EventArgs&) { updateUI(); }), this);
    registEvent([this](const evt::LUCKYHAPPY_HIT_RESULT& hit) { hitResult(hit.reply); });
    registEvent([this](const evt::LUCKYHAPPY_HITALL_RESULT& all) { hitAllResult(all.reply); });
    // A change of the player's data may change the coupon balance, so the attempts text is worked
    // out again without a new carnival state.
    registEvent([this](const evt::UPDATE_PRO&) { updateUnbind(); });
}

// The timer's callbacks capture this window, so the timer must not outlive it. Setting the id to 0
// keeps a finished id from being killed later.
void LuckyHappyMainUI::teardown() {
    TimerMgr::KillTimerMgr(timer_);
    timer_ = 0;
}

void LuckyHappyMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, kTopBarStyle, false);
}

// Copies the pool's state into the window's members and returns false when the period has no row.
// cfg_ is replaced before that test, so after a failure it is null and hits are ignored instead of
// using the previous period's prices.
bool LuckyHappyMainUI::initData() {
    const pkt::SC_LuckyCarnivalMainRet& state = LuckyHappyDataPool::get().getBaseInfo();
    cfg_ = gamedata::loader().row<LuckyRow>(state.Defineid);
    if (cfg_ == nullptr) {
        engine::log::error("lucky carnival: period {} has no lucky row", state.Defineid);
        return false;
    }
    // Both arrays are cleared first because the state may list fewer than four eggs; an egg it
    // doesn't name counts as unbroken and has no prize.
    luckyState_.fill(0);
    rewardTab_.fill(std::nullopt);
    for (const pkt::LuckyState& one : state.state) {
        // The number comes from the server and becomes an array index, so an entry outside 1 to 4
        // is logged and skipped while the others are still used.
        if (one.number < 1 || one.number > kEggs) {
            engine::log::error("lucky carnival: the state names egg {}", one.number);
            continue;
        }
        const std::size_t at = one.number - 1U;
        // Any state other than 0 is stored as 1. An entry for egg 3 with state 2 sets
        // luckyState_[2] to 1 and keeps its prize in rewardTab_[2].
        luckyState_[at] = one.state == 0 ? 0 : 1;
        if (one.state != 0) {
            rewardTab_[at] = pkt::OneReward{one.enctype, one.id, one.num};
        }
    }
    luckyValue_ = state.LuckValue;
    countDown_ = state.CountDown;
    return true;
}

// Redraws the window from the pool's current state. The order matters: initData supplies cfg_ and
// the egg states, and setLuck settles lucky_ before the eggs are drawn with it. If the period is
// unknown, the widgets keep what they showed.
void LuckyHappyMainUI::updateUI() {
    if (!initData()) {
        return;
    }
    createCDTimer(countDown_);
    // Cleared first so that a period without a lucky prize doesn't keep the previous period's id,
    // which the hit replies are compared with.
    luckyRewardId_ = 0;
    if (!cfg_->luckyreward.empty()) {
        const gamedata::RewardEntry& prize = cfg_->luckyreward.front();
        setItemInfo(w_->luckyReward, prize.RewardType, prize.DefineID, prize.Count);
        luckyRewardId_ = prize.DefineID;
    }
    setLuck(luckyValue_);
    refreshListView();
    for (int number = 1; number <= kEggs; ++number) {
        Egg& one = egg(number);
        // Without clearing the holder, each refresh would stack one more idle effect on the egg.
        // The new one stays hidden until the egg has grown.
        one.specialHolder->removeAllChildren();
        engine::Armature::Ptr idle = GlobalFun::createUiEffect("effect_" + cfg_->special + "_daiji");
        idle->setPosition({0, 20});
        idle->setVisible(false);
        one.specialHolder->addChild(idle);
        one.breakHolder->removeAllChildren();
        one.prize.node->setVisible(false);
        one.cost->setString(std::to_string(cfg_->spend));
        setEggLook(number, lucky_);
        // A growth from an earlier refresh may still be running and would work against the scale
        // set below.
        one.image->stopAllActions();
        if (luckyState_[static_cast<std::size_t>(number) - 1] == 0) {
            one.image->setVisible(true);
            // The image is visible but scaled to 0 while the appear effect plays. When that ends
            // it grows to full size in 0.2 s, and only then do the price and, if luck is full, the
            // idle effect come into view.
            one.image->setScale(0);
            one.costBadge->setVisible(false);
            one.appearHolder->removeAllChildren();
            luckyPlayOnce(one.appearHolder, kAppearEffect, {0, 100}, [this, number] {
                Egg& shown = egg(number);
                shown.image->runAction(engine::Sequence::create(
                    engine::ScaleTo::create(0.2, 1), engine::CallFunc::create([this, number] {
                        Egg& grown = egg(number);
                        grown.costBadge->setVisible(true);
                        // The holder is looked up again when the growth ends, and front() on an
                        // empty list would be undefined.
                        if (!grown.specialHolder->getChildren().empty()) {
                            grown.specialHolder->getChildren().front()->setVisible(lucky_);
                        }
                    })));
            });
        } else {
            // setEggLook has just shown the tip on every egg if luck is full; an egg that is
            // already broken must not carry it.
            one.tip->setVisible(false);
            one.image->setVisible(true);
            one.image->setScale(0);
            one.costBadge->setVisible(false);
            // The break effect runs in a hidden holder, so an egg broken earlier doesn't visibly
            // break again. When it ends the stored prize appears, and the holder is shown again so
            // that a later break in it can be seen.
            one.breakHolder->setVisible(false);
            luckyPlayOnce(one.breakHolder, "effect_" + cfg_->art + "_sui", {0, 0}, [this, number] {
                Egg& broken = egg(number);
                if (const auto& prize = rewardTab_[static_cast<std::size_t>(number) - 1]) {
                    setItemInfo(broken.prize, prize->RewardType, prize->defineid, prize->count);
                }
                broken.prize.node->setVisible(true);
                broken.breakHolder->setVisible(true);
            });
        }
    }
    recountAllHit();
    updateUnbind();
}

// Image and tip change together; eggSpecial relies on this and reads the tip alone.
void LuckyHappyMainUI::setEggLook(int number, bool special) {
    Egg& one = egg(number);
    one.image->loadTexture(luckyEggImage(special ? cfg_->special : cfg_->art));
    one.tip->setVisible(special);
}

// Updates the bar, the label and lucky_ as one. With a maximum of 200, a value of 50 gives 25
// percent and lucky_ false, while 200 gives 100 percent and lucky_ true. A maximum of 0 leaves the
// bar at 0 instead of dividing by it. Eggs already drawn keep their look; the caller has to redraw
// them.
void LuckyHappyMainUI::setLuck(std::int64_t value) {
    luckyValue_ = value;
    const std::int64_t most = cfg_->maxlucky;
    w_->luckBar->setPercent(most > 0 ? static_cast<float>(value) * 100.0f / static_cast<float>(most) : 0.0f);
    w_->luckLabel->setString("幸运值:" + std::to_string(value) + "/" + std::to_string(most));
    lucky_ = value == most;
}

void LuckyHappyMainUI::refreshListView() {
    w_->list->removeAllItems();
    const std::vector<gamedata::RewardEntry>& pool = cfg_->Reward;
    // Rounds up to whole rows: 10 prizes give (10 + 3) / 4 = 3 rows, the last with two cells shown
    // and two hidden. An empty pool gives 3 / 4 = 0 rows.
    const std::size_t rows = (pool.size() + kPerRow - 1) / kPerRow;
    for (std::size_t r = 0; r < rows; ++r) {
        engine::Node::Ptr row = w_->rowModel->clone();
        row->setVisible(true);
        WidgetBinder parts = binderFor(*row, std::string(kLayout) + " prize row");
        for (std::size_t j = 0; j < kPerRow; ++j) {
            const ItemCell cell = bindLuckyItemCell(parts, "//item" + std::to_string(j + 1));
            const std::size_t at = r * kPerRow + j;
            cell.node->setVisible(at < pool.size());
            if (at < pool.size()) {
                setItemInfo(cell, pool[at].RewardType, pool[at].DefineID, pool[at].Count);
            }
        }
        w_->list->pushBackCustomItem(row);
    }
    GlobalFun::delayPerform(
        w_->list, [this] { w_->list->jumpToTop(); }, 0.5);
}

void LuckyHappyMainUI::setItemInfo(const ItemCell& cell, std::int64_t rewardType, std::int64_t defineid,
                                   std::int64_t count) {
    DialogParts::paintReward({cell.background, cell.icon, cell.frame}, nullptr, rewardType, defineid, 0,
                             false);
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(rewardType, defineid);
    // Qualities count from 1 and the colour array from 0, so quality 1 takes the first colour. A
    // quality outside the range also gets the first colour rather than reading past the array.
    const Color3B colour = info.color >= 1 && info.color <= GlobaVar::kQualityCount
                               ? GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(info.color) - 1]
                               : GlobaVar::COLOR_ARRAY.front();
    cell.num->setString("x" + std::to_string(count));
    cell.num->setTextColor({colour.r, colour.g, colour.b, 255});
    DialogParts::paintName(cell.name, info.name, info.color);
}

// Must run after each change to luckyState_, since hitAllEggs checks the balance against
// allHitCount_. Three unbroken eggs at 20 coupons each show "60".
void LuckyHappyMainUI::recountAllHit() {
    allHitCount_ = 0;
    for (const int state : luckyState_) {
        allHitCount_ += state == 0 ? 1 : 0;
    }
    w_->allHitCost->setString(std::to_string(allHitCount_ * (cfg_ != nullptr ? cfg_->spend : 0)));
}

void LuckyHappyMainUI::updateUnbind() {
    // Player data can change before any carnival state has arrived, when cfg_ is still null. A
    // price of 0 would divide by zero below, so the text is left as it is.
    if (cfg_ == nullptr || cfg_->spend <= 0) {
        return;
    }
    const auto balance = static_cast<std::int64_t>(PlayerData::get().getUnbind());
    // Whole attempts only: 250 coupons at 60 each give 4, and the remaining 10 are dropped.
    w_->attempts->setString("剩余次数：" + std::to_string(balance / cfg_->spend));
}

// Searches from the highest number down, so with egg 4 broken and egg 3 whole it returns 3. The
// break-all steps hang their one-time action on this egg, and an empty result means that all four
// are broken.
std::optional<int> LuckyHappyMainUI::lastUnbroken() const {
    for (int number = kEggs; number >= 1; --number) {
        if (luckyState_[static_cast<std::size_t>(number) - 1] == 0) {
            return number;
        }
    }
    return std::nullopt;
}

void LuckyHappyMainUI::hitEgg(int number) {
    if (cfg_ == nullptr || luckyState_[static_cast<std::size_t>(number) - 1] != 0) {
        return;
    }
    if (PlayerData::get().getUnbind() < static_cast<double>(cfg_->spend)) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    // The overlay goes up before the effect, so no second tap gets in between the knock and the
    // reply. The request leaves only when the knock has finished.
    w_->swallow->setVisible(true);
    const auto spend = static_cast<std::uint32_t>(cfg_->spend);
    luckyPlayOnce(egg(number).image, kKnockEffect, {100, 155},
                  [number, spend] { reqLuckyHappyHit(static_cast<std::uint8_t>(number), spend); });
}

void LuckyHappyMainUI::hitResult(const pkt::SC_LuckyCarnivalReward& reply) {
    if (cfg_ == nullptr) {
        return;
    }
    // State 0 brings no prize: the egg stays whole and input is freed again.
    if (reply.state == 0) {
        w_->swallow->setVisible(false);
        return;
    }
    if (reply.number < 1 || reply.number > kEggs) {
        engine::log::error("lucky carnival: a hit reply for egg {}", reply.number);
        w_->swallow->setVisible(false);
        return;
    }
    const int number = reply.number;
    if (luckyState_[static_cast<std::size_t>(number) - 1] != 0) {
        return;
    }
    // The break is recorded before its effect plays, so the price for all eggs drops at once and
    // the callback below already sees this egg as broken.
    luckyState_[static_cast<std::size_t>(number) - 1] = 1;
    rewardTab_[static_cast<std::size_t>(number) - 1] = pkt::OneReward{reply.enctype, reply.id, reply.num};
    recountAllHit();
    Egg& one = egg(number);
    // Chosen now because setLuck in the callback may change lucky_; the shell has to match the
    // look the egg had when it was hit.
    const std::string art = lucky_ ? cfg_->special : cfg_->art;
    one.image->setScale(0);
    luckyPlayOnce(one.breakHolder, "effect_" + art + "_sui", {0, 0}, [this, number, reply] {
        Egg& hit = egg(number);
        hit.costBadge->setVisible(false);
        for (const engine::Node::Ptr& idle : hit.specialHolder->getChildren()) {
            idle->setVisible(false);
        }
        // The new luck is set before the loop, which reads lucky_. If this hit fills the bar, the
        // remaining whole eggs turn special at once; if it empties the bar, they go back to the
        // ordinary look.
        setLuck(reply.LuckValue);
        setItemInfo(hit.prize, reply.enctype, reply.id, reply.num);
        hit.prize.node->setVisible(true);
        for (int other = 1; other <= kEggs; ++other) {
            // A broken egg never counts as special, so its tip and idle effect stay hidden even
            // when luck is full.
            const bool special = lucky_ && luckyState_[static_cast<std::size_t>(other) - 1] == 0;
            setEggLook(other, special);
            for (const engine::Node::Ptr& idle : egg(other).specialHolder->getChildren()) {
                idle->setVisible(special);
            }
        }
        std::vector<RewardEntry> prize{
            CommonAwardTips::make(static_cast<int>(reply.enctype), static_cast<int>(reply.id), reply.num)};
        // The lucky prize is recognised by its id alone and gets the carnival's own reward window;
        // other prizes use the common one.
        if (static_cast<std::int64_t>(reply.id) == luckyRewardId_) {
            showUI(eUI::UI_LUCKYHAPPY_REWARDUI, LuckyRewardUI::Args{.rewards = std::move(prize)});
        } else {
            showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = std::move(prize)});
        }
        // Input stays blocked for kReplyShown after the prize window is requested. If that was the
        // last whole egg, the state is then asked for again, and its notice redraws the window.
        GlobalFun::delayPerform(
            w_->swallow,
            [this] {
                w_->swallow->setVisible(false);
                if (!lastUnbroken()) {
                    reqUpdateLuckyHappyData();
                }
            },
            kReplyShown);
    });
}

void LuckyHappyMainUI::hitAllEggs() {
    if (cfg_ == nullptr) {
        return;
    }
    const std::optional<int> last = lastUnbroken();
    // Nothing to knock: nothing is sent and the input stays free.
    if (!last) {
        return;
    }
    // The balance must cover all the unbroken eggs, not just one: three at 20 coupons need 60.
    // With less, nothing is knocked and nothing is sent.
    if (PlayerData::get().getUnbind() < static_cast<double>(allHitCount_ * cfg_->spend)) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    w_->swallow->setVisible(true);
    const auto spend = static_cast<std::uint32_t>(cfg_->spend);
    for (int number = 1; number <= kEggs; ++number) {
        if (luckyState_[static_cast<std::size_t>(number) - 1] != 0) {
            continue;
        }
        std::function<void()> onEnd;
        // Every whole egg plays the knock, but a single request goes out, tied to the
        // highest-numbered one. Number 0 stands for all of them.
        if (number == *last) {
            onEnd = [spend] { reqLuckyHappyHit(0, spend); };
        }
        luckyPlayOnce(egg(number).image, kKnockEffect, {100, 155}, std::move(onEnd));
    }
}

// Shows the result of breaking all whole eggs. luckyState_ is not changed here: the state
// requested when the reward window closes brings the new egg states. The overlay stays up until
// that window closes.
void LuckyHappyMainUI::hitAllResult(const pkt::SC_Lucky_AllRewards& reply) {
    if (cfg_ == nullptr) {
        return;
    }
    if (reply.State == 0) {
        w_->swallow->setVisible(false);
        return;
    }
    // setLuck updates the bar and label but also lucky_, so the old value is kept and put back.
    // The eggs then break in the look they had, and lucky_ follows the new luck at the next state.
    const bool special = lucky_;
    setLuck(reply.LuckValue);
    lucky_ = special;
    std::vector<RewardEntry> rewards;
    std::vector<int> luckyAt;
    for (std::size_t k = 0; k < reply.Goods.size(); ++k) {
        const pkt::OneReward& good = reply.Goods[k];
        rewards.push_back(LuckyRewardUI::make(static_cast<int>(good.RewardType),
                                              static_cast<int>(good.defineid), good.count));
        if (static_cast<std::int64_t>(good.defineid) == luckyRewardId_) {
            // Positions count from 1: a lucky prize at Goods[2] is passed on as 3.
            luckyAt.push_back(static_cast<int>(k) + 1);
        }
    }
    // Held by value, with its own copies of the prizes, because it usually runs from an effect
    // callback after this method has returned.
    const auto showAll = [this, rewards, luckyAt] {
        showUI(eUI::UI_LUCKYHAPPY_REWARDUI,
               LuckyRewardUI::Args{.rewards = rewards, .luckyPositions = luckyAt, .onClose = [this] {
                                       w_->swallow->setVisible(false);
                                       reqUpdateLuckyHappyData();
                                   }});
    };
    const std::optional<int> last = lastUnbroken();
    // With no whole egg there is no break effect to wait for, so the rewards are shown directly.
    if (!last) {
        showAll();
        return;
    }
    if (reply.Goods.size() < static_cast<std::size_t>(allHitCount_)) {
        engine::log::error("lucky carnival: {} prizes for {} unbroken eggs", reply.Goods.size(),
                           allHitCount_);
    }
    // Shared by the callbacks below, which outlive this call. It hands out prizes in the order in
    // which the effects end: if eggs 2 and 4 are whole, the first to finish gets Goods[0] and the
    // other Goods[1].
    auto ended = std::make_shared<std::size_t>(0);
    const std::string art = special ? cfg_->special : cfg_->art;
    for (int number = 1; number <= kEggs; ++number) {
        if (luckyState_[static_cast<std::size_t>(number) - 1] != 0) {
            continue;
        }
        Egg& one = egg(number);
        one.image->setScale(0);
        const bool isLast = number == *last;
        luckyPlayOnce(one.breakHolder, "effect_" + art + "_sui", {0, 0},
                      [this, number, ended, reply, isLast, showAll] {
                          const std::size_t k = (*ended)++;
                          Egg& broken = egg(number);
                          // With fewer prizes than whole eggs, the eggs left over keep their prize
                          // cell hidden, and the reward window still opens.
                          if (k < reply.Goods.size()) {
                              const pkt::OneReward& good = reply.Goods[k];
                              setItemInfo(broken.prize, good.RewardType, good.defineid, good.count);
                              broken.prize.node->setVisible(true);
                          }
                          if (isLast) {
                              showAll();
                          }
                      });
    }
}

// Starts the countdown afresh for each state. The old timer is killed first, or two would both
// take time off countDown_. With no time left, no timer starts and the label stays as it was.
void LuckyHappyMainUI::createCDTimer(std::int64_t seconds) {
    TimerMgr::KillTimerMgr(timer_);
    timer_ = 0;
    if (seconds <= 0) {
        return;
    }
    auto timer = TimerData::create();
    timer->elapse = static_cast<double>(seconds);
    timer->TimerMgrFrameFunc = [this](int, double) {
        // Each call takes one off, and the floor of 0 keeps an extra call at the end from showing
        // a negative time.
        countDown_ = std::max<std::int64_t>(countDown_ - 1, 0);
        w_->countDown->setString(getCDString(countDown_));
    };
    timer->TimerMgrFunc = [this](int) {
        // The timer has run out, so its id is dropped before close() and a teardown that follows
        // has nothing left to kill.
        timer_ = 0;
        close();
    };
    timer_ = TimerMgr::SetTimer(timer);
}

// 90061 seconds give "25:01:01", and negative input gives "00:00:00". The buffer holds even the
// largest 64-bit value.
std::string LuckyHappyMainUI::getCDString(std::int64_t seconds) {
    const std::int64_t shown = std::max<std::int64_t>(seconds, 0);
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(shown / 3600),
                  static_cast<long long>(shown % 3600 / 60), static_cast<long long>(shown % 60));
    return text;
}

// Visibility alone isn't enough: a broken or still appearing egg is hidden by scale 0 while its
// image stays visible. Like the other widget queries, this needs build() to have filled w_.
bool LuckyHappyMainUI::eggShown(int number) const {
    return egg(number).image->isVisible() && egg(number).image->getScale() > 0;
}

// Reads the recorded state, not the picture, so it is already true while the break effect of a
// single hit is playing.
bool LuckyHappyMainUI::eggBroken(int number) const {
    return luckyState_[static_cast<std::size_t>(number) - 1] != 0;
}

bool LuckyHappyMainUI::eggSpecial(int number) const {
    return cfg_ != nullptr && egg(number).tip->isVisible();
}

bool LuckyHappyMainUI::prizeShown(int number) const {
    return egg(number).prize.node->isVisible();
}

bool LuckyHappyMainUI::blocked() const {
    return w_->swallow->isVisible();
}

std::string LuckyHappyMainUI::allHitPrice() const {
    return w_->allHitCost->getString();
}

std::string LuckyHappyMainUI::attemptsText() const {
    return w_->attempts->getString();
}

std::string LuckyHappyMainUI::luckText() const {
    return w_->luckLabel->getString();
}

std::string LuckyHappyMainUI::countDownText() const {
    return w_->countDown->getString();
}

// Counts rows, not prizes: a pool of 10 prizes gives 3.
std::size_t LuckyHappyMainUI::poolRows() const {
    return w_->list->getItemCount();
}
