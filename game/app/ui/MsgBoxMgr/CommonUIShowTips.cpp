/*
 * Shows a short text that grows into view and closes by itself. build writes the text and notes
 * the panel's scale, and onShow then runs the animation that ends in close().
 */
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/actions/Actions.h"

HG_REGISTER_WINDOW(CommonUIShowTips);

void CommonUIShowTips::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
}

void CommonUIShowTips::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_1"),
        .text = binder.ref<engine::ui::Text>("//Text_1"),
    };
    // Read before onShow sets the scale to 0; reading it there could pick up 0 or a half-grown
    // size as the target.
    panelScale_ = widgets_->panel->getScale();
    widgets_->text->setString(args_.text);
}

void CommonUIShowTips::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    engine::Node* panel = widgets_->panel;
    // Ends a sequence left from an earlier showing, whose close() would otherwise cut this one
    // short.
    panel->stopAllActions();
    panel->setScale(0);
    panel->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::ScaleTo::create(kPopSeconds, panelScale_), 2.0),
        engine::DelayTime::create(kStaySeconds), engine::CallFunc::create([this] { close(); })));
}

// Declared with the layout helpers below this floor; defined beside the window it opens.
void GlobalFun::showErroTips(const std::string& text) {
    openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = text});
}
