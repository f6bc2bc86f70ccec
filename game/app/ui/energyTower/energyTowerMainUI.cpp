/*
 * Shows the tower's 5 x 5 grid, its completed lines and the boxes they open, and sends draws.
 * Points reach the grid from the pool's state when the window is built or a new state arrives, and
 * from a draw's reply, which is played as a run of flashes. Both ways end in the same line count,
 * from which the bars, box states and red point follow. The draw buttons stay off from the request
 * until the animation ends or the draw is refused. Cells, lines and boxes are numbered from 1 and
 * stored from 0.
 */
#include "app/ui/energyTower/energyTowerMainUI.h"

#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/dayTask/DayTask.h"
#include "app/ui/enccenter/Enccenter.h"
#include "app/ui/energyTower/DrawLineEvents.h"
#include "app/ui/energyTower/DrawLineMsg.h"
#include "app/ui/energyTower/DrawLineTables.h"
#include "app/ui/energyTower/energyTowerDataPool.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/RedPointEvents.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"

#include <string>

HG_REGISTER_WINDOW(energyTowerMainUI);

namespace {

constexpr float kWideMiddleScale = 0.8f;
constexpr float kWideLowScaleY = 0.9f;
constexpr float kGlowScale = 0.7f;

// The box window keeps a pointer to its description row; one row per box for the run.
gamedata::MissionCdRow& towerBoxDescription(int box) {
    // kept across resets: config read once and kept, or checked against the loader's generation
    static std::array<gamedata::MissionCdRow, energyTowerMainUI::kBoxes> rows{};
    return rows[static_cast<std::size_t>(box - 1)];
}

// Wire coordinates (0 to 4) to the window's (1 to 5); nothing for a point off the grid.
std::optional<std::pair<int, int>> towerPoint(const pkt::Coordinate& point) {
    // A bad point is logged and dropped by itself; callers go on with the rest. Wire (4, 0)
    // becomes (5, 1), and an x of 5 is refused.
    if (point.x >= LigatureCount::kSide || point.y >= LigatureCount::kSide) {
        engine::log::error("energyTowerMainUI: a lit point ({}, {}) off the grid", point.x, point.y);
        return std::nullopt;
    }
    return std::pair<int, int>{point.x + 1, point.y + 1};
}

}  // namespace

// Fills the first page's bar before the second's begins. If a page holds 6 boxes, 3 lines give 50
// and 0, and 9 lines give 100 and 50.
std::array<float, 2> energyTowerMainUI::barPercents(int lines) {
    const float page = static_cast<float>(kBoxesPerPage);
    if (lines <= kBoxesPerPage) {
        return {static_cast<float>(lines) / page * 100.0f, 0.0f};
    }
    return {100.0f, static_cast<float>(lines - kBoxesPerPage) / page * 100.0f};
}

// Takes the box number from 1; a number outside the list answers 0 instead of reading past it.
int energyTowerMainUI::boxState(int box) const {
    return box >= 1 && static_cast<std::size_t>(box) <= boxList_.size()
               ? boxList_[static_cast<std::size_t>(box - 1)].state
               : 0;
}

bool energyTowerMainUI::cellLit(int cell) const {
    return cell >= 1 && static_cast<std::size_t>(cell) <= itemList_.size() &&
           itemList_[static_cast<std::size_t>(cell - 1)].isLight;
}

// The effect's visibility is itself the record of a shown line; there is no separate flag. The
// range test must come first, as it guards the index.
bool energyTowerMainUI::lineShown(int line) const {
    return line >= 1 && line <= LigatureCount::kLines &&
           widgets_->effectList[static_cast<std::size_t>(line - 1)]->isVisible();
}

std::int64_t energyTowerMainUI::lastTime() const {
    return energyTowerDataPool::get().getEndTime();
}

void energyTowerMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .single = binder.onClickRef<engine::ui::Widget>("//Button_single", [this] { draw(1); }),
        .ten = binder.onClickRef<engine::ui::Widget>("//Button_ten", [this] { draw(10); }),
        .pages = binder.ref<engine::ui::PageView>("//PageView_rewardBox"),
        .lastTime = binder.ref<engine::ui::Text>("//Text_lastTime"),
        .middle = binder.ref<engine::Node>("//Panel_middleView"),
        .effectList = refsOf<engine::Node, LigatureCount::kLines>([&](std::size_t at) -> auto& {
            return binder.ref<engine::Node>("//Panel_arm" + std::to_string(at + 1));
        }),
        .loadingBarList = refsOf<engine::ui::LoadingBar, 2>([&](std::size_t at) -> auto& {
            return binder.ref<engine::ui::LoadingBar>("//Panel_pageBox" + std::to_string(at + 1) +
                                                      "/LoadingBar_Pro");
        }),
    };
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelp); });
    binder.onClick("//Button_exit", [this] { close(); });
    binder.need<engine::ui::Text>("//Text_single")->setString("x" + std::to_string(kSinglePrice));
    binder.need<engine::ui::Text>("//Text_ten")->setString("x" + std::to_string(kTenPrice));
    binder.onClick("//Button_left", [this] { widgets_->pages->scrollToPage(0); });
    binder.onClick("//Button_right", [this] { widgets_->pages->scrollToPage(1); });
    widgets_->lastTime->setString(" ");
    if (GlobalFun::isWideScene()) {
        widgets_->middle->setScale(kWideMiddleScale);
        binder.need<engine::Node>("//Panel_lowView")->setScaleY(kWideLowScaleY);
    }
    // Cells are added in number order, so cell n sits at index n - 1; the lookups by cell number
    // rely on this.
    for (int cell = 1; cell <= kCells; ++cell) {
        const std::string name = "//Panel_item" + std::to_string(cell);
        itemList_.push_back(Cell{
            .panel = binder.ref<engine::Node>(name),
            .sel = binder.ref<engine::Node>(name + "/Image_sel"),
            .effect = binder.ref<engine::Node>(name + "/Panel_effect"),
            .isLight = false,
        });
    }
    // Effects start hidden and are switched on line by line as putItemList finds lines complete.
    for (engine::Node* effect : widgets_->effectList) {
        effect->setVisible(false);
    }
    for (int page = 1; page <= 2; ++page) {
        const std::string name = "//Panel_pageBox" + std::to_string(page);
        widgets_->loadingBarList[static_cast<std::size_t>(page - 1)]->setPercent(0);
        for (int slot = 1; slot <= kBoxesPerPage; ++slot) {
            // The number runs on across the pages, so slot 1 of page 2 follows the last box of
            // page 1. It serves as the box's id and as the lines it needs, while the slot only
            // picks the picture.
            const int number = (page - 1) * kBoxesPerPage + slot;
            const std::string boxName = name + "/Panel_box_" + std::to_string(slot);
            boxList_.push_back(Box{
                .jifen = number,
                .index = slot,
                .state = NoActive,
                .icon = binder.ref<engine::ui::ImageView>(boxName + "/Image_box"),
                .glow = nullptr,
            });
            DialogParts::onClick(binder.need<engine::ui::Widget>(boxName),
                                 [this, number] { touchBox(number); });
        }
    }
    registEvent(EVT::DRAWLINE_MAIN_MSG, EventHandler([this](const EventArgs&) { updateInfo(); }), this);
    registEvent([this](const evt::DRAWLINE_BUY_BACK& drawn) { activeCallBack(drawn.points, drawn.rewards); });
    registEvent([this](const evt::DRAWLINE_UPDATE_BOX& claimed) { showBaoXiang(claimed.rewards); });
    registEvent(EVT::DRAWLINE_UPDATE_TIME, EventHandler([this](const EventArgs&) { setCountDown(); }), this);
    registEvent(EVT::DRAWLINE_CLOSE, EventHandler([this](const EventArgs&) { activityClose(); }), this);
    registEvent(EVT::DRAWLINE_DRAW_REFUSED, EventHandler([this](const EventArgs&) { setDrawButtons(true); }),
                this);
    // updateInfo goes first because initPageView reads the line count it works out. The boxes have
    // no glow yet at this point, so boxesBuilt_ keeps updateButtomState away from them.
    updateInfo();
    initPageView();
}

void energyTowerMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1);
}

// Redraws the grid from the pool. The lit cells are gathered first and then applied to the whole
// grid, so cells missing from the state are darkened as well; only after that are the lines
// counted.
void energyTowerMainUI::updateInfo() {
    const std::vector<pkt::Coordinate>& points = energyTowerDataPool::get().getLightPoint();
    std::array<bool, kCells> lit{};
    std::vector<std::pair<int, int>> onGrid;
    for (const pkt::Coordinate& point : points) {
        if (const auto place = towerPoint(point)) {
            lit[static_cast<std::size_t>(cellOf(place->first, place->second) - 1)] = true;
            onGrid.push_back(*place);
        }
    }
    for (std::size_t i = 0; i < itemList_.size(); ++i) {
        Cell& cell = itemList_[i];
        cell.isLight = lit[i];
        cell.sel->setVisible(lit[i]);
        cell.effect->setVisible(lit[i]);
    }
    for (const auto& [x, y] : onGrid) {
        putItemList(x, y);
    }
}

void energyTowerMainUI::putItemList(int x, int y) {
    // A point counted before changes no line, so a repeated state or a draw that hits a lit cell
    // ends here without redrawing.
    if (!ligatureList_.put(x, y)) {
        return;
    }
    // The whole set is checked, since one point can finish a row, a column and a diagonal
    // together.
    for (int line = 1; line <= LigatureCount::kLines; ++line) {
        if (ligatureList_.complete(line)) {
            widgets_->effectList[static_cast<std::size_t>(line - 1)]->setVisible(true);
        }
    }
    const int count = ligatureList_.lines();
    // Bars, boxes and red point depend on the number of lines, so they are left alone while it
    // stays the same.
    if (count != lineNum_) {
        lineNum_ = count;
        updateButtomState();
    }
}

void energyTowerMainUI::updateButtomState() {
    const std::array<float, 2> percents = barPercents(lineNum_);
    widgets_->loadingBarList[0]->setPercent(percents[0]);
    // Up to a full first page the second bar keeps the 0 it was given in build.
    if (lineNum_ > kBoxesPerPage) {
        widgets_->loadingBarList[1]->setPercent(percents[1]);
    }
    if (boxesBuilt_) {
        for (Box& box : boxList_) {
            // Box n needs n lines. With 3 lines, box 4 is out of reach, box 2 shows as taken if
            // the pool has it claimed, and box 3 can be taken if it is not.
            box.state = box.jifen > lineNum_                              ? NoActive
                        : energyTowerDataPool::get().isClaimed(box.jifen) ? HadGet
                                                                          : CanGet;
            drawBox(box);
        }
    }
    setRedPoint();
}

// Gives each box its glow and first state; run once, as another run would add a second set of
// glows.
void energyTowerMainUI::initPageView() {
    for (Box& box : boxList_) {
        engine::Armature::Ptr glow = GlobalFun::createUiEffect(kBoxGlow);
        glow->setScale(kGlowScale);
        // Added to the icon's parent with order -1, so that the glow lies behind the box picture,
        // at the same position.
        box.icon->getParent()->addChild(glow, -1);
        glow->setPosition(box.icon->getPosition());
        box.glow = glow;
        box.state = NoActive;
        if (lineNum_ > 0 && box.jifen <= lineNum_) {
            box.state = CanGet;
        }
        // Tested last, so a claimed box shows as taken whatever the line count says.
        if (energyTowerDataPool::get().isClaimed(box.jifen)) {
            box.state = HadGet;
        }
        drawBox(box);
    }
    // From here on updateButtomState may redraw the boxes itself.
    boxesBuilt_ = true;
    setRedPoint();
}

