/*
 * Draws the match list and the pop in which the player backs a team. The list copies its rows from
 * WorldData, and each open row it draws joins openList_, which a one-second tick walks to refresh
 * countdowns and turn finished rows into ended ones. The pop runs its own tick on the second
 * clock, sends the chosen team and closes on the reply or near the end of the match. Both ticks
 * reach their window through a global pointer that stopTick clears, so hiding, teardown and the
 * stop events can all end them.
 */
#include "app/ui/world/WorldMainUI.h"

#include "app/global/EVT.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/world/WorldData.h"
#include "app/ui/world/WorldEvents.h"
#include "app/ui/world/WorldMainMsg.h"
#include "app/ui/world/WorldWindowIds.h"

#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

#include <string>

HG_REGISTER_WINDOW(WorldMainUI);
HG_REGISTER_WINDOW(WorldPopUI);
// A team of one match to cheer for.
HG_WINDOW_SAMPLE(WorldPopUI, [] {
    // Names, icons and team numbers are taken from this row, but the open state and the countdown
    // are looked up in the match table by the id passed beside it.
    WorldRow match;
    match.defineid = 2;
    match.starttime = 20261230120000;
    match.endtime = 20261230180000;
    match.team1 = "青岚队";
    match.team2 = "赤焰队";
    match.teamnumber1 = 13;
    match.teamnumber2 = 14;
    return UIArgs::of(WorldPopUI::Args{match, 2});
});

namespace {

// The list window and the pop while their ticks may run.
WorldMainUI* g_worldShown = nullptr;
WorldPopUI* g_worldPop = nullptr;

// Team 13 maps to icon/world/13.png.
std::string worldTeamIcon(std::int64_t team) {
    return "icon/world/" + std::to_string(team) + ".png";
}

// Works in both directions, so a cell greyed for an ended match gets its colour back when it is
// drawn for another one.
void worldGreyCell(WorldMainUI::Cell& cell, bool grey) {
    UIExtends::setGray(cell.image1, grey ? 1 : 0);
    UIExtends::setGray(cell.bg1, grey ? 1 : 0);
}

}  // namespace

// ---- list window ----

void WorldMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    g_worldShown = this;
}

// Binds the layout, then builds the table around a cell cloned from the layout's own sample row.
// The table asks for its size and its cells through callbacks on localData_, so new content needs
// only a new localData_ and a reload.
void WorldMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .root = binder.ref<engine::Node>("//Panel_Root"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .empty = binder.ref<engine::Node>("//noActive_img"),
    };
    binder.onClick("//Button_return", [this] { hide(); });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelp); });
    std::vector<CheckPageBtn> buttons;
    for (int tab = 1; tab <= 2; ++tab) {
        const std::string name = "//CheckBox_" + std::to_string(tab);
        buttons.push_back({binder.need<engine::ui::Widget>(name),
                           binder.need<engine::Node>(name + "/Label_check"),
                           binder.need<engine::Node>(name + "/Label_uncheck"),
                           binder.need<engine::Node>(name + "/Image_redPoint"), nullptr});
    }
    buttons[1].btn->setVisible(!Config::get().IOSTISHEN);
    engine::Node* model = binder.need<engine::Node>("//Panel_15");
    // The sample row is hidden before it is cloned, so the copy has to be made visible again.
    model->setVisible(false);
    engine::Node::Ptr copy = model->clone();
    copy->setVisible(true);
    copy->setAnchorPoint({0, 0});
    table_.create(*this, *binder.need<engine::Node>("//Panel_content2"), copy,
                  {[this] { return localData_.size(); },
                   [](WidgetBinder& row) {
                       return std::make_shared<Cell>(Cell{
                           .image1 = row.ref<engine::ui::ImageView>("//Image_1"),
                           .bg1 = row.ref<engine::ui::ImageView>("//ImageView_bg_1"),
                           .icon1 = row.ref<engine::ui::ImageView>("//icon1"),
                           .icon2 = row.ref<engine::ui::ImageView>("//icon2"),
                           .name1 = row.ref<engine::ui::Text>("//name1"),
                           .name2 = row.ref<engine::ui::Text>("//name2"),
                           .title = row.ref<engine::ui::Text>("//title"),
                           .result1 = row.ref<engine::ui::ImageView>("//result1"),
                           .result2 = row.ref<engine::ui::ImageView>("//result2"),
                           .zhu1 = row.ref<engine::Node>("//zhu1"),
                           .zhu2 = row.ref<engine::Node>("//zhu2"),
                           .backedStamp = row.ref<engine::Node>("//yizhuwei_img"),
                           .backedText = row.ref<engine::ui::Text>("//yizhuwei_txt"),
                           .countLabel = row.ref<engine::Node>("//Text_2"),
                           .downTime = row.ref<engine::ui::Text>("//downTime"),
                           .startTime = row.ref<engine::ui::Text>("//startTime_txt"),
                           .notStarted = row.ref<engine::Node>("//weikais_txt"),
                           .endedStamp = row.ref<engine::Node>("//yijieshu_img"),
                           .cheer = row.ref<engine::ui::Widget>("//Button_zhuwei"),
                           .row = {},
                       });
                   },
                   [this](Cell& cell, std::size_t index) { drawCell(cell, index); }});
    tabs_ = CheckPageUI::create(this, std::move(buttons));
    registEvent([this](const evt::ZHUWEI_WORLDMAIN& tab) { onFuncEvent(tab.index); });
    // Lets other code stop the countdown without holding this window.
    registEvent(EVT::ZHUWEI_STOP_TIMERS, EventHandler([this](const EventArgs&) { stopTick(); }), this);
}

