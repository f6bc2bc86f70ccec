/*
 * Shows the tournament page that fits the current phase and redraws it whenever the data pool
 * accepts a reply. onShow asks the server for the state; the reply reaches showPage through an
 * event, and showPage draws one of four pages and starts its countdown, whose end asks again. The
 * drawing methods keep the players, the phase and the number of revealed matches in members, which
 * table cells and buttons read later. Results may be in the data before they are due, so a battle
 * phase shows them match by match according to the remaining time.
 */
#include "app/ui/PeakArena/PeakArenaMainUI.h"

#include "app/global/EVT.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/PeakArenaBetPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/PeakArena/PeakArenaDataPool.h"
#include "app/ui/PeakArena/PeakArenaEvents.h"
#include "app/ui/PeakArena/PeakArenaMsg.h"
#include "app/ui/PeakArena/PeakArenaPowerUI.h"
#include "app/ui/PeakArena/PeakArenaView.h"
#include "app/ui/PeakArena/PeakArenaWindowIds.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(PeakArenaMainUI);

namespace {

using PeakArenaRounds::Pair;
using PeakArenaRounds::Player;
using namespace ETopArenaState;

using PeakArenaView::kTopBarStyle;
constexpr float kRowHeight = 120;
constexpr float kRowWidth = 600;
// Stands for "everything revealed" once the tournament is over; drawBracket compares the count
// with match numbers of at most 8.
constexpr int kAllRevealed = 1000;

engine::Node::Ptr takeOut(engine::Node* node) {
    // The shared pointer is taken before the removal, since the parent may hold the last other
    // reference and the node would go with it.
    engine::Node::Ptr kept = node->sharedPtr();
    node->removeFromParent(false);
    return kept;
}

bool is(std::uint32_t state, int member) {
    return state == static_cast<std::uint32_t>(member);
}

// Places count from 1 here; place 0 or one past the end gives nothing, so callers can ask for
// players that are not known yet.
std::optional<Player> at(const std::vector<Player>& list, std::size_t oneBased) {
    if (oneBased == 0 || oneBased > list.size()) {
        return std::nullopt;
    }
    return list[oneBased - 1];
}

// The player of a match who has more than `wins` wins.
std::optional<Player> winnerOf(const std::vector<Player>& list, std::size_t match, int wins) {
    // Players stand in match order, two by two: match 3 is places 5 and 6.
    for (const std::size_t i : {2 * match - 1, 2 * match}) {
        if (const std::optional<Player> p = at(list, i); p && p->win > wins) {
            return p;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> PeakArenaMainUI::getGroup64Desc() {
    std::vector<std::string> names;
    for (int i = 1; i <= 16; ++i) {
        // Character code 64 + i gives A for 1 and P for 16. Each letter yields an upper and a
        // lower half, 32 names in the order of the matches.
        const std::string letter(1, static_cast<char>(64 + i));
        names.push_back(letter + "组上区");
        names.push_back(letter + "组下区");
    }
    return names;
}

std::vector<std::string> PeakArenaMainUI::getGroup32Desc() {
    std::vector<std::string> names;
    for (int i = 1; i <= 16; ++i) {
        names.push_back(std::string(1, static_cast<char>(64 + i)) + "组");
    }
    return names;
}

void PeakArenaMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    // showPage uses the bound widgets, so the event may arrive only after build has run.
    registEvent(EVT::PEAKARENA_UPDATE_MAINUI, EventHandler([this](const EventArgs&) { showPage(); }), this);
    registMember<&PeakArenaMainUI::updateChampion>();
    // A finished battle asks for the state again, and the reply then redraws the page through the
    // event above.
    registEvent(EVT::BATTLE_OVER, EventHandler([](const EventArgs&) { reqInitPeakArenaData(); }), this);
}

void PeakArenaMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpRow); });
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_shop", [] { SendOpenMarket(static_cast<int>(ShopType::RongYu)); });
    binder.onClick("//Button_award", [this] { showUI(eUI::UI_PEAKARENA_AWARD_PREVIEWUI); });

    // The order is that of the page numbers: showPage treats entry i as page i + 1, and parts[0]
    // to parts[3] below rely on it too.
    static constexpr std::array<const char*, 4> kPanels{"//Panel_signUp", "//Panel_audition",
                                                        "//Panel_top64or32", "//Panel_top16"};
    std::vector<WidgetBinder> parts;
    std::vector<Page> pages;
    for (const char* name : kPanels) {
        auto& panel = binder.ref<engine::Node>(name);
        // name + 2 skips the two slashes, so the label says "Panel_signUp".
        WidgetBinder& page = parts.emplace_back(binderFor(panel, std::string(kLayout) + " " + (name + 2)));
        pages.push_back(Page{.panel = panel, .cd = page.ref<engine::ui::Text>("//Text_cd")});
    }
    // These references are taken after the loop because growing the vector could move its elements
    // and leave earlier references dangling.
    WidgetBinder& signUp = parts[0];
    WidgetBinder& audition = parts[1];
    WidgetBinder& matches = parts[2];
    WidgetBinder& bracket = parts[3];
    const auto recordButton = [this](WidgetBinder& page, int pageNumber) -> engine::Node& {
        return page.onClickRef("//Button_record", [this, pageNumber] { onRecordButton(pageNumber); });
    };
    const auto powerRecordButton = [this](WidgetBinder& page) -> engine::Node& {
        return page.onClickRef("//Button_powerRecord", [this] { showUI(eUI::UI_PEAKARENA_POWER_RECORDUI); });
    };
    auto& champion = bracket.ref<engine::ui::ImageView>("//ChampionImg");
    WidgetBinder championParts = binderFor(champion, std::string(kLayout) + " ChampionImg");
    const auto round = [](WidgetBinder& page) {
        return Round{.cdTip = page.ref<engine::ui::Text>("//Text_cdTip"),
                     .title = page.ref<engine::ui::Text>("//Text_title")};
    };
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_topBar"),
        .pages = std::move(pages),
        .rounds = {round(matches), round(bracket)},
        .signTip = signUp.ref<engine::ui::Text>("//Text_tip"),
        .prepare = signUp.ref<engine::ui::Text>("//Text_prepare"),
        .signCount = signUp.ref<engine::ui::Text>("//Text_signCount"),
        .signPicture = signUp.ref<engine::Node>("//Image_middle"),
        .myScore = audition.ref<engine::ui::Text>("//Text_myScore"),
        .winScore = audition.ref<engine::ui::Text>("//Text_winScore"),
        .bracket = bracket.ref<engine::Node>("//Image_bracket"),
        .likeButtons = refsOf<engine::ui::Button, 14>([&](std::size_t at) -> engine::ui::Button& {
            // Button numbers start at 1 in the layout and in onLikeButton, while the array index
            // starts at 0.
            const int k = static_cast<int>(at) + 1;
            return bracket.onClickRef<engine::ui::Button>("//likeBtn" + std::to_string(k),
                                                          [this, k] { onLikeButton(k); });
        }),
        .champion = champion,
        .championModel = championParts.ref<engine::ui::Widget>("//Panel_model"),
        .championName = championParts.ref<engine::ui::Text>("//Text_name"),
        .championFinal = championParts.ref<engine::Node>("//Image_final"),
        .recordButtons = {recordButton(audition, 2), recordButton(matches, 3), powerRecordButton(matches),
                          recordButton(bracket, 4), powerRecordButton(bracket)},
    };
    // No page shows until a reply has told the phase; showPage then turns on the fitting one.
    for (const Page& page : widgets_->pages) {
        page.panel->setVisible(false);
    }
    signUp.onClick("//Button_lastWinner", [] { reqPeakArenaLastFinalList(); });
    for (WidgetBinder* page : {&audition, &matches}) {
        page->onClick("//Button_schedule", [this] { showUI(eUI::UI_PEAKARENA_SCHEDULE_PREVIEWUI); });
    }
    // The row models are taken out of the layout below; a cell is made only once the table fills.
    auditionCells_ = CellTable<std::shared_ptr<Cell>>::built(
        [this](engine::ui::TableViewCell& made) { return makeAuditionCell(made); },
        {.count = [this] { return auditionRows(); },
         .fill = [this](std::shared_ptr<Cell>& cell, std::size_t index) { fillAuditionCell(*cell, index); },
         .size =
             [](std::size_t) {
                 return engine::Size{kRowWidth, kRowHeight};
             }});
    auditionTable_ = GlobalFun::addTableView(audition.need<engine::Node>("//Panel_list"));
    auditionTable_->setDelegate(auditionCells_);
    matchCells_ = CellTable<std::shared_ptr<Cell>>::built(
        [this](engine::ui::TableViewCell& made) { return makeMatchCell(made); },
        {.count = [this] { return pairs_.size(); },
         .fill = [this](std::shared_ptr<Cell>& cell, std::size_t index) { fillMatchCell(*cell, index); },
         .size =
             [](std::size_t) {
                 return engine::Size{kRowWidth, kRowHeight};
             }});
    matchTable_ = GlobalFun::addTableView(matches.need<engine::Node>("//Panel_list"));
    matchTable_->setDelegate(matchCells_);
    // Needs widgets_ to be filled already, because it attaches the champion's click handler.
    bindBracket(bracket);
    // The members own the two row models from here on. The cell makers clone them, so they must be
    // set before a table creates its first cell.
    auditionModel_ = takeOut(binder.need<engine::Node>("//Panel_auditionRow"));
    matchModel_ = takeOut(binder.need<engine::Node>("//Panel_matchRow"));
    if (GlobalFun::isWideScene()) {
        widgets_->signPicture->setScale(0.95f);
        widgets_->bracket->setScale(0.85f);
        for (engine::Node* button : widgets_->recordButtons) {
            button->setScale(0.9f);
        }
    }
}

