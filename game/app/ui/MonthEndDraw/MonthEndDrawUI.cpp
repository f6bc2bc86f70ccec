/*
 * Runs the month-end draw window: `build` binds the layout, fills the grid and boxes from
 * `MonthEndDrawDataPool`, starts the end-time clock and then subscribes to the two reply events. A
 * button tap goes through `draw`, which checks the cost, sends the request and turns the buttons
 * off. The reply comes back through `refreshReward`, which runs the ring along `ringPath` with the
 * waits of `stepDelay` and ends in `finishDraw`, where the prizes are shown and the buttons
 * return. Box claims take the shorter way through `refreshCountReward`. Counts and boxes are read
 * from the pool, so it must be up to date before these handlers run.
 */
#include "app/ui/MonthEndDraw/MonthEndDrawUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/MonthEndDrawPacket.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MonthEndDraw/MonthEndDrawDataPool.h"
#include "app/ui/MonthEndDraw/MonthEndDrawEvents.h"
#include "app/ui/MonthEndDraw/MonthEndDrawMsg.h"
#include "app/ui/MonthEndDraw/MonthEndDrawRewardUI.h"
#include "app/ui/MonthEndDraw/MonthEndDrawTenUI.h"
#include "app/ui/MonthEndDraw/MonthEndDrawWindowIds.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <array>

HG_REGISTER_WINDOW(MonthEndDrawUI);

namespace {

// Seconds the ring rests on a cell at full speed; `stepDelay` adds `kRingSlowing` once more for
// each of the last `kSlowSteps` steps.
constexpr double kRingStep = 0.025;
constexpr double kRingSlowing = 0.03;
constexpr std::size_t kSlowSteps = 8;
// The pause on the winning cell before `finishDraw` opens the prize window.
constexpr double kRingRest = 0.5;
// The ring's position in a cell's own coordinates; `refreshReward` converts it to the space of the
// ring's parent.
const engine::Vec2 kRingInCell{45, 45};
constexpr float kCostIconScale = 0.5f;

// Closed, open and empty images of boxes 1 to 5.
constexpr std::array<std::array<const char*, 3>, 5> kBoxImages{{
    {"baoxiangtong_guan.png", "baoxiangtong_kai.png", "baoxiangtong_kong.png"},
    {"baoxiangtong_guan.png", "baoxiangtong_kai.png", "baoxiangtong_kong.png"},
    {"baoxiangyin_guan.png", "baoxiangyin_kai.png", "baoxiangyin_kong.png"},
    {"baoxiangyin_guan.png", "baoxiangyin_kai.png", "baoxiangyin_kong.png"},
    {"baoxiangjin_guan.png", "baoxiangjin_kai.png", "baoxiangjin_kong.png"},
}};

// The grid's fragment badge sits at (60, 60), not where the shared one puts it: made here, under the name the
// shared painter looks for, it is only shown or hidden there.
void placeFragmentMark(engine::Node& icon) {
    // Starts hidden; `fillGrid` lets `GlobalFun::showFragment` decide per prize. It must be added
    // before that call, and the child name "frag" is what ties the two together.
    auto mark = engine::ui::ImageView::create(GlobalFun::getIcon(gamedata::kFragmentMark));
    mark->setPosition(60, 60);
    mark->setVisible(false);
    icon.addChild(mark, 0, "frag");
}

}  // namespace

// The path holds cell numbers from 1, not indexes. A single draw stopping on cell 5 gives 16 + 5 =
// 21 steps, a ten-draw 48 + 5 = 53. The last entry is the stop itself, so the ring comes to rest
// on the cell the server named.
std::vector<int> MonthEndDrawUI::ringPath(int drawType, std::uint32_t stop) {
    // An empty path tells `refreshReward` to skip the animation; without this check a bad stop
    // would index past `itemTabs_`.
    if (stop < 1 || stop > static_cast<std::uint32_t>(kCells)) {
        return {};
    }
    const int laps = drawType == 1 ? 1 : 3;
    std::vector<int> path;
    for (int lap = 0; lap < laps; ++lap) {
        for (int cell = 1; cell <= kCells; ++cell) {
            path.push_back(cell);
        }
    }
    for (int cell = 1; cell <= static_cast<int>(stop); ++cell) {
        path.push_back(cell);
    }
    return path;
}

