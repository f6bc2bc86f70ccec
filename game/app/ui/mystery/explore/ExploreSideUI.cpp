/*
 * Spins the arrow for a roll and shows the board shop, the ten-roll summary, the lap rewards and
 * the description of a cell. The windows take what they show from `ExploreDataPool` and the config
 * tables and send their requests through `ExploreMsg`. The shop and the lap rewards wait for an
 * event after a request and then redraw the row pressed last. The spin must run to its end,
 * because its last callback starts the walk or announces the ten-roll summary, and closing that
 * summary reports back to the pool.
 */
#include "app/ui/mystery/explore/ExploreSideUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/MysteryPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/explore/ExploreDataPool.h"
#include "app/ui/mystery/explore/ExploreEvents.h"
#include "app/ui/mystery/explore/ExploreMsg.h"
#include "app/ui/mystery/match/MatchWindowParts.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

HG_REGISTER_WINDOW(ExploreRandomUI);
// The chosen-step page, with no spin.
HG_WINDOW_SAMPLE(ExploreRandomUI, [] { return UIArgs::of(ExploreRandomUI::Args{.page = 2}); });
HG_REGISTER_WINDOW(ExploreBoxUI);
HG_REGISTER_WINDOW(ExploreRewardUI);
HG_REGISTER_WINDOW(ExploreRoundRewardUI);
HG_REGISTER_WINDOW(ExploreStepInfoUI);
// A sample cell.
HG_WINDOW_SAMPLE(ExploreStepInfoUI, [] { return UIArgs::of(ExploreStepInfoUI::Args{.cell = 1}); });

namespace {

constexpr std::int64_t kExploreTextGained = 110674;
constexpr std::int64_t kExploreTextSale = 110675;
constexpr std::int64_t kExploreTextLaps = 110676;
constexpr std::int64_t kExploreTextShopAsk = 110681;
// These two text ids also act as a switch: `describe()` fills them with the amounts and goods name
// of the cell's event, while other ids are printed without arguments.
constexpr std::int64_t kExploreDescRange = 5001;
constexpr std::int64_t kExploreDescAmount = 5003;

// The discount label's quality colour: orange below six tenths, purple for 6-7, blue for 8-9.
std::int64_t exploreSaleQuality(std::uint8_t priceoff) {
    if (priceoff < 6) {
        return 5;
    }
    return priceoff < 8 ? 4 : 3;
}

}  // namespace

// Shop rows, lap rows and summary cells are all bound through these five paths, so a renamed node
// has to change in each of those layouts.
ExploreRewardCell ExploreRewardCell::bind(WidgetBinder& binder) {
    return {.background = binder.ref<engine::ui::ImageView>("//Panel_icon/Image_iconbg"),
            .icon = binder.ref<engine::ui::ImageView>("//Panel_icon/Image_icon"),
            .frame = binder.ref<engine::ui::ImageView>("//Panel_icon/Image_color"),
            .count = binder.ref<engine::ui::Text>("//Panel_icon/Text_num"),
            .name = binder.ref<engine::ui::Text>("//Text_name")};
}

// Icon, count and name are all rewritten from the same type and id, so a row reused for another
// reward keeps nothing of the one it showed before.
void ExploreRewardCell::paint(std::int64_t type, std::int64_t id, std::int64_t num) const {
    DialogParts::paintReward({background, icon, frame}, count, type, id, static_cast<double>(num), false);
    const DialogParts::ItemLook look = DialogParts::lookOf(type, id);
    DialogParts::paintName(name, look.name, look.color);
    name->enableOutline({0, 0, 0, 255}, 1);
}

// ---- Roll window ----

void ExploreRandomUI::init(const UIArgs& args) {
    GameUI::init(args);
    // `build()` puts the page number into a node path, so it is forced into 1 to 3 first: 0
    // becomes 1 and 7 becomes 3. Page 2 is the step choice; pages 1 and 3 spin, and page 3 also
    // blinks the direction arrows.
    page_ = std::clamp(readArgs<Args>(args).page, 1, 3);
}