// Only the three special places have a default picture; for the others defaultImage stays empty
// and must not be dereferenced.
PeakArenaMainUI::Slot PeakArenaMainUI::bindSlot(WidgetBinder& binder, const std::string& name, bool special) {
    auto& node = binder.ref<engine::Node>("//" + name);
    WidgetBinder parts = binderFor(node, std::string(kLayout) + " " + name);
    return Slot{
        .node = node,
        .head = PeakArenaView::bindHead(parts),
        .line = parts.ref<engine::ui::ImageView>("//Image_line"),
        .defaultImage = special ? std::optional<WidgetRef<engine::ui::Widget>>(
                                      parts.ref<engine::ui::Widget>("//Image_default"))
                                : std::nullopt,
    };
}

void PeakArenaMainUI::bindBracket(WidgetBinder& binder) {
    for (int i = 1; i <= 16; ++i) {
        players_.push_back(bindSlot(binder, "Player" + std::to_string(i), false));
    }
    // The 14 places are the winners of three rounds: 1 to 8 from the last 16, 9 to 12 from the
    // last 8, 13 and 14 from the last 4.
    for (int k = 1; k <= 14; ++k) {
        winners_.push_back(bindSlot(binder, "Winner" + std::to_string(k), false));
    }
    for (int i = 1; i <= 3; ++i) {
        specials_.push_back(bindSlot(binder, "SpecialWinner" + std::to_string(i), true));
    }
    // The empty third place doubles as the cheering button for the match that decides it, during
    // the bet phase of the final. The phase is read from the pool at the moment of the tap.
    UIExtends::onClicked(*specials_[2].defaultImage, [this](engine::ui::Widget*) {
        const std::optional<std::uint32_t> state = PeakArenaDataPool::get().nowState();
        if (state && is(*state, eTop2Bet) && t_.size() >= 2) {
            openPower(t_[0], t_[1]);
        }
    });
    UIExtends::onClicked(widgets_->champion, [this](engine::ui::Widget*) { onChampionTouched(); });
}

void PeakArenaMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Nothing is drawn here; the page follows when the reply arrives.
    reqInitPeakArenaData();
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, false);
}

void PeakArenaMainUI::teardown() {
    // The timer callbacks hold the window and a label as raw pointers, so the timer is stopped as
    // the window goes.
    stopCDTimer();
}

void PeakArenaMainUI::stopCDTimer() {
    // Id 0 means that no timer runs, which makes a repeated stop harmless.
    if (cdTimer_ != 0) {
        TimerMgr::KillTimerMgr(cdTimer_);
        cdTimer_ = 0;
    }
}

void PeakArenaMainUI::createCDTimer(engine::ui::Text* label, std::uint32_t seconds) {
    // The pages share one timer, so the countdown of the page drawn before has to end first, or
    // two would lower cdLeft_ together.
    stopCDTimer();
    const std::shared_ptr<TimerData> timer = TimerData::create();
    timer->elapse = static_cast<double>(seconds);
    cdLeft_ = seconds;
    // A weak pointer does not keep the window alive; each callback checks it before touching
    // members, because the timer manager holds the callbacks outside the window.
    const std::weak_ptr<GameUI> self = weak_from_this();
    timer->TimerMgrFrameFunc = [self, this, label](int, double) {
        if (self.lock()) {
            cdLeft_ = std::max<std::int64_t>(cdLeft_ - 1, 0);
            label->setString(PeakArenaRounds::getCDString(cdLeft_));
        }
    };
    timer->TimerMgrFunc = [self, this](int) {
        if (self.lock()) {
            // The timer has run out, so its id is forgotten and a later stop does not kill a timer
            // by an old id.
            cdTimer_ = 0;
        }
        // The end of a countdown means a new phase may have begun; the reply redraws the page and
        // starts the next countdown.
        reqInitPeakArenaData();
    };
    cdTimer_ = TimerMgr::SetTimer(timer);
}

