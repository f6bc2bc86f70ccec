#include "app/ui/legion/LegionBattleWriteMsg.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Openers.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionBattleMsg.h"

#include "engine/ui/Controls.h"

HG_REGISTER_WINDOW(LegionBattleWriteMsg);

namespace {
constexpr std::int64_t kEmptyText = 154002;
}

void LegionBattleWriteMsg::init(const UIArgs& args) {
    GameUI::init(args);
    typed_.clear();
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void LegionBattleWriteMsg::build() {
    WidgetBinder binder = bindLayout(kLayout);
    panel_ = binder.need<engine::Node>("//Image_bg");
    shown_ = binder.need<engine::ui::Text>("//Text_content");
    input_ = GlobalFun::replaceTextField(binder.need<engine::ui::TextField>("//TextField_msg"), false,
                                         std::string(config::dirRes::common) + "empty.png");
    input_->setMaxLength(kMaxCharacters);
    input_->setReturnType(engine::ui::EditBoxReturnType::Done);
    input_->addEventListener([this](engine::ui::EditBox* box, engine::ui::EditBoxEventType type) {
        if (type == engine::ui::EditBoxEventType::Began) {
            shown_->setVisible(false);
            box->setText(typed_);
        } else if (type == engine::ui::EditBoxEventType::Ended) {
            typed_ = box->getText();
            shown_->setString(typed_);
            shown_->setVisible(true);
            box->setText("");
        }
    });
    shown_->setString("");
    binder.onClick("//Button_save", [this] { pressSave(); });
    binder.onClick("//Button_cancel", [this] { close(); });
}

void LegionBattleWriteMsg::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(panel_);
}

void LegionBattleWriteMsg::pressSave() {
    if (typed_.empty()) {
        GlobalFun::showTips(kEmptyText);
        return;
    }
    LegionBattleMsg::addMessage(typed_);
    close();
}
