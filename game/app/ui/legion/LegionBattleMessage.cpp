/*
 * Draws the guild's stored message board as a list and lets the leader or a deputy pin or unpin a
 * row through a small panel. Once build has bound the widgets and drawn the first rows, the add
 * and operate events call redraw, which closes the panel and fills the list again from
 * LegionActor. A tap goes to tapRow, which remembers the row in openRow_; the pin buttons send a
 * request through LegionBattleMsg and close the panel. Nothing here edits the board, so a changed
 * pin shows once the operate event arrives.
 */
#include "app/ui/legion/LegionBattleMessage.h"

#include "app/global/EVT.h"
#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWarInfoParts.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(LegionBattleMessage);

namespace {

constexpr float kPanelSeconds = 0.3f;
// Background height when the unpin button stands alone; the taller height below makes room for the
// pin and close buttons together.
constexpr float kUnpinHeight = 90;
constexpr float kPinHeight = 130;
constexpr float kTwoLineWidth = 450;
constexpr float kTwoLineHeight = 50;
constexpr float kOneLineHeight = 25;

using legion::actor;

}  // namespace

// Jumps from lead byte to lead byte by the length each lead announces, without checking the bytes
// it skips. A lead of 228 moves on by 3 and counts once, so 20 such characters in 60 bytes give
// 20. A stray byte from 128 to 191 counts as one character, and empty text gives 0.
std::size_t LegionBattleMessage::characterCount(const std::string& text) {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        // The bounds are tested from the highest down because a high lead also passes the lower
        // ones: 240 has to give 4, not 3 or 2.
        if (lead >= 252) {
            length = 6;
        } else if (lead >= 248) {
            length = 5;
        } else if (lead >= 240) {
            length = 4;
        } else if (lead >= 224) {
            length = 3;
        } else if (lead >= 192) {
            length = 2;
        }
        i += length;
        ++count;
    }
    return count;
}

void LegionBattleMessage::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
    registEvent(EventHandler([this](const evt::LEGION_ADD_MESSAGE&) { redraw(); }), this);
    registEvent(EventHandler([this](const evt::LEGION_OPERATE_MESSAGE&) { redraw(); }), this);
}

void LegionBattleMessage::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_bg"),
        .list = binder.ref<engine::ui::ListView>("//ListView_msg"),
        .opPanel = binder.ref<engine::Node>("//Panel_op"),
        .opBg = binder.ref<engine::ui::Widget>("//Panel_op//Image_opBg"),
        .pinButton = binder.onClickRef("//Panel_op//Button_top", [this] { pressPin(); }),
        .unpinButton = binder.onClickRef("//Panel_op//Button_untop", [this] { pressUnpin(); }),
        .panelClose = binder.onClickRef("//Panel_op//Button_opClose", [this] { pressPanelClose(); }),
    };
    LegionWarInfoParts::takeRowTemplate(widgets_->list);
    binder.onClick("//Button_write", [this] { showUI(eUI::UI_LegionBattleWriteMsg); });
    binder.onClick("//Button_back", [this] { close(); });
    // Hidden before the first redraw, so hidePanel finds nothing to close and returns before it
    // starts a fade.
    widgets_->opPanel->setVisible(false);
    widgets_->opPanel->setOpacity(0);
    redraw();
}