void PeakArenaMainUI::showPage() {
    const std::optional<int> page = PeakArenaDataPool::get().getCurrentPageIndex();
    // Before the first reply, or in a phase without a page, the window stays as it is.
    if (!page) {
        return;
    }
    pageIndex_ = *page;
    // Set before drawing: markSlot, fillMatchCell and, later, onRecordButton go by this copy of
    // the phase.
    shownState_ = PeakArenaDataPool::get().baseInfo().NowState;
    switch (pageIndex_) {
        case PeakArenaPage::signUpPage:
            drawSignUp();
            break;
        case PeakArenaPage::auditionPage:
            drawAudition();
            break;
        case PeakArenaPage::top32Or64Page:
            drawMatches();
            break;
        default:
            drawBracket();
            break;
    }
    for (std::size_t i = 0; i < widgets_->pages.size(); ++i) {
        widgets_->pages[i].panel->setVisible(static_cast<int>(i) + 1 == pageIndex_);
    }
}

void PeakArenaMainUI::drawSignUp() {
    const pkt::SC_TopAreanGetMain& info = PeakArenaDataPool::get().baseInfo();
    const Page& page = widgets_->pages[0];
    const bool none = is(info.NowState, eNone);
    // Before the tournament only the preparation text shows; tip and countdown take its place from
    // the next phase on, and the number of sign-ups joins them during sign-up.
    widgets_->signTip->setVisible(!none);
    page.cd->setVisible(!none);
    widgets_->prepare->setVisible(none);
    widgets_->signCount->setVisible(is(info.NowState, eSignUp));
    if (is(info.NowState, eBegin)) {
        widgets_->signTip->setString("报名即将开始：");
    } else if (is(info.NowState, eSignUp)) {
        widgets_->signTip->setString("报名倒计时：");
        widgets_->signCount->setString("报名人数：" + std::to_string(info.SignCount) + "人");
    }
    // The timer also runs while its label is hidden, so the window still asks for the next phase.
    // With no time left, the countdown of an earlier reply has to be stopped.
    if (info.LastTime > 0) {
        page.cd->setString(PeakArenaRounds::getCDString(info.LastTime));
        createCDTimer(page.cd, info.LastTime);
    } else {
        stopCDTimer();
    }
}

void PeakArenaMainUI::drawAudition() {
    const pkt::SC_TopAreanGetMain& info = PeakArenaDataPool::get().baseInfo();
    const Page& page = widgets_->pages[1];
    page.cd->setString(PeakArenaRounds::getCDString(info.LastTime));
    createCDTimer(page.cd, info.LastTime);
    // Without a sign-up there is no score of one's own, so the field says "not signed up" instead
    // of a number.
    widgets_->myScore->setString(info.MySignState == 1 ? std::to_string(info.MySeaSelectScore) : "未报名");
    widgets_->winScore->setString(std::to_string(info.SeaSelectWinScore));
    // The table reads this copy through its count and fill callbacks, also when it scrolls later,
    // so it is replaced before the reload.
    audition_ = info.SeaSelectList;
    auditionTable_->reloadData();
    auditionTable_->setContentOffset(auditionTable_->offsetForCellIndex(0));
}

void PeakArenaMainUI::drawMatches() {
    const pkt::SC_TopAreanGetMain& info = PeakArenaDataPool::get().baseInfo();
    const Page& page = widgets_->pages[2];
    const Round& round = widgets_->rounds[0];
    page.cd->setString(PeakArenaRounds::getCDString(info.LastTime));
    // Must be set before the reload at the end, because fillMatchCell uses it to hold back results
    // that are not due.
    maxBattledCount_ = PeakArenaRounds::getMaxBattledCount(info.LastTime);
    createCDTimer(page.cd, info.LastTime);
    const bool round64 = is(info.NowState, eTop64Bet) || is(info.NowState, eTop64Battle);
    round.title->setString(round64 ? "64  强" : "32  强");
    round.cdTip->setString(PeakArenaRounds::isBetState(info.NowState) ? "战斗开始倒计时："
                                                                      : "战斗结束倒计时：");
    pairs_ =
        round64 ? PeakArenaRounds::getTop64Data(info.TopList) : PeakArenaRounds::getTop32Data(info.TopList);
    // Names are matched to pairs by index: 64 players need two names per letter, 32 players one.
    groupNames_ = round64 ? getGroup64Desc() : getGroup32Desc();
    matchTable_->reloadData();
}

