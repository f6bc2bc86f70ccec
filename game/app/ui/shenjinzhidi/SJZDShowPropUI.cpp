/*
 * Lists the bonuses held in the tower record in a pop-up that a click dismisses. Each
 * SJZD_SHOWPROP event makes draw fill a fixed set of rows from SjzdState, so opening the window
 * without sending that event shows no bonuses.
 */
#include "app/ui/shenjinzhidi/SJZDShowPropUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/HeroRules.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/shenjinzhidi/SJZDEvents.h"
#include "app/ui/wanfa/Wanfa.h"

#include <fmt/format.h>

#include <string>

HG_REGISTER_WINDOW(showpropUI);

void showpropUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::SJZD_SHOWPROP, EventHandler([this](const EventArgs&) { draw(); }), this);
}

void showpropUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .rows = refsOf<engine::ui::Text, kRows>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::Text>("//Label_prop" + std::to_string(i + 1));
        }),
    };
    for (std::size_t i = 0; i < kRows; ++i) {
        widgets_->rows[i]->setVisible(false);
    }
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Label_continue"));
    const auto dismiss = [this] {
        // Set by the first click, so further clicks during the closing animation do not start it
        // again.
        if (!closing_) {
            closing_ = true;
            GlobalFun::closeMsgBoxAni(this, widgets_->content);
        }
    };
    binder.onClick("//Panel_bg", dismiss);
    binder.onClick("//Panel_content", dismiss);
    // Once, at creation: a raise does not pop it again.
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void showpropUI::draw() {
    const auto& record = SjzdState::get().sjzd;
    // The static empty list gives the reference below something lasting to refer to when there is
    // no record, without copying the held list.
    static const std::vector<pkt::SjzdAttr> none;
    const std::vector<pkt::SjzdAttr>& held = record ? record->attrlist : none;
    for (std::size_t i = 0; i < kRows; ++i) {
        // With two bonuses the first two rows are filled and the others hidden; bonuses beyond
        // kRows are not shown.
        widgets_->rows[i]->setVisible(i < held.size());
        if (i < held.size()) {
            widgets_->rows[i]->setString(GlobalFun::ProtyName(held[i].attrtype) +
                                         fmt::format("+{}%", held[i].var));
        }
    }
}
