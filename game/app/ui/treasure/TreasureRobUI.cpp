/*
 * Lists the opponents who hold a treasure fragment and starts snatches against them. A list event
 * stores the opponents and the fragment id and rebuilds the rows; a row's button passes its number
 * to checked(), which weighs truce and energy before a request goes out through TreasureMsg. Row
 * numbers count from 1 and double as the position sent to the server, so list_ must keep the order
 * it arrived in. Refreshing asks for the same fragment again and locks its button for a countdown.
 * After a successful treasure battle the compose window takes this one's place.
 */
#include "app/ui/treasure/TreasureRobUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/TreasurePacket.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/treasure/FaBaoData.h"
#include "app/ui/treasure/TreasureMsg.h"
#include "app/ui/treasure/TreasureWindowIds.h"

#include "engine/ui/ImageView.h"

#include <string>

HG_REGISTER_WINDOW(TreasureRobUI);

namespace {

// The shared pointer is taken first; otherwise leaving the parent could drop the last owner and
// destroy the node.
engine::Node::Ptr robTakeOut(engine::Node* node) {
    engine::Node::Ptr kept = node->sharedPtr();
    node->removeFromParent(false);
    return kept;
}

// The slot holds the truce's end in server time. A missing slot, or one holding another type than
// an integer, means no truce.
bool robTruceActive() {
    const auto& slots = PlayerData::get().comData;
    const auto found = slots.find(COMDATA_ENUM::mz);
    const auto* end = found != slots.end() ? std::get_if<std::int64_t>(&found->second) : nullptr;
    return end != nullptr && *end > GlobalFun::getServerTime();
}

// This and robFive are plain functions of one signature, so checked() can take either and keep it
// for a later confirmation. The battle type is set before the request leaves.
void robOnce(std::uint32_t pos) {
    BattleData::setBattleType(eFightType::FT_FaBao);
    TreasureMsg::sendStartPk(pos);
}

void robFive(std::uint32_t pos) {
    BattleData::setBattleType(eFightType::FT_FaBao);
    TreasureMsg::sendStartPkMult(pos);
}

}  // namespace

// The thresholds are tested from the top, so they must descend. The first is inclusive and the
// others are not: a chance equal to kChanceThresholds[1] falls through to the third picture.
std::string_view TreasureRobUI::chanceImage(float chance) {
    if (chance >= kChanceThresholds[0]) {
        return "text/txt/gaogailv.png";
    }
    if (chance > kChanceThresholds[1]) {
        return "text/txt/jiaogaogailv.png";
    }
    if (chance > kChanceThresholds[2]) {
        return "text/txt/yibangailv.png";
    }
    return "text/txt/digailv.png";
}

void TreasureRobUI::init(const UIArgs& args) {
    GameUI::init(args);
    registMember<&TreasureRobUI::onList>();
    registMember<&TreasureRobUI::onBattleOver>();
}

void TreasureRobUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .energy = binder.ref<engine::ui::Text>("//Label_energy"),
        .countdown = binder.ref<engine::ui::Text>("//Label_countdown"),
        .countdownImage = binder.ref<engine::Node>("//Image_countdown"),
        .refresh = binder.onClickRef<engine::ui::Widget>("//Button_refresh", [this] { refresh(); }),
    };
    binder.need<engine::ui::Text>("//Label_cost")->setString(std::to_string(kEnergyPerSnatch));
    binder.onClick<engine::ui::Widget>("//Button_back", [this] { hide(); });
    // The row and hero panels leave the layout and live on as templates, which drawRows() clones
    // for each opponent and hero.
    rowTemplate_ = robTakeOut(binder.need<engine::Node>("//Panel_row"));
    heroTemplate_ = robTakeOut(binder.need<engine::Node>("//Panel_hero"));
    w_->countdown->setVisible(false);
    w_->countdownImage->setVisible(true);
}

// The timer's callbacks hold this window and its label, so the timer must not outlive them. The
// refreshing flag lives in TreasureMsg and would stay set after the window is gone. Unlike
// endRefresh(), this touches no widgets.
void TreasureRobUI::teardown() {
    TimerMgr::KillTimerMgr(refreshTimer_);
    refreshTimer_ = 0;
    TreasureMsg::setRobRefreshing(false);
}

void TreasureRobUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Showing the window again starts it without a countdown and with the refresh button enabled.
    endRefresh();
    const PlayerData& player = PlayerData::get();
    w_->energy->setString(std::to_string(player.getJingLi()) + "/" +
                          std::to_string(player.getAutoIncAtrMaxLimit(RewardType::jingli)));
}