// Serves both kinds of row. The points, win mark and bet mark are optional parts, so a layout may
// lack them and the fill methods test for them.
PeakArenaMainUI::Side PeakArenaMainUI::bindSide(engine::Node& node, const std::string& what) {
    WidgetBinder parts = binderFor(node, std::string(kLayout) + " " + what);
    return Side{
        .head = PeakArenaView::bindHead(parts),
        .level = parts.ref<engine::ui::Text>("//Text_level"),
        .name = parts.ref<engine::ui::Text>("//Text_name"),
        .point = parts.maybeRef<engine::ui::Text>("//Text_point"),
        .sheng = parts.maybeRef<engine::Node>("//Image_sheng"),
        .bet = parts.maybeRef<engine::Node>("//Image_bet"),
        .node = node,
    };
}

std::shared_ptr<PeakArenaMainUI::Cell> PeakArenaMainUI::makeAuditionCell(engine::Node& made) {
    const engine::Node::Ptr row = auditionModel_->clone();
    row->setPosition({0, 0});
    made.addChild(row);
    WidgetBinder binder = binderFor(*row, std::string(kLayout) + " audition row");
    return std::make_shared<Cell>(Cell{
        .sides = {bindSide(binder.ref<engine::Node>("//Panel_side1"), "audition side"),
                  bindSide(binder.ref<engine::Node>("//Panel_side2"), "audition side")},
    });
}

void PeakArenaMainUI::fillAuditionCell(Cell& cell, std::size_t index) {
    for (std::size_t s = 0; s < 2; ++s) {
        Side& side = cell.sides[s];
        // Two players share a row: row 3 holds entries 6 and 7. With an odd number of players the
        // second side of the last row is hidden.
        const std::size_t at = index * 2 + s;
        side.node->setVisible(at < audition_.size());
        if (at >= audition_.size()) {
            continue;
        }
        const Player& player = audition_[at];
        PeakArenaView::drawHead(side.head, player);
        side.level->setString(PeakArenaView::levelText(player.level));
        PeakArenaView::drawName(side.name, player.name, player.color);
        if (side.point) {
            (*side.point)->setString("积分：" + std::to_string(player.point));
        }
    }
}

std::shared_ptr<PeakArenaMainUI::Cell> PeakArenaMainUI::makeMatchCell(engine::Node& made) {
    const engine::Node::Ptr row = matchModel_->clone();
    row->setPosition({0, 0});
    made.addChild(row);
    WidgetBinder binder = binderFor(*row, std::string(kLayout) + " match row");
    auto parts = std::make_shared<Cell>(Cell{
        .sides = {bindSide(binder.ref<engine::Node>("//Panel_side1"), "match side"),
                  bindSide(binder.ref<engine::Node>("//Panel_side2"), "match side")},
        .group = binder.ref<engine::ui::Text>("//Text_group"),
    });
    // The handler keeps a plain pointer to the cell and reads its row at the tap, because the
    // table may fill the same cell for another row later.
    Cell* cell = parts.get();
    binder.onClick("//Button_find", [this, cell] {
        // The pairs may have been replaced since the cell was filled, so the row is checked again.
        if (cell->row < pairs_.size()) {
            openPower(pairs_[cell->row].first, pairs_[cell->row].second);
        }
    });
    return parts;
}

void PeakArenaMainUI::fillMatchCell(Cell& cell, std::size_t index) {
    cell.row = index;
    if (index >= pairs_.size()) {
        return;
    }
    const Pair& pair = pairs_[index];
    (*cell.group)->setString(index < groupNames_.size() ? groupNames_[index] : std::string());
    // A result counts once a battle phase runs, the wins differ and the match is revealed: index 4
    // is match 5 and needs a count of at least 5. Until then both sides look alike, even if the
    // data already names the winner.
    const bool decided = PeakArenaRounds::isBattleState(shownState_) && pair.first.win != pair.second.win &&
                         static_cast<int>(index) + 1 <= maxBattledCount_;
    for (std::size_t s = 0; s < 2; ++s) {
        const Player& player = s == 0 ? pair.first : pair.second;
        const Player& other = s == 0 ? pair.second : pair.first;
        Side& side = cell.sides[s];
        const bool won = decided && player.win > other.win;
        // The last argument singles out the loser; in an undecided match it is false for both
        // players.
        PeakArenaView::drawHead(side.head, player, decided && !won);
        side.level->setString(PeakArenaView::levelText(player.level));
        PeakArenaView::drawName(side.name, player.name, player.color);
        if (side.sheng) {
            (*side.sheng)->setVisible(won);
        }
        if (side.bet) {
            (*side.bet)->setVisible(player.mybet == 1);
        }
    }
}

// Resets the place as well: without a player it is hidden, and markSlot then leaves it alone. The
// line stays off until markSlot finds that the player advanced.
void PeakArenaMainUI::drawSlot(Slot& slot, const std::optional<Player>& player) {
    slot.player = player;
    slot.node->setVisible(player.has_value());
    slot.line->setVisible(false);
    if (player) {
        PeakArenaView::drawHead(slot.head, *player);
    }
}

