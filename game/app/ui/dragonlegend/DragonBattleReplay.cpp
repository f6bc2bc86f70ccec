#include "app/ui/dragonlegend/DragonBattleReplay.h"

#include "app/global/GlobaVar.h"
#include "app/network/NetInit.h"
#include "app/ui/GameUI/UIFactory.h"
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
    item->setVisible(false);
    binder.onClick("//Button_close", [this] { close(); });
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
    GlobalFun::ListViewFitNum(widgets_->list, 0);
    GlobalFun::ListViewFitNum(widgets_->list, logs_.size());
    for (std::size_t i = 0; i < logs_.size(); ++i) {
        engine::Node* item = widgets_->list->getItem(i);
        item->setVisible(true);
        updateModelPanelData(*item, logs_[i], i + 1);
    }
}

void DragonBattleReplay::updateModelPanelData(engine::Node& item, const pkt::OneTeamLog& log,
                                              std::size_t place) {
    WidgetBinder parts = binderFor(item, std::string(kLayout) + " item");
    const bool upperWon = log.wincamp == 1;
    updateSate(parts.need<engine::ui::ImageView>("//Image_left"), upperWon, true);
    updateSate(parts.need<engine::ui::ImageView>("//Image_right"), !upperWon, true);
    for (int label = 1; label <= 2 * kNames; ++label) {
        auto* text = parts.need<engine::ui::Text>("//Text_name" + std::to_string(label));
        const bool upper = label <= kNames;
        const std::vector<std::string>& names = upper ? log.upnames : log.downnames;
        const auto index = static_cast<std::size_t>(upper ? label - 1 : label - 1 - kNames);
        if (index < names.size()) {
            text->setString(names[index]);
        }
        updateStringSate(text, upper != upperWon);
    }
    const auto pos = static_cast<std::uint8_t>(place);
    parts.onClick("//Button_replay", [pos] { reqTeamOneLog(pos); });
}

void DragonBattleReplay::updateSate(engine::ui::ImageView* picture, bool won, bool small) {
    const std::string suffix = small ? "2.png" : ".png";
    picture->loadTexture(std::string(won ? "dragonlegend/shengli" : "dragonlegend/shibai") + suffix);
    picture->ignoreContentAdaptWithSize(true);
}

void DragonBattleReplay::updateStringSate(engine::ui::Text* label, bool lost) {
    if (lost) {
        label->setTextColor({166, 166, 166, 255});
    }
}