// With n = 21 steps 1 to 13 wait 0.025 s, step 14 waits 0.025 + 0.03 = 0.055 s and step 21 waits
// 0.025 + 8 * 0.03 = 0.265 s. k counts from 1, so the first slowed step already gets one
// increment.
double MonthEndDrawUI::stepDelay(std::size_t k, std::size_t n) {
    double wait = kRingStep;
    // The short-path test comes first because the sizes are unsigned: with n below 8, n - 8 would
    // wrap to a huge number. Such a path slows from its first step.
    if (n < kSlowSteps || k > n - kSlowSteps) {
        const std::size_t from = n >= kSlowSteps ? n - kSlowSteps : 0;
        wait += kRingSlowing * static_cast<double>(k - from);
    }
    return wait;
}

// The thresholds are tested from the top down, so each subtraction stays at or above zero in
// unsigned arithmetic. Each band fills a fifth of the bar whatever its width: 450 draws give 60 +
// 150 * 20 / 300 = 70. Integer division rounds down, so 29 draws give 19 and the 20 mark is
// reached at exactly 30.
int MonthEndDrawUI::progressPercent(std::uint32_t n) {
    if (n >= 1000) {
        return 100;
    }
    if (n >= 600) {
        return 80 + static_cast<int>((n - 600) * 20 / 400);
    }
    if (n >= 300) {
        return 60 + static_cast<int>((n - 300) * 20 / 300);
    }
    if (n >= 100) {
        return 40 + static_cast<int>((n - 100) * 20 / 200);
    }
    if (n >= 30) {
        return 20 + static_cast<int>((n - 30) * 20 / 70);
    }
    return static_cast<int>(n * 20 / 30);
}

std::string MonthEndDrawUI::boxImage(const pkt::TimesEnclist& box, std::uint32_t draws) {
    // `no` counts from 1. A number outside 1 to 5 takes the first box's images instead of reading
    // past the table.
    const std::size_t index = box.no >= 1 && box.no <= kBoxes ? box.no - 1 : 0;
    // The draw count decides first: below `times` the box is closed whatever `isget` says. Once
    // reached, `isget` 1 gives the empty image and other values the open one.
    const std::size_t state = draws < box.times ? 0 : (box.isget == 1 ? 2 : 1);
    return std::string("common/") + kBoxImages[index][state];
}