// Shows how a place fared in its next match. battleState is the phase in which that match is
// played and wins the number of wins that the player must exceed to have advanced.
void PeakArenaMainUI::markSlot(Slot& slot, int wins, const char* line, int battleState, bool revealed,
                               bool thirdBeaten) {
    if (!slot.player) {
        return;
    }
    const std::uint32_t state = shownState_;
    const bool after = state > static_cast<std::uint32_t>(battleState);
    const bool during = is(state, battleState) && revealed;
    // The match is still ahead or not yet revealed, so the place keeps its neutral look from
    // drawSlot.
    if (!after && !during) {
        return;
    }
    // The player who ends third lost the semi-final but can still have more wins than the
    // threshold afterwards. With thirdBeaten set, final == 3 therefore rules the player out once
    // that phase is over.
    const bool advanced = slot.player->win > wins && !(after && thirdBeaten && slot.player->final == 3);
    slot.line->setVisible(advanced);
    if (advanced) {
        slot.line->loadTexture(std::string("peakarena/") + line);
    }
    PeakArenaView::drawHead(slot.head, *slot.player, !advanced);
}

void PeakArenaMainUI::setSpecialWinner(Slot& slot, const Player& player) {
    slot.player = player;
    slot.node->setVisible(true);
    (*slot.defaultImage)->setVisible(false);
    // drawBracket hides the head's parent node while the default picture shows, so it has to be
    // turned on again here.
    slot.head.icon->getParent()->setVisible(true);
    // Place 3 gets the winner's line and place 4 the loser's look; before the match is decided
    // neither applies.
    const bool third = player.final == 3;
    slot.line->setVisible(third);
    if (third) {
        slot.line->loadTexture("peakarena/line1.png");
    }
    PeakArenaView::drawHead(slot.head, player, player.final == 4);
}

void PeakArenaMainUI::setLikeButton(int k, ButtonState state) {
    engine::ui::Button* button = widgets_->likeButtons[static_cast<std::size_t>(k - 1)];
    // onLikeButton decides by this stored state, so a grey button stays without effect even if its
    // tap arrives.
    likeStates_[static_cast<std::size_t>(k - 1)] = state;
    button->setVisible(state != ButtonState::Hidden);
    UIExtends::setBtnStateEnable(button, state == ButtonState::Active);
}

