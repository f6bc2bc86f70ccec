/*
 * Lets the captain tick fighters from both members' formations and sends the result as one list.
 * build() lays out the cells from a snapshot of the base info, and choice_ holds the state and
 * decides what a tap may change. The tick boxes merely mirror it: tapCell() passes the tap to
 * choice_ and drawTicks() copies the outcome back.
 */
#include "app/ui/GroupDup/GroupDupSelectFormationUI.h"

#include "app/public/TeamDupPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GroupDup/GroupDupCells.h"
#include "app/ui/GroupDup/GroupDupDataPool.h"
#include "app/ui/GroupDup/GroupDupMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <string>

HG_REGISTER_WINDOW(GroupDupSelectFormationUI);

void GroupDupSelectFormationUI::build() {
    const GroupDupDataPool& pool = GroupDupDataPool::get();
    // Must be set before the loop below, which reads its cells. Later changes to the pool do not
    // reach this window.
    choice_.emplace(pool.baseInfo.value_or(pkt::SC_TeamDupMain{}));
    const pkt::SC_TeamDupMain info = pool.baseInfo.value_or(pkt::SC_TeamDupMain{});
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_wind"),
        .ticks = {},
    };
    binder.onClick("//Panel_bg", [this] { close(); });
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_ok", [this] {
        sendChooseInfo();
        close();
    });
    // Codes run from 1 through the upper panel and on into the lower one. With N for
    // kFormationSize, code N + 2 is place 2 of the lower panel, so Panel_down/Panel_hero2 of the
    // second member, while codes N and 2N are the two weapon cells.
    for (std::uint32_t code = 1; code <= kSlots; ++code) {
        const bool upper = code <= groupdup::kFormationSize;
        const std::uint32_t place = upper ? code : code - groupdup::kFormationSize;
        const bool weapon = place == groupdup::kFormationSize;
        const std::string path = std::string(upper ? "//Panel_up" : "//Panel_down") +
                                 (weapon ? "/Panel_anqi" : "/Panel_hero" + std::to_string(place));
        auto* cellNode = binder.need<engine::ui::Widget>(path);
        WidgetBinder cell = binderFor(*cellNode, std::string(kLayout) + " cell");
        const std::size_t member = upper ? 0 : 1;
        const groupdup::FormationChoice::Cell& state = choice_->cell(code);
        // A team without this member gives icon 0 and no name, so the lower half can be drawn
        // while the captain is alone.
        const std::uint32_t icon = info.team.size() > member ? info.team[member].icon : 0;
        const std::string name = info.team.size() > member ? info.team[member].name : std::string();
        if (weapon) {
            groupdup::drawWeaponCell(cell, state.soul);
        } else {
            groupdup::drawHeroCell(cell, state.soul, icon, name);
        }
        engine::ui::CheckBox& tick = cell.ref<engine::ui::CheckBox>("//CheckBox_tick");
        // The box must not toggle itself, or it could disagree with choice_; taps are taken by the
        // frame instead.
        tick.setTouchEnabled(false);
        widgets_->ticks.emplace_back(tick);
        cell.onClick("//Image_frame", [this, code] { tapCell(code); });
    }
    drawTicks();
}

void GroupDupSelectFormationUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void GroupDupSelectFormationUI::drawTicks() {
    for (std::uint32_t code = 1; code <= kSlots; ++code) {
        const groupdup::FormationChoice::Cell& cell = choice_->cell(code);
        // Cells without a fighter have no tick box to show.
        widgets_->ticks[code - 1]->setVisible(cell.filled);
        widgets_->ticks[code - 1]->setSelected(cell.ticked);
    }
}

void GroupDupSelectFormationUI::tapCell(std::uint32_t code) {
    if (choice_->tap(code) == groupdup::FormationChoice::Tap::MainLocked) {
        GlobalFun::showErroTips(kMainFixed);
    }
    // All boxes are redrawn, also after a refused tap, so the screen matches choice_ in either
    // case.
    drawTicks();
}

void GroupDupSelectFormationUI::sendChooseInfo() {
    // The room id is read from the pool on sending, whereas the choice dates from build().
    reqGroupDupSelectHero(GroupDupDataPool::get().guidOfRoom.value_or(""), choice_->herolist());
}