// The order matters: the held count needs `drawItem_`, `fillGrid` needs the 16 cells, and
// `refreshBoxPanel` needs the five boxes. The events are registered last, since their handlers
// index into those vectors.
void MonthEndDrawUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The second argument of `draw` is the place of the button's price in the pool's cost list: 0
    // for the single draw, 1 for the ten-draw.
    widgets_ = Widgets{
        .root = binder.ref<engine::Node>("//Root_Panel"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .held = binder.ref<engine::ui::Text>("//CurHaveCountTx"),
        .endTime = binder.ref<engine::ui::Text>("//EndTime_Text"),
        .drawCount = binder.ref<engine::ui::Text>("//DrawCount_Text"),
        .progress = binder.ref<engine::ui::LoadingBar>("//Progress_Bar"),
        .lightImg = binder.ref<engine::Node>("//Image_quan"),
        .drawOnceBtn = binder.onClickRef<engine::ui::Widget>("//DrawOnce_Button", [this] { draw(1, 0); }),
        .drawTenBtn = binder.onClickRef<engine::ui::Widget>("//DrawTen_Button", [this] { draw(10, 1); }),
    };
    binder.onClick("//Button_ask", [] { GlobalFun::showHelp(kHelp); });
    // The text wires no close control; the layout's close button leaves the window.
    binder.onClick("//Button_close", [this] { close(); });
    // The ring stays hidden until the first step of a draw's animation, and `finishDraw` hides it
    // again.
    widgets_->lightImg->setVisible(false);

    const std::vector<pkt::OneReward> costs = MonthEndDrawDataPool::get().getCostItems();
    // The item of the first cost entry is the one whose held amount is shown. With no costs the id
    // is 0.
    drawItem_ = costs.empty() ? 0 : costs.front().defineid;
    setCurCountTx();
    auto* costOnce = binder.need<engine::ui::Text>("//CostOnce_Text");
    auto* costTen = binder.need<engine::ui::Text>("//CostTen_Text");
    auto* iconOnce = binder.need<engine::ui::ImageView>("//icon_yaoshi_16");
    auto* iconTen = binder.need<engine::ui::ImageView>("//icon_yaoshi_16_0");
    // Both entries are needed, since index 0 prices one draw and index 1 prices ten. With fewer,
    // the labels and icons keep what the layout gave them, and `draw` returns early for an index
    // that is not there.
    if (costs.size() >= 2) {
        costOnce->setString(std::to_string(costs[0].count));
        costTen->setString(std::to_string(costs[1].count));
        iconOnce->loadTexture(GlobalFun::getCommodityIconName(costs[0].defineid).icon);
        iconTen->loadTexture(GlobalFun::getCommodityIconName(costs[1].defineid).icon);
    } else {
        engine::log::error("month-end draw: the state carries {} cost entries, not 2", costs.size());
    }
    iconOnce->setScale(kCostIconScale);
    iconTen->setScale(kCostIconScale);

    for (int n = 1; n <= kCells; ++n) {
        const std::string name = "//Item_Icon" + std::to_string(n);
        // The reference is used within this pass only: the next `emplace_back` may move the
        // vector's elements and leave it dangling.
        const Cell& cell = itemTabs_.emplace_back(Cell{
            .panel = binder.ref<engine::ui::Widget>(name),
            .background = binder.ref<engine::ui::ImageView>(name + "/Image_iconbg"),
            .icon = binder.ref<engine::ui::ImageView>(name + "/Image_icon"),
            .frame = binder.ref<engine::ui::ImageView>(name + "/Image_color"),
            .num = binder.ref<engine::ui::Text>(name + "/Text_num"),
            .rare = binder.ref<engine::Node>(name + "/RareNode"),
            .rareText = binder.ref<engine::ui::Text>(name + "/RareNode/Show_Image/Text_zhe"),
            .rareEffect = binder.ref<engine::Node>(name + "/RareNode/ArmatureNode_6"),
        });
        placeFragmentMark(*cell.icon);
    }
    // Must follow the loop above, as `fillGrid` indexes `itemTabs_` by the prize's cell number.
    fillGrid();
    for (int n = 1; n <= kBoxes; ++n) {
        const std::string name = "//panel_box_" + std::to_string(n);
        panelBoxs_.push_back(Box{
            .image = binder.ref<engine::ui::ImageView>(name + "/Image_box"),
            .effect = binder.ref<engine::Node>(name + "/Panel_effect"),
            .touch = binder.ref<engine::ui::Widget>(name + "/box"),
            .count = binder.ref<engine::ui::Text>("//BoxCount_Text" + std::to_string(n)),
            .light = nullptr,
        });
    }
    // The countdown is worked out once in 30 updates, not on each one, so the label keeps the
    // layout's text until the 30th.
    clock_ = widgets_->endTime->scheduleUpdate([this](double) {
        if (++frames_ % kCheckFrames == 0) {
            checkTime();
        }
    });
    refreshBoxPanel();
    registEvent([this](const evt::REFRESH_MONTH_REWARD& reply) { refreshReward(reply.reply); });
    registEvent([this](const evt::REFRESH_MONTH_COUNT_REWARD& claim) { refreshCountReward(claim.rewards); });
}

void MonthEndDrawUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1, false);
}

// `checkTime` may have stopped the clock already, which leaves `clock_` empty. Testing it also
// covers a window that was never built, as `widgets_` is touched only when a clock was started.
void MonthEndDrawUI::teardown() {
    if (clock_) {
        widgets_->endTime->unschedule(*clock_);
        clock_.reset();
    }
}

// Places prizes by their own `no`, not by their order in the list; a number outside 1 to 16 is
// logged and skipped. A cell that no prize names keeps the layout's look.
void MonthEndDrawUI::fillGrid() {
    for (const pkt::RandomEnclist& prize : MonthEndDrawDataPool::get().getRandomItemList()) {
        if (prize.no < 1 || prize.no > static_cast<std::uint32_t>(kCells)) {
            engine::log::error("month-end draw: prize cell {} is off the grid", prize.no);
            continue;
        }
        Cell& cell = itemTabs_[prize.no - 1];
        const pkt::OneReward& reward = prize.encitem;
        const DialogParts::ItemLook look = DialogParts::lookOf(reward.RewardType, reward.defineid);
        DialogParts::paintHead({cell.background, cell.icon, cell.frame}, look, reward.RewardType,
                               reward.defineid);
        GlobalFun::showFragment(cell.icon, look.defineid, reward.RewardType);
        cell.num->setString(std::to_string(reward.count));
        // `show` 0 hides the whole badge, so the text set on the next line is not seen. 1 gives
        // the "稀有" text without the effect, 2 the "特等奖" text with it.
        cell.rare->setVisible(prize.show != 0);
        cell.rareText->setString(prize.show == 1 ? "稀有" : "特等奖");
        cell.rareEffect->setVisible(prize.show == 2);
        // The lambda takes `look` by value because the tap comes long after this loop's local is
        // gone.
        DialogParts::onClick(cell.panel, [look] { GlobalFun::showInfo(look.defineid, look.showType); });
    }
}