void PeakArenaMainUI::drawBracket() {
    const pkt::SC_TopAreanGetMain& info = PeakArenaDataPool::get().baseInfo();
    const std::uint32_t state = info.NowState;
    const PeakArenaRounds::Groups& groups = info.TopList;
    const Page& page = widgets_->pages[3];
    const Round& round = widgets_->rounds[1];

    if (is(state, eTop16Bet) || is(state, eTop16Battle)) {
        round.title->setString("16  强");
    } else if (is(state, eTop8Bet) || is(state, eTop8Battle)) {
        round.title->setString("8  强");
    } else if (is(state, eTop4Bet) || is(state, eTop4Battle)) {
        round.title->setString("4  强");
    } else if (is(state, eTop2Bet) || is(state, eTop2Battle)) {
        round.title->setString("决  赛");
    } else {
        round.title->setString("冠  军");
    }
    if (PeakArenaRounds::isBetState(state)) {
        round.cdTip->setString("战斗开始倒计时：");
    } else if (PeakArenaRounds::isBattleState(state)) {
        round.cdTip->setString("战斗结束倒计时：");
    }
    page.cd->setString(PeakArenaRounds::getCDString(info.LastTime));
    // The final phase has a count of its own: 1 reveals the match for third place and 2 reveals
    // the final.
    maxBattledCount_ = is(state, eTop2Battle) ? PeakArenaRounds::getFinalMaxBattledCount(info.LastTime)
                                              : PeakArenaRounds::getMaxBattledCount(info.LastTime);
    createCDTimer(page.cd, info.LastTime);
    const int revealed = is(state, eTopEnd) ? kAllRevealed : maxBattledCount_;

    // The rounds are read one by one and a round not reached yet stays empty, which at turns into
    // empty places. The comparisons depend on later phases having larger values.
    r_ = PeakArenaRounds::getTopData(groups, 2, is(state, eTop16Bet));
    q_ = state >= eTop8Bet ? PeakArenaRounds::getTopData(groups, 3, is(state, eTop8Bet))
                           : std::vector<Player>{};
    s_ = state >= eTop4Bet ? PeakArenaRounds::getTopData(groups, 4, is(state, eTop4Bet))
                           : std::vector<Player>{};
    // The finalists: taken from the round data while bets are open, from the final's own data once
    // it is played.
    f_.clear();
    if (is(state, eTop2Bet)) {
        f_ = PeakArenaRounds::getTopData(groups, 5, true);
    } else if (state >= eTop2Battle) {
        f_ = PeakArenaRounds::getTop2Data(groups);
    }
    t_.clear();
    // The pair for third place is loaded already during the semi-finals, because both losers are
    // to show as soon as the second semi-final is revealed.
    if (is(state, eTop4Battle) || is(state, eTop2Bet)) {
        t_ = PeakArenaRounds::getTopData(groups, 4, true);
    } else if (state >= eTop2Battle) {
        t_ = PeakArenaRounds::getTop3Or4Data(groups);
    }
    const std::vector<Player> champions = PeakArenaRounds::getTopData(groups, 6, false);

    for (int i = 1; i <= 16; ++i) {
        Slot& slot = players_[static_cast<std::size_t>(i - 1)];
        drawSlot(slot, at(r_, static_cast<std::size_t>(i)));
        // Places 5 and 6 both give (i + 1) / 2 = 3, the number of their match, so the two sides of
        // a match are revealed together.
        markSlot(slot, 2, "line1.png", eTop16Battle, revealed >= (i + 1) / 2, false);
    }

    for (int k = 1; k <= 14; ++k) {
        Slot& slot = winners_[static_cast<std::size_t>(k - 1)];
        drawSlot(slot, std::nullopt);
        // Grey is the state of a round that lies ahead; the branches below change it once the
        // round's bets open.
        ButtonState button = ButtonState::Grey;
        if (k <= 8) {
            if (is(state, eTop16Bet)) {
                button = ButtonState::Active;
            } else if (is(state, eTop16Battle)) {
                // While the round is fought, a match keeps its cheering button until it is
                // revealed; then the winner takes the button's place.
                const bool shown = revealed >= k;
                button = shown ? ButtonState::Hidden : ButtonState::Active;
                if (shown) {
                    drawSlot(slot, winnerOf(r_, static_cast<std::size_t>(k), 2));
                }
            } else {
                button = ButtonState::Hidden;
                // After the last 16 these places hold the players of the next round, which
                // markSlot then judges: places 7 and 8 are match 4.
                drawSlot(slot, at(q_, static_cast<std::size_t>(k)));
                markSlot(slot, 3, "line2.png", eTop8Battle, revealed >= (k + 1) / 2, false);
            }
        } else if (k <= 12) {
            // Place 10 is match 2 of the last 8, whose players are entries 3 and 4 of q_.
            const int j = k - 8;
            if (is(state, eTop8Bet)) {
                button = ButtonState::Active;
            } else if (is(state, eTop8Battle)) {
                const bool shown = revealed >= j;
                button = shown ? ButtonState::Hidden : ButtonState::Active;
                if (shown) {
                    drawSlot(slot, winnerOf(q_, static_cast<std::size_t>(j), 3));
                }
            } else if (state >= eTop4Bet) {
                button = ButtonState::Hidden;
                drawSlot(slot, at(s_, static_cast<std::size_t>(j)));
                // The one call with the third-place rule switched on, since these four players are
                // the semi-finalists.
                markSlot(slot, 4, "line3.png", eTop4Battle, revealed >= (j + 1) / 2, true);
            }
        } else {
            const int j = k - 12;
            if (is(state, eTop4Bet)) {
                button = ButtonState::Active;
            } else if (is(state, eTop4Battle)) {
                const bool shown = revealed >= j;
                button = shown ? ButtonState::Hidden : ButtonState::Active;
                if (shown) {
                    drawSlot(slot, winnerOf(s_, static_cast<std::size_t>(j), 4));
                }
            } else if (state >= eTop2Bet) {
                button = ButtonState::Hidden;
                drawSlot(slot, at(f_, static_cast<std::size_t>(j)));
                // The final is the second match to be revealed in its phase, hence the fixed 2 for
                // both finalists.
                markSlot(slot, 5, "line8.png", eTop2Battle, revealed >= 2, false);
            }
        }
        setLikeButton(k, button);
    }

    // Back to the default pictures first, so a special place holds no player from an earlier reply
    // when its condition no longer applies.
    for (Slot& slot : specials_) {
        slot.player.reset();
        (*slot.defaultImage)->setVisible(true);
        slot.line->setVisible(false);
        slot.head.icon->getParent()->setVisible(false);
    }
    // Both semi-finals must be revealed, or showing the losers would give away a result.
    const bool thirdPairShown = (is(state, eTop4Battle) && revealed >= 2) || state >= eTop2Bet;
    if (thirdPairShown && t_.size() >= 2) {
        setSpecialWinner(specials_[0], t_[0]);
        setSpecialWinner(specials_[1], t_[1]);
    }
    if (state >= eTop2Battle && revealed >= 1) {
        // The third place goes to the player with final place 3; if neither has it, the default
        // picture stays.
        for (const Player& p : t_) {
            if (p.final == 3) {
                setSpecialWinner(specials_[2], p);
                break;
            }
        }
    }

    // The champion's picture opens cheering for the final, so it is grey and cannot be tapped
    // until those bets open.
    championGrey_ = state < eTop2Bet;
    const engine::Color3B tone = championGrey_ ? engine::Color3B{128, 128, 128} : engine::Color3B::white();
    for (engine::Node* part :
         {static_cast<engine::Node*>(widgets_->champion), static_cast<engine::Node*>(widgets_->championModel),
          static_cast<engine::Node*>(widgets_->championFinal)}) {
        part->setColor(tone);
    }
    widgets_->champion->setTouchEnabled(!championGrey_);
    // The champion is asked for only when the final is revealed and a finalist has more than 5
    // wins. The answer arrives in updateChampion, and a later redraw that still meets the
    // condition sends the request again.
    if (state >= eTop2Battle && revealed >= 2 && !champions.empty()) {
        const bool decided = std::any_of(f_.begin(), f_.end(), [](const Player& p) { return p.win > 5; });
        if (decided) {
            reqPeakArenaFinalFormation(champions.front().pid, champions.front().gsid, 0);
        }
    }
}