void energyTowerMainUI::drawBox(Box& box) {
    // Both pages share one set of pictures by slot: slot 3 uses xiangzi3_1, and xiangzi3_2 once
    // its box is claimed.
    box.icon->loadTexture("ssmizhu/ui_shenzhu_xiangzi" + std::to_string(box.index) +
                          (box.state == HadGet ? "_2.png" : "_1.png"));
    if (!box.glow) {
        return;
    }
    // A claimed box is done with, so its glow is removed for good and the pointer cleared; later
    // calls change the picture and leave at the test above.
    if (box.state == HadGet) {
        box.glow->removeFromParent();
        box.glow = nullptr;
        return;
    }
    box.glow->setVisible(box.state == CanGet);
}

// One point stands for the whole window: it is on while at least one box can be claimed and goes
// off with the last.
void energyTowerMainUI::setRedPoint() {
    bool any = false;
    for (const Box& box : boxList_) {
        any = any || box.state == CanGet;
    }
    RedPoint::sendRedPoint(any, eUI::UI_ENERGYTOWER_MIANUI);
}

// Opens the box window with the rewards of the table row whose id is the box number. A missing or
// empty row is logged and opens nothing.
void energyTowerMainUI::touchBox(int number) {
    const LigatureDrawRewardRow* row = gamedata::loader().table<LigatureDrawRewardRow>().find(number);
    if (row == nullptr || row->reward.empty()) {
        engine::log::error("energyTowerMainUI: box {} has no rewards in ligaturedrawreward", number);
        return;
    }
    gamedata::MissionCdRow& description = towerBoxDescription(number);
    description.Describe = "能量塔连线数达到" + std::to_string(row->ligaturenum) + "根";
    IntegralBoxArgs args;
    args.record.DefineID = static_cast<std::uint32_t>(number);
    args.record.State = static_cast<std::uint8_t>(boxState(number));
    // The args carry a pointer, so the description must outlive this call; it is one of the static
    // rows, and a second touch of the same box rewrites the same row.
    args.record.cfg = &description;
    for (const gamedata::RewardEntry& reward : row->reward) {
        args.record.Reward.push_back({reward.RewardType, reward.DefineID, reward.Count});
    }
    const Box& box = boxList_[static_cast<std::size_t>(number - 1)];
    args.from = box.icon->convertToWorldSpaceAR({0, 0});
    // Captures the number alone and not this window, so the claim can still be sent if the tower
    // window has gone by then.
    args.onClaim = [number] { send_CS_DrawLineGetReward(static_cast<std::uint8_t>(number)); };
    showUI(eUI::UI_IntegralBox, args);
}

// Checks the price first, then asks for confirmation if there is no line left to complete, and
// only then sends. A count other than 1 is charged as ten here.
void energyTowerMainUI::draw(int times) {
    const std::int64_t price = times == 1 ? kSinglePrice : kTenPrice;
    if (PlayerData::get().getUnbind() < static_cast<double>(price)) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    if (lineNum_ >= LigatureCount::kLines) {
        CommonYesOrNoUI::Args ask;
        ask.text = kAllLinesText;
        // The stop button has an empty callback, so choosing it sends nothing and the draw
        // buttons, not yet switched off, stay usable.
        ask.first = {gamedata::getConsStr(kStopText), {}};
        ask.second = {gamedata::getConsStr(kGoOnText), UICallback([this, times] { sendDraw(times); })};
        showUI(eUI::UI_CommonYesOrNo, ask);
        return;
    }
    sendDraw(times);
}

void energyTowerMainUI::sendDraw(int times) {
    // Off before the request goes out, so a second tap can't start another draw. drawEnded or the
    // refusal event turns them on again, so each way a draw can end has to reach one of the two.
    setDrawButtons(false);
    send_CS_DrawLineBuy(static_cast<std::uint8_t>(times));
}

void energyTowerMainUI::setDrawButtons(bool on) {
    drawing_ = !on;
    widgets_->single->setTouchEnabled(on);
    widgets_->ten->setTouchEnabled(on);
}