void ExploreRandomUI::build() {
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    // The order of `arrows` is relied on elsewhere: 0 and 1 are the forward pair, 2 and 3 the
    // backward pair.
    widgets_ = Widgets{
        .main = binder.ref<engine::Node>("//Panel_main"),
        .arrow = binder.ref<engine::Node>("//Image_arrow"),
        .arrows = {binder.ref<engine::Node>("//Image_upArrow"),
                   binder.ref<engine::Node>("//Image_downArrow1"),
                   binder.ref<engine::Node>("//Image_upArrow1"),
                   binder.ref<engine::Node>("//Image_downArrow")},
    };
    binder.onClick("//Button_close", [this] { close(); });
    for (int p = 1; p <= 3; ++p) {
        binder.need<engine::Node>("//Panel_page" + std::to_string(p))->setVisible(p == page_);
    }
    auto* backdrop = binder.need<engine::Node>("//Panel_bg");
    if (page_ == 2) {
        widgets_->arrow->setVisible(false);
        backdrop->setVisible(true);
        for (int i = 1; i <= 6; ++i) {
            binder.onClick("//Button_" + std::to_string(i), [this, i] { chooseStep(i); });
        }
        // The choice page leaves before the heartbeat is registered, so no spin phase is started
        // for it.
        return;
    }
    // Only the end of the spin walks the board and lifts its input blocker: a spin cannot be closed.
    binder.need<engine::Node>("//Button_close")->setVisible(false);
    // `phase_` says which part of the spin comes next (1 speeds up, 2 turns at full speed, 3 slows
    // down, 4 is over), and `run_` asks the next heartbeat to start it.
    phase_ = 1;
    run_ = true;
    registHearbeat();
}

void ExploreRandomUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->main);
}

// With the record's shop flag set, the step is sent only after the player confirms, and declining
// leaves this page open. Without the flag, or before a record has arrived, it is sent at once.
void ExploreRandomUI::chooseStep(int step) {
    const auto& info = ExploreDataPool::get().getInfoData();
    auto choose = [this, step] {
        ExploreMsg::sendFixStepEvent(step);
        close();
    };
    if (info && info->shop > 0) {
        showUI(eUI::UI_CommonNewMessage,
               CommonNewMessageBox::Args{
                   .text = GlobalFun::getConsStr(kExploreTextShopAsk), .kind = 2, .confirm = choose});
        return;
    }
    choose();
}

// The spin's callbacks only set `run_`; the next phase starts here, outside the action that has
// just ended. The flag is cleared before the phase starts, so one request starts one phase.
void ExploreRandomUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    if (run_) {
        run_ = false;
        runPhase();
    }
}

bool ExploreRandomUI::forwardPair() const {
    return widgets_->arrows[0]->isVisible() && widgets_->arrows[1]->isVisible();
}

// Plays the legs, pairs of degrees and seconds, one after another on the arrow and calls `then`
// after the last. `turned_` grows by the whole sum as soon as the legs are queued, not while they
// play.
void ExploreRandomUI::turn(std::vector<std::pair<double, double>> legs, std::function<void()> then) {
    std::vector<engine::FiniteTimeActionPtr> actions;
    for (const auto& [degrees, seconds] : legs) {
        actions.push_back(engine::RotateBy::create(seconds, static_cast<float>(degrees)));
        turned_ += degrees;
    }
    actions.push_back(engine::CallFunc::create(std::move(then)));
    widgets_->arrow->runAction(engine::Sequence::create(std::move(actions)));
}

