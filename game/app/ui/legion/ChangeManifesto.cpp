#include "app/ui/legion/ChangeManifesto.h"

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
    if (args_.kind != ManifestoType::INNER && args_.kind != ManifestoType::OUTER) {
        args_.kind = ManifestoType::INNER;
    }
}

void ChangeManifesto::build() {
    WidgetBinder binder = bindLayout(kLayout);
    content_ = binder.need<engine::Node>("//Image_bg");
    const bool inner = args_.kind == ManifestoType::INNER;
    binder.need<engine::Node>("//Image_titleInner")->setVisible(inner);
    binder.need<engine::Node>("//Image_titleOuter")->setVisible(!inner);
    DialogParts::setText(binder.need<engine::ui::Text>("//Text_hint"),
                         GlobalFun::getConsStr(inner ? kInnerHint : kOuterHint));
    input_ = GlobalFun::replaceTextField(binder.need<engine::ui::Widget>("//TextField_input"));
    shown_ = binder.need<engine::ui::Text>("//Text_input");
    DialogParts::setText(shown_, "");
    if (input_ != nullptr) {
        input_->setText("");
        input_->setMaxLength(inner ? kInnerCharacters : kOuterCharacters);
        input_->addEventListener([this](engine::ui::EditBox* box, engine::ui::EditBoxEventType type) {
            if (type == engine::ui::EditBoxEventType::Began) {
                shown_->setVisible(false);
            } else if (type == engine::ui::EditBoxEventType::Ended) {
                DialogParts::setText(shown_, box->getText());
                shown_->setVisible(true);
            }
        });
    }
    shown_->setTouchEnabled(true);
    DialogParts::onClick(shown_, [this] {
        if (input_ != nullptr) {
            input_->openKeyboard();
        }
    });
    binder.onClick("//Button_save", [this] { save(); });
    binder.onClick("//Button_cancel", [this] { close(); });
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void ChangeManifesto::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(content_);
}

void ChangeManifesto::save() {
    const std::string text = input_ != nullptr ? input_->getText() : std::string();
    if (text.empty()) {
        return;
    }
    LegionMsg::changeManifesto(text, args_.kind);
    close();
}