void PeakArenaMainUI::updateChampion(const evt::PEAKARENA_UPDATE_CHAMPION& champion) {
    // The model comes from the first partner, so an empty formation leaves the picture unchanged.
    if (champion.formation.partnerlist.empty()) {
        return;
    }
    const pkt::OnePartner& hero = champion.formation.partnerlist.front();
    const auto* row = gamedata::loader().row<gamedata::PartnerBaseRow>(hero.defineid);
    const std::int64_t color = row != nullptr ? row->color : 1;
    std::int64_t model = GlobalFun::getTuPoFaceModel(hero.defineid, hero.tplevel, hero.fslevel).model;
    // A dress that resolves for the champion's job takes precedence over the hero's own model.
    if (const std::optional<GlobalFun::FaceModel> dress =
            GlobalFun::getFashionFaceModeByJob(champion.formation.dressid, champion.formation.job)) {
        model = dress->model;
    }
    GlobalFun::setHeroModle(widgets_->championModel, model);
    PeakArenaView::drawName(widgets_->championName, champion.formation.name, color);
}

void PeakArenaMainUI::openPower(const Player& one, const Player& two) {
    showUI(eUI::UI_PEAKARENA_POWERUI, PeakArenaPowerUI::Args{.one = one, .two = two});
}

// The record is requested only for a battle phase that fits the page. The audition and the bet
// phases answer with a tip instead, and a mismatch on the 64 or 32 page does nothing.
void PeakArenaMainUI::onRecordButton(int page) {
    if (page == PeakArenaPage::auditionPage) {
        GlobalFun::showErroTips(kTipAuditionRecord);
        return;
    }
    if (PeakArenaRounds::isBetState(shownState_)) {
        GlobalFun::showErroTips(kTipBetRecord);
        return;
    }
    if (page == PeakArenaPage::top32Or64Page && !is(shownState_, eTop64Battle) &&
        !is(shownState_, eTop32Battle)) {
        return;
    }
    // The phase goes along with the request to say which round's battles are wanted.
    reqPeakArenaBattleList(static_cast<std::int32_t>(shownState_));
}

void PeakArenaMainUI::onLikeButton(int k) {
    if (likeStates_[static_cast<std::size_t>(k - 1)] != ButtonState::Active) {
        return;
    }
    const std::vector<Player>& list = k <= 8 ? r_ : (k <= 12 ? q_ : s_);
    // Turns the button number into a match within its round: button 14 is match 2 of s_, so
    // entries 3 and 4 compete.
    const int j = k <= 8 ? k : (k <= 12 ? k - 8 : k - 12);
    const std::optional<Player> one = at(list, static_cast<std::size_t>(2 * j - 1));
    const std::optional<Player> two = at(list, static_cast<std::size_t>(2 * j));
    // While one side is still unknown there is no pair to cheer for, and the tap does nothing.
    if (one && two) {
        openPower(*one, *two);
    }
}

void PeakArenaMainUI::onChampionTouched() {
    // Checks the stored state besides the touch setting, and needs both finalists before the
    // cheering window can open.
    if (!championGrey_ && f_.size() >= 2) {
        openPower(f_[0], f_[1]);
    }
}
