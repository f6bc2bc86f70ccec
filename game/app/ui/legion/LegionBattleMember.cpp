/*
 * Lists the guild members who can be put into a tower slot and passes the chosen one to the open
 * defence editor. The arguments say whom to leave out and who already stands in a tower; the
 * members themselves come from the legion actor, whose list is sorted in place. Rows and taps both
 * address that list by a row number from 1, so its order must not change between drawing and
 * tapping.
 */
#include "app/ui/legion/LegionBattleMember.h"

#include "app/global/EVT.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/LegionPacket.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleDisHero.h"
#include "app/ui/legion/LegionWarInfoParts.h"
#include "app/ui/legion/LegionWindowIds.h"

#include <algorithm>

HG_REGISTER_WINDOW(LegionBattleMember);

namespace {
constexpr std::int64_t kLevelText = 110211;
}

void LegionBattleMember::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    // Emptied first so that a second opening carries no old placements. Should a player appear
    // twice in the arguments, the last entry wins.
    placed_.clear();
    for (const pkt::FactionPvpAlreadyExistFormation& entry : args_.placed) {
        placed_[entry.playerid] = entry.bulidingtype;
    }
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void LegionBattleMember::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_bg"),
        .list = binder.ref<engine::ui::ListView>("//ListView_member"),
    };
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    // The row template has to be taken before `redraw` fills the list, which happens in `onShow`.
    LegionWarInfoParts::takeRowTemplate(widgets_->list);
}

void LegionBattleMember::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
    redraw();
}

std::size_t LegionBattleMember::rowCount() const {
    return widgets_->list->getItemCount();
}

void LegionBattleMember::redraw() {
    LegionActor& actor = g_getLegionActor();
    // The actor's list is prepared for this slot before it is sorted and counted.
    actor.getBatMember(args_.exceptId);
    auto& members = actor.battle().members;
    // Members without a tower come first, then higher `zdl` within each group: free 500, placed
    // 900 and free 700 end up as 700, 500, 900. Equal members keep their earlier order. The
    // comparison must stay strict, since `std::stable_sort` requires that of it.
    std::stable_sort(members.begin(), members.end(),
                     [this](const LegionWarMember& a, const LegionWarMember& b) {
                         const bool aPlaced = placed_.contains(a.record.memid);
                         const bool bPlaced = placed_.contains(b.record.memid);
                         if (aPlaced != bPlaced) {
                             return !aPlaced;
                         }
                         return a.record.zdl > b.record.zdl;
                     });
    LegionWarInfoParts::fillRows(
        *this, widgets_->list, members.size(), [this, &actor](WidgetBinder& row, std::size_t i) {
            // Rows count from 0 here and from 1 in the actor, so row 0 reads member 1.
            const LegionWarMember* entry = actor.getBattleMebInfo(i + 1);
            if (entry == nullptr) {
                return;
            }
            const pkt::OneFactionMember& member = entry->record;
            LegionWarInfoParts::setText(
                row.need<engine::ui::Text>("//Text_level"),
                GlobalFun::getConsStr(kLevelText, static_cast<std::int64_t>(member.memlevel)));
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_name"), member.memname, true);
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_power"),
                                        GlobalFun::GetWan(member.zdl));
            const LegionPortrait look = LegionActor::getPlayerIcon(member.defineId, member.dressId);
            LegionWarInfoParts::drawHead(row.need<engine::ui::ImageView>("//Image_headBg"),
                                         row.need<engine::ui::ImageView>("//Image_head"),
                                         row.need<engine::ui::ImageView>("//Image_headFrame"),
                                         GlobalFun::getKnightIcon(std::to_string(member.avatar)),
                                         look.quality);
            DialogParts::setVisible(row.need<engine::Node>("//Image_level"), false);
            auto placed = placed_.find(member.memid);
            auto* mark = row.need<engine::Node>("//Image_placed");
            // The mark is set both ways for each row, and the tower name is read only if the
            // member was found among the placed ones.
            mark->setVisible(placed != placed_.end());
            LegionWarInfoParts::setText(
                row.need<engine::ui::Text>("//Image_placed//Text_tower"),
                placed != placed_.end() ? LegionWarInfoParts::towerName(placed->second) : "");
            auto* button = row.need<engine::ui::Widget>("//Button_pick");
            // Touches pass through the button so that a drag beginning on it still reaches the
            // list.
            button->setSwallowTouches(false);
            // The tap keeps the row number rather than the entry, and `pick` looks the member up
            // again when it happens.
            const std::size_t place = i + 1;
            GlobalFun::minMoveClick(button, [this, place](engine::ui::Widget*) { pick(place); });
        });
}

// A row without a member does nothing and leaves the picker open. For a valid row the picker
// closes even if no editor is found, and the choice is then dropped.
void LegionBattleMember::pick(std::size_t row) {
    const LegionWarMember* entry = g_getLegionActor().getBattleMebInfo(row);
    if (entry == nullptr) {
        return;
    }
    const pkt::OneFactionMember& member = entry->record;
    GameScene* scene = sceneForRequests();
    auto editor =
        scene != nullptr
            ? std::dynamic_pointer_cast<LegionBattleDisHero>(scene->getUI(eUI::UI_LegionBattleDisHero))
            : nullptr;
    if (editor) {
        editor->updateModel({member.memid, member.defineId, member.memname, member.color, member.avatar});
    }
    close();
}