// The draw item is a commodity id and must be mapped to a show type before its amount can be
// looked up. When the mapping gives no show type, the held amount reads 0.
void MonthEndDrawUI::setCurCountTx() {
    const auto [shownId, showType] = GlobalFun::rewardType2ItemShowType(drawItem_, RewardType::commodity);
    const double held = showType ? GlobalFun::getGoodsCount(*showType, shownId) : 0;
    widgets_->held->setString(gamedata::getConsStr(kHeldText) + DialogParts::plainNumber(held));
}

// Changes touch only, and records the state in `buttonsOn_` for `buttonsEnabled`. `draw` turns the
// buttons off so that a second request cannot be tapped while the ring runs.
void MonthEndDrawUI::setBtnEnabled(bool on) {
    buttonsOn_ = on;
    widgets_->drawOnceBtn->setTouchEnabled(on);
    widgets_->drawTenBtn->setTouchEnabled(on);
}

// `drawType` is sent to the server and kept in `drawType_`, from which `refreshReward` picks the
// number of laps. Nothing is sent and the buttons stay on when the price is not in the list or the
// player holds too little.
void MonthEndDrawUI::draw(int drawType, std::size_t costIndex) {
    const std::vector<pkt::OneReward> costs = MonthEndDrawDataPool::get().getCostItems();
    if (costIndex >= costs.size()) {
        return;
    }
    const pkt::OneReward& cost = costs[costIndex];
    if (!GlobalFun::isItemEnough(RewardType::commodity, cost.defineid, cost.count, true)) {
        return;
    }
    sendGetRandomEnd(drawType);
    setBtnEnabled(false);
    // Only the draw's animation gives the buttons back: without an answer they stay off until the window
    // is built again.
    drawType_ = drawType;
}

void MonthEndDrawUI::checkTime() {
    // The end time is cast to a signed type before subtracting, so a moment past the end gives a
    // negative number and not a huge positive one.
    const std::int64_t left =
        static_cast<std::int64_t>(MonthEndDrawDataPool::get().getEndTime()) - GlobalFun::getServerTime();
    if (left > 0) {
        // Hours are not split into days: 7325 s gives 2, 2 and 5, and 90000 s gives 25, 0 and 0.
        widgets_->endTime->setString(
            gamedata::getConsStr(kTimeLeftText, {left / 3600, (left % 3600) / 60, left % 60}));
        return;
    }
    widgets_->endTime->setString(gamedata::getConsStr(kEndedText));
    if (clock_) {
        // Stopping the clock and clearing the handle keeps this branch from running again and
        // leaves `teardown` nothing to unschedule.
        widgets_->endTime->unschedule(*clock_);
        clock_.reset();
    }
    MonthEndDrawDataPool::get().showRedPoint();
    close();
}

// Called from `build`, after a draw's animation and after a box claim, so it has to work when
// repeated: images and texts are set anew, and the glow is made once and then shown or hidden.
void MonthEndDrawUI::refreshBoxPanel() {
    const std::uint32_t draws = MonthEndDrawDataPool::get().getDrawTimes();
    widgets_->drawCount->setString(std::to_string(draws));
    widgets_->progress->setPercent(static_cast<float>(progressPercent(draws)));
    for (const pkt::TimesEnclist& record : MonthEndDrawDataPool::get().getTimesEncList()) {
        if (record.no < 1 || record.no > static_cast<std::uint32_t>(kBoxes)) {
            engine::log::error("month-end draw: box {} has no place", record.no);
            continue;
        }
        Box& box = panelBoxs_[record.no - 1];
        const std::string image = boxImage(record, draws);
        box.image->loadTexture(image);
        // The glow needs both conditions: enough draws and an unclaimed box. At that point
        // `boxImage` has given the open image, which is the one the glow is built with.
        if (record.isget == 0 && draws >= record.times) {
            if (!box.light) {
                box.light = createBoxEffect(image);
                box.light->setName("light");
                box.effect->addChild(box.light);
            }
            box.light->setVisible(true);
        } else if (box.light) {
            box.light->setVisible(false);
        }
        // The handler keeps its own copy, so the reward window receives the record as it stood at
        // this refresh even if the pool changes later.
        const pkt::TimesEnclist copy = record;
        DialogParts::onClick(box.touch, [this, copy] {
            showUI(eUI::UI_MonthEndDrawRewardUI,
                   MonthEndDrawRewardUI::Args{.box = copy, .number = static_cast<int>(copy.no)});
        });
        box.count->setString(std::to_string(record.times) + "次");
    }
}