void TreasureRobUI::onHide() {
    endRefresh();
}

// Undoes what refresh() set up. It also runs from onShow() and onHide() when no countdown is on,
// so it must work with refreshTimer_ at 0.
void TreasureRobUI::endRefresh() {
    TimerMgr::KillTimerMgr(refreshTimer_);
    refreshTimer_ = 0;
    w_->countdownImage->setVisible(true);
    w_->countdown->setVisible(false);
    UIExtends::setBtnStateEnable(w_->refresh, true);
    TreasureMsg::setRobRefreshing(false);
}

// list_ is stored before drawRows(), which reads it, and fragment_ is what refresh() asks for
// again. A running countdown goes on: the new rows do not re-enable the button.
void TreasureRobUI::onList(const evt::UPDATEDATETREASUREROB& list) {
    list_ = list.list;
    fragment_ = list.fabaospid;
    drawRows();
}

void TreasureRobUI::onBattleOver(const evt::BATTLE_OVER& over) {
    const auto& stored = FaBaoData::get().data;
    // Other fight types are ignored, and a treasure battle without a stored success leaves the
    // list open for another try.
    if (over.fightType == eFightType::FT_FaBao && stored && stored->success > 0) {
        close();
        openWindow(eUI::UI_TREASURECOMPOSE);
    }
}

void TreasureRobUI::drawRows() {
    w_->list->removeAllItems();
    // rows_ refers to buttons of the items just removed, so the two are emptied together.
    rows_.clear();
    const std::size_t shown = engine::ui::ListView::shownRows(list_.size(), "treasure rob opponents");
    for (std::size_t i = 0; i < shown; ++i) {
        const pkt::OneMulctStruct& opponent = list_[i];
        // The buttons capture this number, not the opponent, so a tap looks the opponent up in
        // list_ at that moment.
        const int row = static_cast<int>(i) + 1;
        engine::Node::Ptr item = rowTemplate_->clone();
        item->setVisible(true);
        WidgetBinder parts = binderFor(*item, std::string(kLayout) + " row");
        const RowWidgets widgets{
            .robPlayer = parts.onClickRef("//Button_robPlayer", [this, row] { snatch(row); }),
            .robRobot = parts.onClickRef("//Button_robRobot", [this, row] { snatch(row); }),
            .five = parts.onClickRef("//Button_five", [this, row] { snatchFive(row); }),
        };
        // Type 1 gets the single player button; type 2 gets the robot button and the five-times
        // one. Any other type shows none of them.
        widgets.robPlayer->setVisible(opponent.mtype == 1);
        widgets.robRobot->setVisible(opponent.mtype == 2);
        widgets.five->setVisible(opponent.mtype == 2);
        auto* name = parts.need<engine::ui::Text>("//Label_name");
        // Names from the server are plain text.
        name->setString(opponent.mname);
        const Color3B orange = GlobaVar::qualityColor(5);
        UIExtends::setColor(name, {orange.r, orange.g, orange.b});
        parts.need<engine::ui::Text>("//Label_level")
            ->setString(gamedata::getConsStr(kTextLevel, {static_cast<std::int64_t>(opponent.mlevel)}));
        parts.need<engine::Node>("//Panel_power")->setVisible(false);
        UIExtends::setImage(parts.need<engine::ui::ImageView>("//Image_chance"),
                            std::string(chanceImage(opponent.mdroppercent)), false);
        engine::Node* heroes = parts.need<engine::Node>("//Panel_heroes");
        float x = 0;
        for (const std::uint32_t hero : opponent.mpartners) {
            // Empty partner slots leave no gap, since x advances for drawn heroes alone: {101, 0,
            // 102} with a width of 60 puts the two heads at 0 and 60.
            if (hero == 0) {
                continue;
            }
            engine::Node::Ptr cell = heroTemplate_->clone();
            cell->setVisible(true);
            cell->setPosition({x, cell->getPosition().y});
            x += heroTemplate_->getContentSize().width;
            WidgetBinder head = binderFor(*cell, std::string(kLayout) + " hero");
            const GlobalFun::ShowInfo info = GlobalFun::getPartnerIconName(hero);
            // Without an icon the cell keeps the template's pictures but can still be tapped.
            if (!info.icon.empty()) {
                UIExtends::setImage(head.need<engine::ui::ImageView>("//Image_head"), info.icon, false);
                UIExtends::setImage(head.need<engine::ui::ImageView>("//Image_frame"),
                                    GlobalFun::getHeroBorder(info.color), false);
            }
            head.onClick<engine::ui::Widget>("//Panel_hero",
                                             [hero] { GlobalFun::showInfo(hero, ItemShowType::partner); });
            heroes->addChild(cell);
        }
        rows_.push_back(widgets);
        w_->list->pushBackCustomItem(item);
    }
}

