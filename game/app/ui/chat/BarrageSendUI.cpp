/*
 * Runs the window for writing a barrage text and choosing a face. build lays out the palette,
 * registers the event handlers and reports the stored face to the server. A picked face is only
 * requested; it is marked and saved when the server's answer reaches onFace. Text is typed in an
 * edit box but kept in the display label between edits, where a word check's answer can replace
 * it, and pressSend reads it from there.
 */
#include "app/ui/chat/BarrageSendUI.h"

#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/chat/BarrageMsg.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

HG_REGISTER_WINDOW(BarrageSendUI);

namespace {

constexpr engine::Color3B kDisplayColour{77, 77, 77};

}  // namespace

void BarrageSendUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .tick = binder.ref<engine::ui::ImageView>("//Image_yes"),
        .chosen = binder.ref<engine::ui::ImageView>("//Image_expression"),
        .palette = binder.ref<engine::ui::Widget>("//Image_Panelexpression"),
        .input = GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>("//TextField_txt"), false),
        .hint = binder.ref<engine::ui::Text>("//Text_input_mr"),
        .display = binder.ref<engine::ui::Text>("//Text_input"),
    };
    widgets_->tick->setVisible(barrage::blocked());
    binder.onClick("//Button_open", [this] { pressSwitch(); });
    widgets_->palette->setVisible(false);
    binder.onClick("//Button_change",
                   [this] { widgets_->palette->setVisible(!widgets_->palette->isVisible()); });

    // The layout holds one row as a pattern. It stays hidden, and its copies are placed below one
    // another in the palette.
    auto* row = binder.need<engine::ui::Widget>("//Panel_itemCell");
    row->setVisible(false);
    const float rowHeight = row->getContentSize().height;
    for (int r = 0; r < kRows; ++r) {
        auto copy = std::dynamic_pointer_cast<engine::ui::Widget>(row->clone());
        // If the copy is no widget, the remaining cells stay empty, which is why readers of cells_
        // test for a value.
        if (copy == nullptr) {
            break;
        }
        copy->setVisible(true);
        copy->setPosition(row->getPosition().x, row->getPosition().y - rowHeight * static_cast<float>(r));
        widgets_->palette->addChild(copy);
        WidgetBinder cells = binderFor(*copy, "Panel_itemCell");
        for (int c = 1; c <= kColumns; ++c) {
            // Faces are numbered from 1, row by row: r = 1, c = 2 gives face 7. The last cell, r =
            // 6, c = 5, gives 35, one more than there are faces, and is hidden below.
            const int k = r * kColumns + c;
            auto* button = cells.need<engine::ui::Widget>("Button_ItemExpression_" + std::to_string(c));
            WidgetBinder marks = binderFor(*button, "Panel_itemCell face");
            // Stored before the check for surplus cells, so the hidden 35th cell has an entry too.
            cells_[static_cast<std::size_t>(k - 1)] = FaceCell{
                .button = *button,
                .cover = marks.maybeRef<engine::Node>("Image_fugai"),
                .selected = marks.maybeRef<engine::Node>("Image_selected"),
            };
            if (k > barrage::kFaces) {
                button->setVisible(false);
                continue;
            }
            if (auto* face = marks.maybe<engine::ui::ImageView>("Image_face")) {
                face->loadTexture(ChatMarkup::facePath(k));
            }
            GlobalFun::BindClickEventWithCtrl(button, [this, k] { pickFace(k); });
        }
    }

    widgets_->display->setString("");
    engine::ui::EditBox& input = *widgets_->input;
    input.setFontSize(20);
    input.setContentSize({300, 100});
    input.setFontColor({80, 62, 50, 255});
    input.setPlaceholderFontColor({124, 124, 124, 255});
    input.addEventListener(
        [this](engine::ui::EditBox*, engine::ui::EditBoxEventType type) { onEditing(type); });
    binder.onClick("//Button_send", [this] { pressSend(); });
    binder.onClick("//Button_close", [this] { close(); });
    // The face answer and the word check's answer both arrive as events, handled by these two
    // members.
    registMember<&BarrageSendUI::onFace>();
    registMember<&BarrageSendUI::onChecked>();

    // The stored face is shown at once, without waiting for the server's answer to the request.
    const int face = barrage::chosenFace();
    sendBarrageSetIcon(face);
    showFace(face);
}

