/*
 * Places a small menu at the position passed in its Args and offers two actions on one member,
 * each of which closes it. It also closes when the leave event names that member, so it can't act
 * on someone who is gone.
 */
#include "app/ui/dragonlegend/DragonMenuUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/common/LineupLookup.h"
#include "app/ui/dragonlegend/DragonEvents.h"
#include "app/ui/dragonlegend/DragonMsg.h"

#include <fmt/format.h>

HG_REGISTER_WINDOW(DragonMenuUI);

void DragonMenuUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    registEvent(
        [this](const evt::DRAGON_MEMEBER_LEAVE& left) {
            if (left.playerId == args_.member.playerId) {
                close();
            }
        },
        this);
}

void DragonMenuUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .menu = binder.ref<engine::Node>("//Panel_menu"),
    };
    engine::Vec2 place = args_.position;
    // A menu that would reach the right edge opens to the left: at x 500 with width 180, 680 is
    // past 640, so x becomes 320.
    if (place.x + widgets_->menu->getContentSize().width >= kDesignWidth) {
        place.x -= widgets_->menu->getContentSize().width;
    }
    // The position is in screen coordinates, but setPosition expects the parent's.
    widgets_->menu->setPosition(widgets_->menu->getParent()->convertToNodeSpace(place));
    binder.onClick("//Panel_bg", [this] { close(); });
    binder.onClick("//Panel_menu/Button_kick", [this] {
        // The confirmation runs after this window has closed, so it captures the id and not the
        // window.
        const std::string id = args_.member.playerId;
        showUI(eUI::UI_CommonNewMessage,
               CommonNewMessageBox::Args{.text = fmt::format("你确定要踢出{}吗？", args_.member.name),
                                         .kind = 2,
                                         .confirm = [id] { reqKickMemeber(id); }});
        close();
    });
    binder.onClick("//Panel_menu/Button_view", [this] {
        reqLookPlayer(args_.member.playerId, args_.member.gsid);
        close();
    });
}

engine::Vec2 DragonMenuUI::menuPosition() const {
    return widgets_->menu->getPosition();
}