// Shared gate for one and five snatches, with `fight` as the request to send. A row outside the
// current list is ignored.
void TreasureRobUI::checked(int row, void (*fight)(std::uint32_t)) {
    if (row < 1 || static_cast<std::size_t>(row) > list_.size()) {
        return;
    }
    const pkt::OneMulctStruct& opponent = list_[static_cast<std::size_t>(row - 1)];
    const auto pos = static_cast<std::uint32_t>(row);
    // The truce question comes before the energy check and concerns type 1 opponents alone.
    // Confirming it calls `fight` directly, without looking at energy here. The closure copies the
    // function pointer and position because it runs after this call has returned.
    if (robTruceActive() && opponent.mtype == 1) {
        // The server answers a snatch it will not allow with its own tip.
        showUI(eUI::UI_CommonNewMessage,
               CommonNewMessageBox::Args{.text = gamedata::getConsStr(kTextTruceAsk),
                                         .kind = 2,
                                         .confirm = [fight, pos] { fight(pos); }});
    } else if (PlayerData::get().getJingLi() < kEnergyPerSnatch) {
        showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = ITEM_ID_JLD});
    } else {
        fight(pos);
    }
}

// The guide is told of the touch whatever checked() decided, even if it opened a prompt instead of
// fighting.
void TreasureRobUI::snatch(int row) {
    checked(row, robOnce);
    guide::touchEnd(eUI::UI_TREASUREROB);
}

// While the five-times function is closed nothing is sent, yet the guide still hears of the touch.
void TreasureRobUI::snatchFive(int row) {
    if (GlobalFun::funcIsOpen(kFiveTimesFunction, true)) {
        checked(row, robFive);
    }
    guide::touchEnd(eUI::UI_TREASUREROB);
}

// The flag is set before the request, so the reply finds it in place. The button stays locked for
// kRefreshSeconds even if the list arrives sooner.
void TreasureRobUI::refresh() {
    TreasureMsg::setRobRefreshing(true);
    TreasureMsg::sendRequestList(fragment_);
    w_->countdownImage->setVisible(false);
    w_->countdown->setVisible(true);
    w_->countdown->setString(GlobalFun::formatTime(kRefreshSeconds));
    UIExtends::setBtnStateEnable(w_->refresh, false);
    // Stops an earlier countdown first, as its id is about to be overwritten and could then no
    // longer be cancelled.
    TimerMgr::KillTimerMgr(refreshTimer_);
    auto timer = TimerData::create();
    timer->elapse = kRefreshSeconds;
    engine::ui::Text* label = w_->countdown;
    timer->ctrl = [label](const std::string& text) { label->setString(text); };
    timer->TimerMgrFunc = [this](int) {
        // This timer has just run out, so its id is forgotten before endRefresh() would try to
        // kill it.
        refreshTimer_ = 0;
        endRefresh();
    };
    refreshTimer_ = TimerMgr::SetTimer(timer);
}

// Takes a row number from 1 and gives null outside the drawn rows, for example for row 0 or before
// a list has arrived.
engine::Node* TreasureRobUI::getBtnFivetime(int row) const {
    return row >= 1 && static_cast<std::size_t>(row) <= rows_.size()
               ? rows_[static_cast<std::size_t>(row - 1)].five.get()
               : nullptr;
}

engine::Node* TreasureRobUI::getBtnOnetime(int row) const {
    return row >= 1 && static_cast<std::size_t>(row) <= rows_.size()
               ? rows_[static_cast<std::size_t>(row - 1)].robRobot.get()
               : nullptr;
}

engine::Node* TreasureRobUI::getBtnMiddle(int row) const {
    if (row < 1 || static_cast<std::size_t>(row) > rows_.size()) {
        return nullptr;
    }
    const RowWidgets& widgets = rows_[static_cast<std::size_t>(row - 1)];
    // Indexing list_ by a row of rows_ relies on onList() replacing both together and on
    // drawRows() drawing no more rows than list_ has.
    const bool robot = list_[static_cast<std::size_t>(row - 1)].mtype == 2;
    return robot && GlobalFun::funcIsOpen(kFiveTimesFunction) ? widgets.robRobot.get()
                                                              : widgets.robPlayer.get();
}