// Starts the phase named by `phase_` and returns at once. Phases 1 and 2 set `run_` again when
// their actions end, which brings the heartbeat back here; phase 3 ends in `finish()` instead.
void ExploreRandomUI::runPhase() {
    if (phase_ == 1) {
        if (page_ == 3) {
            auto swap = [this] {
                blinkState_ = !blinkState_;
                widgets_->arrows[0]->setVisible(blinkState_);
                widgets_->arrows[1]->setVisible(blinkState_);
                widgets_->arrows[2]->setVisible(!blinkState_);
                widgets_->arrows[3]->setVisible(!blinkState_);
            };
            // The first swap runs at once so that only one pair is visible from the start; the
            // repeat then flips the pairs every 0.2 seconds until `finish()` stops it.
            swap();
            widgets_->main->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::DelayTime::create(0.2), engine::CallFunc::create(swap))));
        }
        widgets_->arrow->runAction(
            engine::Sequence::create(engine::DelayTime::create(0.2), engine::CallFunc::create([this] {
                                         // The eight legs add up to exactly 360 degrees (10 + 20 +
                                         // ... + 80), so resetting the rotation to 0 afterwards
                                         // causes no visible jump. The last leg, 80 degrees in
                                         // 0.05 seconds, already has the 1600 degrees per second
                                         // of phase 2.
                                         turn({{10, 0.19},
                                               {20, 0.17},
                                               {30, 0.15},
                                               {40, 0.13},
                                               {50, 0.11},
                                               {60, 0.09},
                                               {70, 0.07},
                                               {80, 0.05}},
                                              [this] {
                                                  widgets_->arrow->setRotation(0);
                                                  phase_ = 2;
                                                  run_ = true;
                                              });
                                     })));
        return;
    }
    if (phase_ == 2) {
        turn({{360, 0.225}}, [this] {
            widgets_->arrow->setRotation(0);
            // Until the count reaches 2, `phase_` stays 2 and setting `run_` simply plays another
            // full turn.
            if (++turns_ >= 2) {
                phase_ = 3;
            }
            run_ = true;
        });
        return;
    }
    ExploreDataPool& pool = ExploreDataPool::get();
    // A ten-roll has no single result to point at, so the arrow keeps turning while the window
    // fades out over half a second, and `finish()` follows.
    if (pool.getRandomType() == 10) {
        widgets_->arrow->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.225, 360)));
        widgets_->main->runAction(engine::Sequence::create(engine::FadeOut::create(0.5),
                                                           engine::CallFunc::create([this] { finish(); })));
        return;
    }
    const auto& events = pool.getRandomInfo().retlist;
    // The arrow shows only the size of the step, so a step of -3 stops where 3 does. With an empty
    // list n is 0 and just the slow-down legs are played.
    const int n = events.empty() ? 0 : std::abs(events.front().step);
    std::vector<std::pair<double, double>> legs;
    for (int i = 1; i <= n; ++i) {
        // Each step adds 60 degrees, at phase 2's speed except for the last one, which begins the
        // braking.
        legs.emplace_back(60, i == n ? 0.07 : 0.0375);
    }
    // These legs add 330 degrees, so the arrow rests at 60 * n + 330 from its zero position. A
    // step of 4 turns 240 + 330 = 570 degrees and stops at 210; a step of 1 turns 390 and stops at
    // 30. Changing a leg's angle shifts every resting place, while changing its time does not.
    for (const auto& leg : std::vector<std::pair<double, double>>{
             {60, 0.05}, {60, 0.07}, {60, 0.09}, {60, 0.11}, {50, 0.13}, {30, 0.15}, {10, 0.17}}) {
        legs.push_back(leg);
    }
    turn(legs, [this] { finish(); });
}

void ExploreRandomUI::finish() {
    phase_ = 4;
    if (page_ == 3) {
        // The blinking has to stop before the pair is set, or the next swap would replace the
        // result. The sign of the first event's step picks the pair, and a step that is not
        // positive shows the backward one.
        widgets_->main->stopAllActions();
        const auto& events = ExploreDataPool::get().getRandomInfo().retlist;
        const bool forward = !events.empty() && events.front().step > 0;
        widgets_->arrows[0]->setVisible(forward);
        widgets_->arrows[1]->setVisible(forward);
        widgets_->arrows[2]->setVisible(!forward);
        widgets_->arrows[3]->setVisible(!forward);
    }
    widgets_->arrow->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.5), engine::CallFunc::create([this] {
                                     // After half a second in which the result can be seen, a
                                     // ten-roll goes to its summary and any other roll starts the
                                     // walk on the board. This runs as an action of the arrow, so
                                     // the window has to stay open until then.
                                     if (ExploreDataPool::get().getRandomType() == 10) {
                                         EventManager::sendEvent(EVT::MYSTERY_EXPLORESHOWTEN);
                                     } else {
                                         ExploreDataPool::get().startRandomMove();
                                     }
                                     close();
                                 })));
}

// ---- Board shop ----