// Plays a successful draw: the cells flash in the order the server lit them, and drawEnded follows
// the last flash. Three points give flash, pause, flash, pause, flash. The pause runs from the
// start of a flash, not its end, so flashes overlap if they last longer than that.
void energyTowerMainUI::activeCallBack(const std::vector<pkt::Coordinate>& points,
                                       const std::vector<pkt::OneReward>& rewards) {
    std::vector<int> cells;
    for (const pkt::Coordinate& point : points) {
        if (const auto place = towerPoint(point)) {
            cells.push_back(cellOf(place->first, place->second));
        }
    }
    // Without a usable cell there is no flash to call drawEnded, and the rewards would not show
    // and the buttons would stay off; so it is called at once.
    if (cells.empty()) {
        drawEnded(points, rewards);
        return;
    }
    std::vector<engine::FiniteTimeActionPtr> steps;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int cell = cells[i];
        const bool last = i + 1 == cells.size();
        // Points and rewards are captured by value, because the event's own data may be gone when
        // the step runs.
        steps.push_back(engine::CallFunc::create([this, cell, last, points, rewards] {
            engine::Node* panel = itemList_[static_cast<std::size_t>(cell - 1)].panel;
            engine::Armature::Ptr flash = GlobalFun::createUiEffect(
                kFlash, 0, [this, cell, last, points, rewards](engine::Armature* node) {
                    node->removeFromParent();
                    lightCell(cell);
                    // Tied to the last flash and not to the end of the sequence, which finishes as
                    // soon as that flash has been started.
                    if (last) {
                        drawEnded(points, rewards);
                    }
                });
            flash->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
            panel->addChild(flash);
        }));
        if (!last) {
            steps.push_back(engine::DelayTime::create(kFlashPause));
        }
    }
    widgets_->middle->runAction(engine::Sequence::create(std::move(steps)));
}

void energyTowerMainUI::lightCell(int cell) {
    Cell& entry = itemList_[static_cast<std::size_t>(cell - 1)];
    // A draw may hit a cell that is already lit; it flashes like the others, but there is nothing
    // left to switch on.
    if (entry.isLight) {
        return;
    }
    entry.isLight = true;
    entry.sel->setVisible(true);
    entry.effect->setVisible(true);
}

// Finishes a draw once its flashes are over: lines and boxes are updated only now, so they don't
// give away the result while cells are still lighting up. The rewards come next and the buttons
// last.
void energyTowerMainUI::drawEnded(const std::vector<pkt::Coordinate>& points,
                                  const std::vector<pkt::OneReward>& rewards) {
    for (const pkt::Coordinate& point : points) {
        if (const auto place = towerPoint(point)) {
            putItemList(place->first, place->second);
        }
    }
    const std::vector<RewardEntry> entries = CommonAwardTips::fromWire(rewards);
    // The server's own number of points decides, off-grid ones included: more than one opens the
    // grid with the full list, otherwise the award tip shows the first reward. Without rewards a
    // single draw opens nothing.
    if (points.size() > 1) {
        showUI(eUI::UI_EncCenterGift, enccenter::rewardsOf(entries));
    } else if (!entries.empty()) {
        showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = {entries.front()}});
    }
    setDrawButtons(true);
}

void energyTowerMainUI::showBaoXiang(const std::vector<pkt::OneReward>& rewards) {
    if (!rewards.empty()) {
        showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = CommonAwardTips::fromWire(rewards)});
    }
    // Called directly because a claim leaves the line count as it was, so putItemList would not
    // redraw. The pool has recorded the box by now, which turns it to taken and may clear the red
    // point.
    updateButtomState();
}

void energyTowerMainUI::setCountDown() {
    const std::int64_t left = energyTowerDataPool::get().getEndTime();
    // At 0 the label keeps its last text; the pool announces the close then, not a time.
    if (left > 0) {
        widgets_->lastTime->setString(GlobalFun::changeCDStr_new(left));
    }
}

void energyTowerMainUI::activityClose() {
    // The help and box windows opened from here are closed first, so neither is left standing over
    // a tower that has ended.
    close(eUI::UI_HELP);
    close(eUI::UI_IntegralBox);
    close();
}
