/*
 * Fills a scrolling list with a title row and a text block for each section the derived window
 * supplies, and wires up what closes the window. build sets widgets_, which onShow and list() then
 * read, so it has to run before them.
 */
#include "app/ui/common/RulesFrameUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

// Calls the virtual sections() and titleColor(), so it must not run from a constructor, where the
// derived versions are not yet reachable.
void RulesFrameUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .list = binder.ref<engine::ui::ListView>("//ListView_1"),
    };
    auto* title = binder.need<engine::Node>("//Panel_title");
    // The layout's title row serves only as a model: it stays hidden, and each clone has to be
    // made visible again.
    title->setVisible(false);
    engine::Node::Ptr titleModel = title->sharedPtr();
    for (const RulesSection& section : sections()) {
        engine::Node::Ptr row = titleModel->clone();
        row->setVisible(true);
        if (auto* label =
                binderFor(*row, std::string(kLayout) + " title").maybe<engine::ui::Text>("//Label_title")) {
            label->setString(section.title);
            if (const std::optional<engine::Color4B> colour = titleColor()) {
                label->setTextColor(*colour);
            }
        }
        widgets_->list->pushBackCustomItem(row);

        auto text = engine::ui::Text::create(section.desc, std::string(GAME_FONT), kFontSize);
        text->setName("Label_desc");
        GlobalFun::FitLabelHeight(text.get(), section.desc, kTextWidth);
        text->setAnchorPoint({0, 1});
        auto block = engine::ui::Layout::create();
        block->setName("Panel_desc");
        // Read after the fitting, since the block takes its height from the wrapped text. Anchored
        // at its top left and placed at that height, the text fills the block from the top down to
        // 0.
        const float height = text->getContentSize().height;
        block->setContentSize({kTextWidth, height});
        text->setPosition(0, height);
        block->addChild(text);
        widgets_->list->pushBackCustomItem(block);
    }
    widgets_->list->refreshView();
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_tip"), 1);
    auto* root = binder.need<engine::ui::Widget>("//Panel_Root");
    root->setTouchEnabled(true);
    UIExtends::onClicked(root, [this](engine::ui::Widget*) { close(); });
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void RulesFrameUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}