void ExploreBoxUI::build() {
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    widgets_ = Widgets{
        .main = binder.ref<engine::Node>("//Panel_main"),
    };
    binder.onClick("//Button_close", [this] { close(); });
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    model->setVisible(false);
    table_.create(*this, *binder.need<engine::Node>("//Panel_tablePanel"), model->clone(),
                  {.count = [] { return ExploreDataPool::get().getShopList().size(); },
                   .bind =
                       [this](WidgetBinder& cell) {
                           auto row = std::make_shared<Row>(Row{
                               .cell = ExploreRewardCell::bind(cell),
                               .cost = cell.ref<engine::ui::Text>("//Text_cost"),
                               .score = cell.ref<engine::ui::Text>("//Text_score"),
                               .left = cell.ref<engine::ui::Text>("//Text_count"),
                               .sale = cell.ref<engine::ui::Text>("//Text_sell"),
                               .get = cell.ref<engine::ui::Button>("//Button_get"),
                           });
                           // The index is read at the moment of the click, so a row reused for
                           // other goods buys what it shows now. The handler holds a plain
                           // pointer, so the button inside the row does not keep the row's own
                           // data alive.
                           DialogParts::onClick(row->get, [this, parts = row.get()] { buy(parts->index); });
                           return row;
                       },
                   .draw = [this](Row& row, std::size_t index) { drawRow(row, index); }});
    // Only the row remembered by `buy()` is redrawn, since a purchase changes the remaining count
    // of those goods alone.
    registEvent(EVT::MYSTERY_EXPLOREBUYTIMES,
                EventHandler([this](const EventArgs&) { table_.refill(pressed_); }), this);
}

void ExploreBoxUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->main);
}

void ExploreBoxUI::drawRow(Row& row, std::size_t index) {
    const auto& list = ExploreDataPool::get().getShopList();
    // The count and the rows read the pool's live list, so an index is checked again here before
    // it is used.
    if (index >= list.size()) {
        return;
    }
    row.index = index;
    const pkt::XDTMShopItem& goods = list[index].item;
    row.cell.paint(goods.enctype, goods.id, goods.num);
    row.cost->setString(std::to_string(goods.price));
    // Integer division drops the rest: a price of 95 shows a score of 9.
    row.score->setString(std::to_string(goods.price / 10));
    // The subtraction is signed so that more purchases than allowed end at zero: 3 allowed and 5
    // bought gives -2 and is shown as 0, which also disables the button below.
    const int left = std::max(0, static_cast<int>(goods.buytimes) - static_cast<int>(goods.buyalreay));
    row.left->setString(std::to_string(left));
    row.sale->setVisible(goods.priceoff != 0);
    if (goods.priceoff != 0) {
        row.sale->setString(GlobalFun::getConsStr(kExploreTextSale, goods.priceoff));
        if (goods.priceoff <= 9) {
            // Qualities count from 1 and the array from 0: a `priceoff` of 7 gives quality 4 and
            // therefore entry 3.
            const auto colour =
                GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(exploreSaleQuality(goods.priceoff) - 1)];
            row.sale->setTextColor({colour.r, colour.g, colour.b, 255});
        }
    }
    row.get->setEnabled(left > 0);
    row.get->setBright(left > 0);
}

// Remembers the row, its price and its message position, because `calPrice()`, `purchase()` and
// the redraw after the reply use these copies and not the list. The balance is compared here with
// the price of one piece only, before the purchase dialog opens.
void ExploreBoxUI::buy(std::size_t index) {
    const auto& list = ExploreDataPool::get().getShopList();
    if (index >= list.size()) {
        return;
    }
    const pkt::XDTMShopItem& goods = list[index].item;
    pressed_ = index;
    price_ = goods.price;
    pos_ = list[index].pos;
    if (PlayerData::get().getUnbind() < static_cast<double>(price_)) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    const std::int64_t left = static_cast<std::int64_t>(goods.buytimes) - goods.buyalreay;
    showUI(eUI::UI_ShopPurchaseUI,
           ShopPurchaseUI::Args{
               .host = std::dynamic_pointer_cast<PurchaseHost>(shared_from_this()),
               .record = ShopPurchaseUI::makeData(
                   goods.enctype, goods.id,
                   std::vector<PurchaseCost>{{RewardType::unbind, 0, static_cast<double>(price_)}}, left)});
}

// Quotes the total for the count in the one currency passed to the dialog: 3 pieces at 50 give
// 150. Multiplying as doubles keeps a large count from overflowing an integer.
PurchaseQuote ExploreBoxUI::calPrice(std::int64_t count, const PurchaseExtras&) {
    return {count, {static_cast<double>(count) * price_}};
}

void ExploreBoxUI::purchase(std::int64_t count, const PurchaseExtras&) {
    // The whole total is checked here, as `buy()` tested a single piece: with a price of 50 and a
    // balance of 120 the dialog opens, but a count of 3 needs 150 and is refused.
    if (static_cast<double>(count) * price_ > PlayerData::get().getUnbind()) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    ExploreMsg::sendExploreBuyGoodsEvent(pos_, static_cast<int>(count));
}