void WorldMainUI::teardown() {
    stopTick();
}

void WorldMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    g_worldShown = this;
    // The entries point at cells and their texts, so those of an earlier showing are dropped
    // before the tabs fill the list again.
    openList_.clear();
    TopBarUI::entrance(widgets_->topBar, this, 1, true);
    tabs_->setShowPage(1);
    // One schedule at a time: a second one would move the clock two seconds per second.
    if (tick_ == 0) {
        tick_ = widgets_->root->schedule(
            [](double) {
                // Looks the window up at each call instead of capturing it, so a call after
                // stopTick or a state reset finds null and does nothing.
                if (g_worldShown != nullptr) {
                    g_worldShown->tick();
                }
            },
            1);
    }
    // drawCell leaves the countdown text alone, so this first call fills the rows already drawn
    // without a second's wait.
    tick();
}

void WorldMainUI::onHide() {
    stopTick();
}

// May be called repeatedly, as hiding and teardown both do. It clears the shared pointer only when
// that still names this window, so a newer one keeps ticking.
void WorldMainUI::stopTick() {
    if (tick_ != 0) {
        widgets_->root->unschedule(tick_);
        tick_ = 0;
    }
    if (g_worldShown == this) {
        g_worldShown = nullptr;
    }
    openList_.clear();
}

void WorldMainUI::onFuncEvent(int index) {
    pageIndex_ = index;
    // The rows must be in place before the reload, which reads both their number and their
    // content. An index other than 2 gives the full list.
    localData_ = index == 2 ? WorldData::get().getClientZwData() : WorldData::get().getLocalData();
    widgets_->empty->setVisible(localData_.empty());
    table_.reload();
}

void WorldMainUI::showResult(Cell& cell, const WorldRow& row) {
    const std::optional<std::int64_t> winner = WorldData::resultOf(row);
    cell.result1->setVisible(winner.has_value());
    cell.result2->setVisible(winner.has_value());
    if (winner) {
        // With teams 13 and 14 and winner 13, the first side gets the win picture and the second
        // the loss picture.
        cell.result1->loadTexture(*winner == row.teamnumber1 ? kWin : kLoss);
        cell.result2->loadTexture(*winner == row.teamnumber2 ? kWin : kLoss);
    }
}

// Changes a running row to its ended look in place, so the tick needs no table reload.
void WorldMainUI::endCell(Cell& cell, const WorldRow& row) {
    cell.countLabel->setVisible(false);
    cell.downTime->setVisible(false);
    showResult(cell, row);
    cell.endedStamp->setVisible(true);
    cell.cheer->setVisible(false);
}

