#include "app/ui/chat/BarrageSendUI.h"

#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/chat/BarrageMsg.h"
#include "app/ui/chat/ChatMarkup.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

HG_REGISTER_WINDOW(BarrageSendUI);

namespace {

constexpr engine::Color3B kDisplayColour{77, 77, 77};

bool marked(const engine::ui::Widget* cell) {
    const engine::Node* cover = cell != nullptr ? cell->getChildByName("Image_fugai") : nullptr;
    return cover != nullptr && cover->isVisible();
}

}  // namespace

void BarrageSendUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    tick_ = binder.need<engine::ui::ImageView>("//Image_yes");
    tick_->setVisible(barrage::blocked());
    binder.onClick("//Button_open", [this] { pressSwitch(); });
    chosen_ = binder.need<engine::ui::ImageView>("//Image_expression");
    palette_ = binder.need<engine::ui::Widget>("//Image_Panelexpression");
    palette_->setVisible(false);
    binder.onClick("//Button_change", [this] { palette_->setVisible(!palette_->isVisible()); });

    auto* row = binder.need<engine::ui::Widget>("//Panel_itemCell");
    row->setVisible(false);
    const float rowHeight = row->getContentSize().height;
    for (int r = 0; r < kRows; ++r) {
        auto copy = std::dynamic_pointer_cast<engine::ui::Widget>(row->clone());
        if (copy == nullptr) {
            break;
        }
        copy->setVisible(true);
        copy->setPosition(row->getPosition().x, row->getPosition().y - rowHeight * static_cast<float>(r));
        palette_->addChild(copy);
        WidgetBinder cells = binderFor(*copy, "Panel_itemCell");
        for (int c = 1; c <= kColumns; ++c) {
            const int k = r * kColumns + c;
            auto* button = cells.need<engine::ui::Widget>("Button_ItemExpression_" + std::to_string(c));
            cells_[static_cast<std::size_t>(k - 1)] = button;
            if (k > barrage::kFaces) {
                button->setVisible(false);
                continue;
            }
            if (auto* face = dynamic_cast<engine::ui::ImageView*>(button->getChildByName("Image_face"))) {
                face->loadTexture(ChatMarkup::facePath(k));
            }
            GlobalFun::BindClickEventWithCtrl(button, [this, k] { pickFace(k); });
        }
    }

    input_ = GlobalFun::replaceTextField(binder.need<engine::ui::Widget>("//TextField_txt"), false);
    hint_ = binder.need<engine::ui::Text>("//Text_input_mr");
    display_ = binder.need<engine::ui::Text>("//Text_input");
    display_->setString("");
    if (input_ != nullptr) {
        input_->setFontSize(20);
        input_->setContentSize({300, 100});
        input_->setFontColor({80, 62, 50, 255});
        input_->setPlaceholderFontColor({124, 124, 124, 255});
        input_->addEventListener(
            [this](engine::ui::EditBox*, engine::ui::EditBoxEventType type) { onEditing(type); });
    }
    binder.onClick("//Button_send", [this] { pressSend(); });
    binder.onClick("//Button_close", [this] { close(); });
    registMember<&BarrageSendUI::onFace>();
    registMember<&BarrageSendUI::onChecked>();

    const int face = barrage::chosenFace();
    sendBarrageSetIcon(face);
    showFace(face);
}

const std::string& BarrageSendUI::displayedText() const {
    return display_->getString();
}

bool BarrageSendUI::switchTicked() const {
    return tick_->isVisible();
}

bool BarrageSendUI::cellMarked(int k) const {
    return marked(cell(k));
}

void BarrageSendUI::pressSwitch() {
    tick_->setVisible(!tick_->isVisible());
    barrage::setBlocked(tick_->isVisible());
}

void BarrageSendUI::pickFace(int face) {
    sendBarrageSetIcon(face);
}

void BarrageSendUI::onFace(const evt::BARRAGE_SET_ICON& event) {
    const int face = event.reply.icon;
    if (face < 1 || face > barrage::kFaces) {
        engine::log::error("barrage: the server holds face {}, which the palette lacks", face);
        return;
    }
    for (engine::ui::Widget* cell : cells_) {
        if (cell == nullptr) {
            continue;
        }
        for (const char* mark : {"Image_fugai", "Image_selected"}) {
            if (engine::Node* node = cell->getChildByName(mark)) {
                node->setVisible(cell == cells_[static_cast<std::size_t>(face - 1)]);
            }
        }
    }
    showFace(face);
    barrage::saveFace(face);
}

void BarrageSendUI::showFace(int face) {
    chosen_->loadTexture(ChatMarkup::facePath(face));
}

void BarrageSendUI::onEditing(engine::ui::EditBoxEventType type) {
    if (type == engine::ui::EditBoxEventType::Began) {
        hint_->setVisible(false);
        display_->setVisible(false);
        input_->setText(display_->getString());
    } else if (type == engine::ui::EditBoxEventType::Ended) {
        const std::string text = input_->getText();
        input_->setText("");
        if (text.empty()) {
            hint_->setVisible(true);
            display_->setVisible(false);
            display_->setString("");
            return;
        }
        display_->setString(text);
        display_->setTextColor({kDisplayColour.r, kDisplayColour.g, kDisplayColour.b, 255});
        display_->setVisible(true);
        hint_->setVisible(false);
        if (const auto& check = SceneServices::get().SensittiveWord) {
            ++checksOut_;
            check(text, id());
        }
    }
}

void BarrageSendUI::onChecked(const evt::SENSITTIVEWORD& checked) {
    // An answer asked by an earlier send window stays out of this one.
    if (checked.asker != id() || checksOut_ == 0) {
        return;
    }
    --checksOut_;
    display_->setString(checked.text);
}

void BarrageSendUI::pressSend() {
    sendChatBarrage(display_->getString());
}