void LegionBattleMessage::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void LegionBattleMessage::redraw() {
    // openRow_ is a position in the board as it was last drawn, so the panel closes before the
    // rows can change places under it.
    hidePanel();
    const auto& board = actor().getMessageData();
    LegionWarInfoParts::fillRows(
        *this, widgets_->list, board.size(), [this, &board](WidgetBinder& row, std::size_t i) {
            const pkt::OneMsgBoard& message = board[i];
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_name"), message.playername, true,
                                        1);
            auto* top = row.need<engine::ui::Text>("//Text_top");
            top->setVisible(message.btop);
            if (message.btop) {
                GlobalFun::addOutLine(top, engine::Color4B{0, 0, 0, 255}, 1);
            }
            auto* text = row.need<engine::ui::Text>("//Text_msg");
            // A text of 20 characters gets the 450 by 50 box; one of 19 keeps its label's present
            // width and a height of 25.
            const float width = characterCount(message.msgcontent) >= kTwoLineCharacters
                                    ? kTwoLineWidth
                                    : text->getContentSize().width;
            text->setTextAreaSize({width, characterCount(message.msgcontent) >= kTwoLineCharacters
                                              ? kTwoLineHeight
                                              : kOneLineHeight});
            text->setString(message.msgcontent);
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_time"),
                                        LegionActor::getMsgTimeStr(message.time));
            auto* cell = row.need<engine::ui::Widget>("//Panel_row");
            cell->setTouchEnabled(true);
            cell->setSwallowTouches(false);
            // Rows are numbered from 1 for tapRow, and the number is copied into the click handler
            // because i ends with this call.
            const std::size_t place = i + 1;
            GlobalFun::minMoveClick(cell, [this, place](engine::ui::Widget*) { tapRow(place); });
        });
}

// Ignores members without the right to pin, a second tap on the row already open, and numbers
// outside 1 to the board's size. With no panel open openRow_ is empty and equals no row, so the
// first tap passes.
void LegionBattleMessage::tapRow(std::size_t row) {
    if (!actor().isOwnerOrDeputy() || openRow_ == row || row < 1 || row > actor().getMessageData().size()) {
        return;
    }
    // Row 1 offers unpinning only while some message is pinned; with no pinned message it gets the
    // pin and close buttons like the other rows.
    const bool unpinOnly = row == 1 && actor().getTopMsgId().has_value();
    DialogParts::setVisible(widgets_->unpinButton, unpinOnly);
    DialogParts::setVisible(widgets_->pinButton, !unpinOnly);
    DialogParts::setVisible(widgets_->panelClose, !unpinOnly);
    widgets_->opBg->setContentSize(
        {widgets_->opBg->getContentSize().width, unpinOnly ? kUnpinHeight : kPinHeight});
    // The cell's lower right corner goes through world space into the space of the panel's parent,
    // since cell and panel have different parents. Without a cell or parent the panel opens where
    // it last stood.
    if (engine::Node* cell = widgets_->list->getItem(row - 1)) {
        const engine::Vec2 at = cell->convertToWorldSpace({cell->getContentSize().width, 0});
        if (engine::Node* parent = widgets_->opPanel->getParent()) {
            widgets_->opPanel->setPosition(parent->convertToNodeSpace(at));
        }
    }
    // A fade-out left over from hidePanel would pull the opacity down against the fade-in, so it
    // is stopped before the panel starts again from scale 0 and opacity 0.
    widgets_->opPanel->stopAllActions();
    widgets_->opPanel->setVisible(true);
    widgets_->opPanel->setScale(0);
    widgets_->opPanel->setOpacity(0);
    widgets_->opPanel->runAction(engine::Spawn::create(engine::ScaleTo::create(kPanelSeconds, 1.0f),
                                                       engine::FadeIn::create(kPanelSeconds)));
    openRow_ = row;
}

void LegionBattleMessage::pressPin() {
    if (openRow_) {
        LegionBattleMsg::setMessageTop(actor().getMsgId(*openRow_), 1);
    }
    hidePanel();
}

void LegionBattleMessage::pressUnpin() {
    // Takes the pinned message's own id instead of the open row, and sends nothing if no message
    // is pinned any more.
    if (const auto& top = actor().getTopMsgId()) {
        LegionBattleMsg::setMessageTop(*top, 0);
    }
    hidePanel();
}

void LegionBattleMessage::pressPanelClose() {
    hidePanel();
}

void LegionBattleMessage::hidePanel() {
    // Cleared even when the panel is already hidden, so the same row can be tapped open again.
    openRow_.reset();
    if (!widgets_->opPanel->isVisible()) {
        return;
    }
    widgets_->opPanel->stopAllActions();
    widgets_->opPanel->setVisible(false);
    widgets_->opPanel->runAction(engine::FadeOut::create(kPanelSeconds));
}