void WorldMainUI::drawCell(Cell& cell, std::size_t index) {
    const WorldRow& row = localData_[index];
    WorldData& data = WorldData::get();
    // The cell keeps its own copy, because the tick and the click handler need the row later, when
    // localData_ may hold other matches.
    cell.row = row;
    cell.icon1->loadTexture(worldTeamIcon(row.teamnumber1));
    cell.icon2->loadTexture(worldTeamIcon(row.teamnumber2));
    cell.name1->setString(row.team1);
    cell.name2->setString(row.team2);
    cell.title->setString(row.stage);
    // Marks that only some states show are cleared first, since the cell may still carry those of
    // the row it drew before.
    cell.backedStamp->setVisible(false);
    cell.startTime->setVisible(false);
    cell.notStarted->setVisible(false);
    cell.endedStamp->setVisible(false);
    showResult(cell, row);
    const std::optional<std::int64_t> backedTeam = data.getZwTeamid(row.defineid);
    // Without a backed team both marks stay hidden; otherwise a team that isn't the first counts
    // as the second.
    cell.zhu1->setVisible(backedTeam && *backedTeam == row.teamnumber1);
    cell.zhu2->setVisible(backedTeam && *backedTeam != row.teamnumber1);
    cell.backedText->setVisible(pageIndex_ == 2);
    cell.backedText->setString(std::string(kBacked) + row.tName);
    cell.cheer->setVisible(pageIndex_ == 1);
    const bool open = data.checkIsOpenTime(row.defineid);
    cell.countLabel->setVisible(open);
    cell.downTime->setVisible(open);
    if (open) {
        // Only open rows are listed, so the tick never visits a match that has yet to start.
        openList_.push_back({.id = row.defineid, .t = cell.downTime, .item = &cell});
        UIExtends::setBtnStateEnable(cell.cheer, true);
        // A match can be backed once from here: the stamp takes the button's place on the first
        // tab.
        if (backedTeam) {
            cell.cheer->setVisible(false);
            cell.backedStamp->setVisible(pageIndex_ == 1);
        }
        worldGreyCell(cell, false);
    } else {
        UIExtends::setBtnStateEnable(cell.cheer, false);
        cell.cheer->setVisible(false);
        // A row that isn't open has either ended or not begun. Only the ended one is greyed, and
        // only the coming one shows its start time.
        if (data.checkIsEndByid(row.defineid)) {
            cell.endedStamp->setVisible(pageIndex_ == 1);
            worldGreyCell(cell, true);
        } else {
            cell.notStarted->setVisible(pageIndex_ == 1);
            cell.startTime->setVisible(true);
            cell.startTime->setString(WorldData::getGameStartTimeFormat(row));
            worldGreyCell(cell, false);
        }
    }
    const std::int64_t id = row.defineid;
    // The row is read from the cell at the click, while the id is fixed at the time of drawing.
    DialogParts::onClick(cell.cheer, [this, &cell, id] {
        showUI(eUI::UI_WorldPopUI, WorldPopUI::Args{cell.row, id});
    });
}

void WorldMainUI::tick() {
    // With no open row the list clock stands still as well.
    if (g_worldShown != this || openList_.empty()) {
        return;
    }
    WorldData& data = WorldData::get();
    data.countDownTimes();
    for (auto it = openList_.begin(); it != openList_.end(); ++it) {
        const std::optional<std::string> left = data.getDownTimeById(it->id);
        if (!left) {
            // The cell is taken before the erase, which makes the iterator invalid. The walk stops
            // there, so the remaining rows are refreshed on the next second.
            Cell& cell = *it->item;
            openList_.erase(it);
            worldGreyCell(cell, true);
            endCell(cell, cell.row);
            return;
        }
        it->t->setString(*left);
    }
}

// ---- cheer pop ----

void WorldPopUI::init(const UIArgs& args) {
    GameUI::init(args);
    // The arguments are read here because build() already draws the teams from them.
    args_ = readArgs<Args>(args);
    g_worldPop = this;
}

void WorldPopUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_32"),
        .select1 = binder.ref<engine::Node>("//select1"),
        .select2 = binder.ref<engine::Node>("//select2"),
        .timedown = binder.ref<engine::ui::Text>("//timedown"),
        .button = binder.onClickRef("//Button_zw", [this] { cheer(); }),
        .stamp = binder.ref<engine::Node>("//yizhuwei_img"),
        .sideLabels = refsOf<engine::Node, 2>([&](std::size_t i) -> auto& {
            return binder.ref<engine::Node>("//label" + std::to_string(i + 1));
        }),
        .sideTexts = refsOf<engine::Node, 2>([&](std::size_t i) -> auto& {
            return binder.ref<engine::Node>("//yzw" + std::to_string(i + 1) + "_txt");
        }),
    };
    const WorldRow& row = args_.row;
    binder.need<engine::ui::ImageView>("//icon1")->loadTexture(worldTeamIcon(row.teamnumber1));
    binder.need<engine::ui::ImageView>("//icon2")->loadTexture(worldTeamIcon(row.teamnumber2));
    binder.need<engine::ui::Text>("//name1")->setString(row.team1);
    binder.need<engine::ui::Text>("//name2")->setString(row.team2);
    binder.need<engine::ui::Text>("//shuoming")->setString(gamedata::getConsStr(kRulesText));
    widgets_->select1->setVisible(false);
    widgets_->select2->setVisible(false);
    // Decided once, when the window is built; if the match isn't open, the countdown stays hidden
    // and tick() does nothing.
    isOpen_ = WorldData::get().checkIsOpenTime(args_.id);
    binder.need<engine::Node>("//time")->setVisible(isOpen_);
    widgets_->timedown->setVisible(isOpen_);
    // Stands until the first tick, a second after showing.
    widgets_->timedown->setString("0");
    const bool backedAlready = WorldData::get().checkIsZhuweied(args_.id);
    widgets_->button->setVisible(!backedAlready);
    widgets_->stamp->setVisible(backedAlready);
    for (int side = 1; side <= 2; ++side) {
        widgets_->sideLabels[static_cast<std::size_t>(side - 1)]->setVisible(false);
        widgets_->sideTexts[static_cast<std::size_t>(side - 1)]->setVisible(false);
        auto* picture = binder.need<engine::ui::Widget>("//Image_" + std::to_string(side));
        picture->setTouchEnabled(true);
        // The choice is made as the touch begins, without waiting for its release.
        picture->addTouchEventListener([this, side](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Began) {
                pick(side);
            }
        });
    }
    GlobalFun::BlinkAni(binder.need<engine::Node>("//ProjectNode_2"), 1);
    auto* dialog = binder.need<engine::ui::Widget>("//Image_32");
    dialog->setTouchEnabled(true);
    // Keeps touches on the dialog from reaching the panel behind it, where a click closes the pop.
    dialog->setSwallowTouches(true);
    binder.onClick("//Panel_13", [this] { closeWithAni(); });
    registEvent([this](const evt::ZHUWEI_WORLDMAIN_Pop& reply) { backed(reply.reply.teamnumber); });
    registEvent(EVT::ZHUWEI_STOP_TIMERS_Pop, EventHandler([this](const EventArgs&) { stopTick(); }), this);
}