// Puts the given box image into the effect's "Layer1" bone at display index 0 and switches the
// bone to it, so the animation plays with this box's picture. If there is no such bone, the effect
// is returned as it was created.
engine::Node::Ptr MonthEndDrawUI::createBoxEffect(const std::string& image) {
    engine::Armature::Ptr effect = GlobalFun::createUiEffect("effect_baoxiang_normal");
    if (engine::Bone* bone = effect->getBone("Layer1")) {
        bone->addDisplay(engine::ui::Sprite::create(image), 0);
        bone->changeDisplayWithIndex(0, true);
    }
    return effect;
}

void MonthEndDrawUI::refreshReward(const pkt::SC_XYCJ_RandomEncRet& reply) {
    // Until this window has asked for a draw there is no lap count to use, so the reply is
    // ignored.
    if (!drawType_) {
        return;
    }
    const std::vector<int> path = ringPath(*drawType_, reply.no);
    if (path.empty()) {
        engine::log::error("month-end draw: the draw stops on cell {}, off the grid", reply.no);
        // With no path to run, the result is still shown at once; returning without this call
        // would leave the buttons off.
        finishDraw(reply);
        return;
    }
    std::vector<engine::FiniteTimeActionPtr> steps;
    // k runs from 1 because `stepDelay` counts that way, while `path` is indexed from 0 and its
    // cell numbers from 1, hence the two subtractions. A single draw stopping on cell 5 takes 21 *
    // 0.025 + 0.03 * (1 + ... + 8) = 1.605 s, plus the 0.5 s rest.
    for (std::size_t k = 1; k <= path.size(); ++k) {
        engine::Node* cell = itemTabs_[static_cast<std::size_t>(path[k - 1] - 1)].panel;
        steps.push_back(engine::CallFunc::create([this, cell] {
            widgets_->lightImg->setVisible(true);
            if (engine::Node* parent = widgets_->lightImg->getParent()) {
                // The ring and the cells may have different parents, so the point goes from cell
                // space to world space and then into the space of the ring's parent.
                widgets_->lightImg->setPosition(
                    parent->convertToNodeSpace(cell->convertToWorldSpace(kRingInCell)));
            }
        }));
        steps.push_back(engine::DelayTime::create(stepDelay(k, path.size())));
    }
    steps.push_back(engine::DelayTime::create(kRingRest));
    // The reply is captured by value, since this step runs seconds after the event that carried
    // it.
    steps.push_back(engine::CallFunc::create([this, reply] { finishDraw(reply); }));
    widgets_->root->runAction(engine::Sequence::create(std::move(steps)));
}

// The draw count, boxes and held amount are refreshed here and not when the reply arrives, so they
// change only once the ring has stopped.
void MonthEndDrawUI::finishDraw(const pkt::SC_XYCJ_RandomEncRet& reply) {
    refreshBoxPanel();
    // The number of prizes in the reply picks the window, not the button pressed: exactly one goes
    // to the common popup, any other number to the ten-draw window.
    if (reply.enclist.size() == 1) {
        const pkt::OneReward& prize = reply.enclist.front();
        showUI(eUI::UI_CommonAwardTips,
               CommonAwardTips::Args{
                   .rewards = {CommonAwardTips::make(static_cast<int>(prize.RewardType),
                                                     static_cast<int>(prize.defineid), prize.count)}});
    } else {
        MonthEndDrawTenUI::Args prizes;
        for (const pkt::OneReward& prize : reply.enclist) {
            prizes.prizes.push_back({prize.RewardType, prize.defineid, prize.count});
        }
        showUI(eUI::UI_MonthEndDrawTenUI, prizes);
    }
    widgets_->lightImg->setVisible(false);
    setCurCountTx();
    // The one place that turns the buttons on again, so each path through `refreshReward` that
    // accepts a reply must end in this method.
    setBtnEnabled(true);
}

// Handles a claimed box. The panel is refreshed even when the reward list is empty, so the box's
// new state shows; only the popup is left out.
void MonthEndDrawUI::refreshCountReward(const std::vector<pkt::OneReward>& rewards) {
    refreshBoxPanel();
    if (rewards.empty()) {
        return;
    }
    CommonAwardTips::Args popup;
    for (const pkt::OneReward& reward : rewards) {
        popup.rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                      static_cast<int>(reward.defineid), reward.count));
    }
    showUI(eUI::UI_CommonAwardTips, popup);
}