// ---- Ten-roll summary ----

void ExploreRewardUI::build() {
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    widgets_ = Widgets{
        .main = binder.ref<engine::Node>("//Panel_main"),
    };
    binder.onClick("//Button_close", [this] { leave(); });
    binder.onClick("//Button_close1", [this] { leave(); });
    ExploreDataPool& pool = ExploreDataPool::get();
    binder.need<engine::ui::Text>("//Text_str")
        ->setString(GlobalFun::getConsStr(kExploreTextGained, pool.getCurScore()));
    auto* scroll = binder.need<engine::ui::ScrollView>("//ScrollView_scroll");
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    model->setVisible(false);
    const std::vector<pkt::OneReward> rewards = pool.getRandomEncInfo();
    const engine::Size view = scroll->getContentSize();
    const engine::Size item = model->getContentSize();
    // Four cells fill a row and the division rounds up, so 9 rewards take 3 rows. The minimum of
    // two rows keeps the inner container at least as tall as the view, because a row is half the
    // view's height.
    const std::size_t rows = std::max<std::size_t>(2, (rewards.size() + 3) / 4);
    const double rowHeight = view.height / 2;
    scroll->setInnerContainerSize({view.width, static_cast<float>(rows * rowHeight)});
    for (std::size_t k = 0; k < rewards.size(); ++k) {
        engine::Node::Ptr cell = model->clone();
        cell->setVisible(true);
        const std::size_t column = k % 4;
        const std::size_t row = k / 4;
        // Heights count from the bottom, so the row number is turned round to put the first reward
        // at the top. With 3 rows, reward 5 has column 1 and row 1 and sits one row height above
        // the lowest row.
        cell->setPosition(
            {static_cast<float>((item.width + 5) * column + 5),
             static_cast<float>((rowHeight - item.height) / 2 + rowHeight * (rows - row - 1) + 20)});
        scroll->addChild(cell);
        WidgetBinder part = binderFor(*cell, std::string(kLayout) + " cell");
        ExploreRewardCell::bind(part).paint(rewards[k].RewardType, rewards[k].defineid, rewards[k].count);
    }
    scroll->jumpToTop();
}

void ExploreRewardUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->main);
}

// Both close buttons end here, so the pool hears that the summary is gone whichever one is
// pressed.
void ExploreRewardUI::leave() {
    close();
    ExploreDataPool::get().closeRewardUI();
}

// ---- Lap rewards ----

void ExploreRoundRewardUI::build() {
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    widgets_ = Widgets{
        .main = binder.ref<engine::Node>("//Panel_main"),
    };
    binder.onClick("//Button_close", [this] { close(); });
    ExploreDataPool& pool = ExploreDataPool::get();
    // The lap count is taken once, when the window is built, and counts as 0 while there is no
    // record.
    laps_ = pool.getInfoData() ? pool.getInfoData()->round : 0;
    binder.need<engine::ui::Text>("//Text_curRound")->setString(std::to_string(laps_));
    std::vector<std::int64_t> open;
    std::vector<std::int64_t> claimed;
    // Unclaimed rewards come first and claimed ones after them, each group in table order. The
    // order is fixed for as long as the window is open, so a reward claimed meanwhile keeps its
    // row and `pressed_` still points at it when the reply is drawn.
    for (const auto& [id, row] : gamedata::loader().table<XdtmRoundEncRow>().rows()) {
        (pool.getRewardState(row->defineid) ? claimed : open).push_back(row->defineid);
    }
    rows_ = open;
    rows_.insert(rows_.end(), claimed.begin(), claimed.end());
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    model->setVisible(false);
    table_.create(*this, *binder.need<engine::Node>("//Panel_tablePanel"), model->clone(),
                  {.count = [this] { return rows_.size(); },
                   .bind =
                       [](WidgetBinder& cell) {
                           return std::make_shared<Row>(Row{
                               .cell = ExploreRewardCell::bind(cell),
                               .target = cell.ref<engine::ui::Text>("//Text_targetRound"),
                               .progress = cell.ref<engine::ui::Text>("//Text_progress"),
                               .get = cell.ref<engine::ui::Button>("//Button_get"),
                               .got = cell.ref<engine::Node>("//Image_geted"),
                           });
                       },
                   .draw = [this](Row& row, std::size_t index) { drawRow(row, index); }});
    registEvent(EVT::MYSTERY_EXPLOREGETREWARD,
                EventHandler([this](const EventArgs&) { table_.refill(pressed_); }), this);
}

void ExploreRoundRewardUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->main);
}

// The reward's id is also the number of laps it needs. With 7 laps done, reward 5 shows 7/5 with
// its claim button and reward 10 shows 7/10 without one; a claimed reward shows the claimed mark
// instead of the button.
void ExploreRoundRewardUI::drawRow(Row& row, std::size_t index) {
    if (index >= rows_.size()) {
        return;
    }
    const std::int64_t id = rows_[index];
    const XdtmRoundEncRow* reward = gamedata::loader().table<XdtmRoundEncRow>().find(id);
    if (reward != nullptr && !reward->enclist.empty()) {
        row.cell.paint(reward->enclist.front().enctype, reward->enclist.front().id,
                       reward->enclist.front().num);
    }
    row.target->setString(GlobalFun::getConsStr(kExploreTextLaps, id));
    row.progress->setString(std::to_string(laps_) + "/" + std::to_string(id));
    const bool claimed = ExploreDataPool::get().getRewardState(id);
    row.get->setVisible(!claimed && static_cast<std::int64_t>(laps_) >= id);
    row.got->setVisible(claimed);
    // The handler is set on every draw because it carries the index and id of the reward now
    // shown; a reused row would otherwise claim its former one.
    DialogParts::onClick(row.get, [this, index, id] {
        pressed_ = index;
        ExploreMsg::sendExploreGetRewardEvent(static_cast<int>(id));
    });
}

// ---- Cell information ----

void ExploreStepInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    cell_ = readArgs<Args>(args).cell;
}

// Builds the cell's text, following the first event of the cell to that event's first item when
// the text needs amounts. Returns nothing if a table row, the event list or the item list on that
// path is missing, so the caller can leave its label alone.
std::optional<std::string> ExploreStepInfoUI::describe(std::int64_t cell) {
    const XdtmMapRow* row = gamedata::loader().table<XdtmMapRow>().find(cell);
    if (row == nullptr) {
        return std::nullopt;
    }
    if (row->desc != kExploreDescRange && row->desc != kExploreDescAmount) {
        return GlobalFun::getConsStr(row->desc);
    }
    if (row->eventlist.empty()) {
        return std::nullopt;
    }
    std::int64_t eventId = 0;
    const std::string& key = row->eventlist.begin()->first;
    // Events are keyed by text, so the key is parsed into a number. Parsing fails on a key without
    // leading digits or one too large for the type; characters after the digits are ignored.
    if (std::from_chars(key.data(), key.data() + key.size(), eventId).ec != std::errc()) {
        return std::nullopt;
    }
    const XdtmEventRow* event = gamedata::loader().table<XdtmEventRow>().find(eventId);
    if (event == nullptr || event->itemlist.empty()) {
        return std::nullopt;
    }
    const XdtmEventItem& item = event->itemlist.front();
    const std::string goods = DialogParts::lookOf(item.enctype, item.id).name;
    // The arguments have to follow the order of the placeholders in each text: minimum, maximum
    // and name for a range, but only minimum and name for a fixed amount.
    if (row->desc == kExploreDescRange) {
        return GlobalFun::getConsStr(row->desc, item.minnum, item.maxnum, goods);
    }
    return GlobalFun::getConsStr(row->desc, item.minnum, goods);
}

void ExploreStepInfoUI::build() {
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    widgets_ = Widgets{
        .main = binder.ref<engine::Node>("//Panel_main"),
    };
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Image_continue"));
    // The tap that closes the window is connected before the cell is looked up, so the window can
    // still be dismissed when the cell is unknown and the build stops early.
    binder.onClick("//Panel_root", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->main); });
    const XdtmMapRow* row = gamedata::loader().table<XdtmMapRow>().find(cell_);
    if (row == nullptr) {
        return;
    }
    binder.need<engine::ui::Text>("//Text_title")->setString(row->name);
    binder.need<engine::ui::ImageView>("//Image_icon")->loadTexture("mystery/icon_" + row->icon + ".png");
    // When there is no description, the label keeps the text it has from the layout.
    if (const std::optional<std::string> text = describe(cell_)) {
        binder.need<engine::ui::Text>("//Text_str")->setString(*text);
    }
}

void ExploreStepInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->main);
}
