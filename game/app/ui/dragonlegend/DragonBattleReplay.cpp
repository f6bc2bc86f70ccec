/*
 * Lists the player's past team battles. build binds the list and then requests the logs; the reply
 * reaches recvLogList, which stores it and has updateData make one cell for each log. A replay
 * button sends its cell's place in the list, so cells must stand in the order in which the logs
 * were received. An empty reply clears the list and shows a message instead.
 */
#include "app/ui/dragonlegend/DragonBattleReplay.h"

#include "app/global/GlobaVar.h"
#include "app/network/NetInit.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/dragonlegend/DragonEvents.h"
#include "app/ui/dragonlegend/DragonMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"

HG_REGISTER_WINDOW(DragonBattleReplay);

void DragonBattleReplay::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent([this](const evt::DRAGON_BATTLE_LOGLIST& received) { recvLogList(received.loglist); }, this);
}

void DragonBattleReplay::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_log"),
    };
    engine::Node* item = binder.need<engine::Node>("//Panel_item");
    widgets_->list->setItemModel(item->sharedPtr());
    // The layout's own item serves only as the model; updateData makes each item built from it
    // visible.
    item->setVisible(false);
    binder.onClick("//Button_close", [this] { close(); });
    // Requested last, because handling the reply needs the list and its item model in place.
    reqTeamLogList();
}

void DragonBattleReplay::recvLogList(const std::vector<pkt::OneTeamLog>& loglist) {
    logs_ = loglist;
    if (logs_.empty()) {
        GlobalFun::ListViewFitNum(widgets_->list, 0);
        showUI(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = "当前没有战斗日志记录数据！"});
        return;
    }
    updateData();
}

void DragonBattleReplay::updateData() {
    // Every log gets a new cell: a cell's place stays the log's place.
    cells_.clear();
    // Emptying the list first makes the second call build new items. Reused ones would keep the
    // names and the grey of an earlier log, because the code below neither clears a name nor
    // restores a colour.
    GlobalFun::ListViewFitNum(widgets_->list, 0);
    GlobalFun::ListViewFitNum(widgets_->list, logs_.size());
    for (std::size_t i = 0; i < logs_.size(); ++i) {
        engine::Node* item = widgets_->list->getItem(i);
        // If the list holds fewer items than there are logs, the remaining logs get no cell.
        if (item == nullptr) {
            break;
        }
        item->setVisible(true);
        cells_.push_back(makeLogCell(*item, i + 1));
        updateModelPanelData(cells_.back(), logs_[i]);
    }
}

DragonBattleReplay::LogCell DragonBattleReplay::makeLogCell(engine::Node& item, std::size_t place) {
    WidgetBinder parts = binderFor(item, std::string(kLayout) + " item");
    // The request carries the place as one byte, counted from 1. The handler captures this number,
    // not the cell, so it does not depend on cells_ being rebuilt.
    const auto pos = static_cast<std::uint8_t>(place);
    parts.onClick("//Button_replay", [pos] { reqTeamOneLog(pos); });
    return LogCell{
        .left = parts.ref<engine::ui::ImageView>("//Image_left"),
        .right = parts.ref<engine::ui::ImageView>("//Image_right"),
        .names = refsOf<engine::ui::Text, 2 * kNames>([&](std::size_t i) -> engine::ui::Text& {
            return parts.ref<engine::ui::Text>("//Text_name" + std::to_string(i + 1));
        }),
    };
}

void DragonBattleReplay::updateModelPanelData(const LogCell& cell, const pkt::OneTeamLog& log) {
    constexpr auto kSide = static_cast<std::size_t>(kNames);
    // The left picture belongs to the upper side and the right one to the lower side, so exactly
    // one of them shows the victory.
    const bool upperWon = log.wincamp == 1;
    updateSate(cell.left, upperWon, true);
    updateSate(cell.right, !upperWon, true);
    for (std::size_t label = 0; label < cell.names.size(); ++label) {
        engine::ui::Text* text = cell.names[label];
        const bool upper = label < kSide;
        const std::vector<std::string>& names = upper ? log.upnames : log.downnames;
        // The first five labels are the upper side's and the last five the lower side's: label 7
        // shows downnames[2].
        const std::size_t index = upper ? label : label - kSide;
        // A side with fewer than five names leaves its other labels with the text of the item
        // model.
        if (index < names.size()) {
            text->setString(names[index]);
        }
        // True for the losing side: when the upper side won, labels 5 to 9 are greyed and labels 0
        // to 4 are not.
        updateStringSate(text, upper != upperWon);
    }
}

void DragonBattleReplay::updateSate(engine::ui::ImageView* picture, bool won, bool small) {
    // The small pictures differ by a 2 in the name: shengli2.png instead of shengli.png.
    const std::string suffix = small ? "2.png" : ".png";
    picture->loadTexture(std::string(won ? "dragonlegend/shengli" : "dragonlegend/shibai") + suffix);
    picture->ignoreContentAdaptWithSize(true);
}

void DragonBattleReplay::updateStringSate(engine::ui::Text* label, bool lost) {
    // Winners keep the colour that the item model gives them.
    if (lost) {
        label->setTextColor({166, 166, 166, 255});
    }
}