const std::string& BarrageSendUI::displayedText() const {
    return widgets_->display->getString();
}

bool BarrageSendUI::switchTicked() const {
    return widgets_->tick->isVisible();
}

bool BarrageSendUI::cellMarked(int k) const {
    // k must be 1 to 35. A cell that was not built or has no cover counts as unmarked.
    const std::optional<FaceCell>& face = cells_[static_cast<std::size_t>(k - 1)];
    return face && face->cover && (*face->cover)->isVisible();
}

void BarrageSendUI::pressSwitch() {
    widgets_->tick->setVisible(!widgets_->tick->isVisible());
    barrage::setBlocked(widgets_->tick->isVisible());
}

void BarrageSendUI::pickFace(int face) {
    sendBarrageSetIcon(face);
}

void BarrageSendUI::onFace(const evt::BARRAGE_SET_ICON& event) {
    const int face = event.reply.icon;
    // The number comes from the server and is used as an index, so it is checked first; a face
    // outside 1 to 34 leaves marks, picture and stored key unchanged.
    if (face < 1 || face > barrage::kFaces) {
        engine::log::error("barrage: the server holds face {}, which the palette lacks", face);
        return;
    }
    const std::optional<FaceCell>& chosen = cells_[static_cast<std::size_t>(face - 1)];
    for (const std::optional<FaceCell>& cell : cells_) {
        if (!cell) {
            continue;
        }
        // All cells are visited, so the marks of the previous face are cleared in the same pass
        // that sets the new ones.
        const bool isChosen = chosen && chosen->button == cell->button;
        for (const std::optional<WidgetRef<engine::Node>>& mark : {cell->cover, cell->selected}) {
            if (mark) {
                (*mark)->setVisible(isChosen);
            }
        }
    }
    showFace(face);
    // Saved only now, so the local key follows the face the server confirmed.
    barrage::saveFace(face);
}

void BarrageSendUI::showFace(int face) {
    widgets_->chosen->loadTexture(ChatMarkup::facePath(face));
}

void BarrageSendUI::onEditing(engine::ui::EditBoxEventType type) {
    // Editing resumes with the text already in the label, which is hidden together with the hint
    // while the edit box shows it.
    if (type == engine::ui::EditBoxEventType::Began) {
        widgets_->hint->setVisible(false);
        widgets_->display->setVisible(false);
        widgets_->input->setText(widgets_->display->getString());
    } else if (type == engine::ui::EditBoxEventType::Ended) {
        const std::string text = widgets_->input->getText();
        // The box is emptied once its text is taken, since the label shows the text from here on.
        widgets_->input->setText("");
        // Clearing the text brings the hint back and starts no word check.
        if (text.empty()) {
            widgets_->hint->setVisible(true);
            widgets_->display->setVisible(false);
            widgets_->display->setString("");
            return;
        }
        widgets_->display->setString(text);
        widgets_->display->setTextColor({kDisplayColour.r, kDisplayColour.g, kDisplayColour.b, 255});
        widgets_->display->setVisible(true);
        widgets_->hint->setVisible(false);
        // The check is a hook that may be unset; then nothing is counted and the label keeps the
        // typed text. The window's id goes along so that the answer can be matched to it.
        if (const auto& check = SceneServices::get().SensittiveWord) {
            // Counted before the call, so that an answer given during the call itself is still
            // accepted by onChecked.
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
    widgets_->display->setString(checked.text);
}

void BarrageSendUI::pressSend() {
    // Reads the label, not the edit box, which is empty after editing ends. A third identical text
    // is refused inside sendChatBarrage, which shows the tip itself.
    sendChatBarrage(widgets_->display->getString());
}