void WorldPopUI::teardown() {
    stopTick();
}

void WorldPopUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    g_worldPop = this;
    // Starts the pop's clock from the list's. With a shared clock, two running ticks would advance
    // it twice a second.
    WorldData::get().setCountDownTimes1();
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
    if (tick_ == 0) {
        tick_ = widgets_->panel->schedule(
            [](double) {
                if (g_worldPop != nullptr) {
                    g_worldPop->tick();
                }
            },
            1);
    }
}

void WorldPopUI::onHide() {
    stopTick();
}

void WorldPopUI::stopTick() {
    if (tick_ != 0) {
        widgets_->panel->unschedule(tick_);
        tick_ = 0;
    }
    // As in the list window, the pointer is cleared only by the window it names.
    if (g_worldPop == this) {
        g_worldPop = nullptr;
    }
}

void WorldPopUI::pick(int side) {
    widgets_->select1->setVisible(side == 1);
    widgets_->select2->setVisible(side == 2);
    // cheer() reads 0 as no side chosen, so this has to be set before a request can go.
    teamid_ = side == 1 ? args_.row.teamnumber1 : args_.row.teamnumber2;
}

void WorldPopUI::cheer() {
    // The price is checked before the choice, so a player short of money sees the shop window even
    // with no team picked. A balance of exactly 1000 is enough.
    if (PlayerData::get().getUnbind() < WorldData::kPrice) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    if (teamid_ == 0) {
        GlobalFun::showTips(kPickText);
        return;
    }
    // Nothing changes on screen yet; the button gives way to the stamp in backed(), when the reply
    // comes.
    SendCS_Buyteam(static_cast<std::uint32_t>(args_.id), static_cast<std::uint32_t>(teamid_));
}

void WorldPopUI::backed(std::uint32_t team) {
    widgets_->button->setVisible(false);
    widgets_->stamp->setVisible(true);
    // The index counts from 0 while the widget names count from 1: team 14 against 13 gives 1,
    // which lights label2 and yzw2_txt.
    const std::size_t side = static_cast<std::int64_t>(team) == args_.row.teamnumber1 ? 0 : 1;
    widgets_->sideLabels[side]->setVisible(true);
    widgets_->sideTexts[side]->setVisible(true);
    closeWithAni();
}

void WorldPopUI::closeWithAni() {
    stopTick();
    // The tick, the reply and a click outside can each ask for closing; the flag lets the
    // animation start once.
    if (closing_) {
        return;
    }
    closing_ = true;
    GlobalFun::closeMsgBoxAni(this, widgets_->panel);
}

void WorldPopUI::tick() {
    if (g_worldPop != this || !isOpen_) {
        return;
    }
    WorldData& data = WorldData::get();
    data.countDownTimes1();
    // Passing true selects the pop's clock, the one advanced just above.
    const std::optional<std::string> left = data.getDownTimeById(args_.id, true);
    if (!left) {
        closeWithAni();
        return;
    }
    widgets_->timedown->setString(*left);
    // Only a one-character text is read as a number: "1" or "0" closes the pop just before the
    // match ends, while "9" or a longer text lets it run on.
    if (left->size() == 1 && std::stoi(*left) <= 1) {
        closeWithAni();
    }
}

// Forgets both windows on a state reset, so a tick still scheduled finds no window to call.
HG_REGISTER_STATE("WorldMainUI", [] {
    g_worldShown = nullptr;
    g_worldPop = nullptr;
});
