/*
 * Runs a small edit dialog whose title, hint and length limit follow the notice kind it was opened
 * with. The kind stored by init decides what build shows and what save sends. Typing happens in an
 * edit box, while a separate label shows the finished text, and the two swap as editing begins and
 * ends.
 */
#include "app/ui/legion/ChangeManifesto.h"

#include "app/global/EVT.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionMsg.h"

HG_REGISTER_WINDOW(ChangeManifesto);

namespace {

constexpr std::int64_t kInnerHint = 110293;
constexpr std::int64_t kOuterHint = 110294;

}  // namespace

void ChangeManifesto::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    // An unknown kind falls back to INNER, so the code after this has two cases to handle and
    // `inner` can be a plain bool.
    if (args_.kind != ManifestoType::INNER && args_.kind != ManifestoType::OUTER) {
        args_.kind = ManifestoType::INNER;
    }
}

void ChangeManifesto::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Image_bg"),
        .input = GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>("//TextField_input")),
        .shown = binder.ref<engine::ui::Text>("//Text_input"),
    };
    const bool inner = args_.kind == ManifestoType::INNER;
    binder.need<engine::Node>("//Image_titleInner")->setVisible(inner);
    binder.need<engine::Node>("//Image_titleOuter")->setVisible(!inner);
    DialogParts::setText(binder.need<engine::ui::Text>("//Text_hint"),
                         GlobalFun::getConsStr(inner ? kInnerHint : kOuterHint));
    DialogParts::setText(widgets_->shown, "");
    widgets_->input->setText("");
    widgets_->input->setMaxLength(inner ? kInnerCharacters : kOuterCharacters);
    // The label is hidden while the player types, so the old text does not lie over the edit box,
    // and returns with the new text when editing ends.
    widgets_->input->addEventListener([this](engine::ui::EditBox* box, engine::ui::EditBoxEventType type) {
        if (type == engine::ui::EditBoxEventType::Began) {
            widgets_->shown->setVisible(false);
        } else if (type == engine::ui::EditBoxEventType::Ended) {
            DialogParts::setText(widgets_->shown, box->getText());
            widgets_->shown->setVisible(true);
        }
    });
    widgets_->shown->setTouchEnabled(true);
    // The label lies where the player taps to edit, so its click is passed on to the edit box.
    DialogParts::onClick(widgets_->shown, [this] { widgets_->input->openKeyboard(); });
    binder.onClick("//Button_save", [this] { save(); });
    binder.onClick("//Button_cancel", [this] { close(); });
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void ChangeManifesto::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void ChangeManifesto::save() {
    // Reads the edit box and not the label, which is refreshed only when editing ends. With an
    // empty text the window stays open, and otherwise it closes without waiting for the reply.
    const std::string text = widgets_->input->getText();
    if (text.empty()) {
        return;
    }
    LegionMsg::changeManifesto(text, args_.kind);
    close();
}
