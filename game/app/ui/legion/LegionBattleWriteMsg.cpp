/*
 * The entered text is kept in typed_, while the edit box and the label take turns showing it.
 * Starting to edit moves it into the box, ending the edit stores it and moves it to the label, and
 * saving sends the stored copy.
 */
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
    // Text from an earlier opening must not carry over into this one.
    typed_.clear();
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void LegionBattleWriteMsg::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_bg"),
        .shown = binder.ref<engine::ui::Text>("//Text_content"),
        .input = GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>("//TextField_msg"), false,
                                             std::string(config::dirRes::common) + "empty.png"),
    };
    widgets_->input->setMaxLength(kMaxCharacters);
    widgets_->input->setReturnType(engine::ui::EditBoxReturnType::Done);
    widgets_->input->addEventListener([this](engine::ui::EditBox* box, engine::ui::EditBoxEventType type) {
        // The label lies under the box, so just one of them may show the text. The box therefore
        // starts from typed_ while the label is hidden, and is emptied again when the label
        // returns.
        if (type == engine::ui::EditBoxEventType::Began) {
            widgets_->shown->setVisible(false);
            box->setText(typed_);
        } else if (type == engine::ui::EditBoxEventType::Ended) {
            typed_ = box->getText();
            widgets_->shown->setString(typed_);
            widgets_->shown->setVisible(true);
            box->setText("");
        }
    });
    widgets_->shown->setString("");
    binder.onClick("//Button_save", [this] { pressSave(); });
    binder.onClick("//Button_cancel", [this] { close(); });
}

void LegionBattleWriteMsg::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void LegionBattleWriteMsg::pressSave() {
    // Looks at the stored text, which changes only when an edit ends. An empty message keeps the
    // window open.
    if (typed_.empty()) {
        GlobalFun::showTips(kEmptyText);
        return;
    }
    LegionBattleMsg::addMessage(typed_);
    close();
}
