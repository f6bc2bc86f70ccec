/*
 * Edits a local copy of one tower's lineup. init turns the opening reply into slots_, a
 * fixed-length list of player ids in which "0" marks an empty place; build draws it, tapSlot
 * remembers the place and opens the picker, updateModel writes the picked member there, and
 * pressSave sends the whole list. views_ runs parallel to slots_, with places counted from 1 in
 * calls and from 0 in both vectors. slots_ must be changed before drawSlot, which reads it to tell
 * filled from empty.
 */
#include "app/ui/legion/LegionBattleDisHero.h"

#include "app/global/EVT.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleMember.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionMsg.h"
#include "app/ui/legion/LegionWarInfoParts.h"
#include "app/ui/legion/LegionWindowIds.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(LegionBattleDisHero);

namespace {

constexpr std::int64_t kMatchHour = 151040;
constexpr std::int64_t kTowerLine = 151045;
// A bar target of 50 or more rises over one second, a smaller one over half a second.
constexpr float kBigRise = 50;
constexpr float kLongMove = 1.0f;
constexpr float kShortMove = 0.5f;

std::string disHeroCountText(std::size_t placed, bool bracketed) {
    const std::string inner = std::to_string(placed) + "/" + std::to_string(LegionActor::getTowerHeroMax());
    return bracketed ? "(" + inner + ")" : inner;
}

}  // namespace

// The list length comes from the tower maximum, not the reply: extra entries are ignored and
// absent ones stay "0". chosen_ at 0 means no place has been tapped, which makes updateModel do
// nothing.
void LegionBattleDisHero::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    slots_.assign(static_cast<std::size_t>(LegionActor::getTowerHeroMax()), "0");
    for (std::size_t i = 0; i < slots_.size() && i < args_.formation.size(); ++i) {
        slots_[i] = args_.formation[i].playerid.empty() ? "0" : args_.formation[i].playerid;
    }
    chosen_ = 0;
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void LegionBattleDisHero::build() {
    LegionActor& actor = g_getLegionActor();
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_bg"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_def"),
        .count = binder.ref<engine::ui::Text>("//Text_count"),
    };
    const int type = args_.bulidingtype;
    const std::string towerName = LegionWarInfoParts::towerName(type);
    LegionWarInfoParts::setText(binder.need<engine::ui::Text>("//Text_title"), towerName);
    const pkt::FactionPvpCityDefenseInfo* tower = actor.getTowerInfo(type);
    const std::int64_t left = tower != nullptr ? tower->def : 0;
    // A window opened without a lineup has no tower to ask the table for.
    const bool known = type >= 1 && type <= LegionWarInfoParts::kTowerTypes;
    // A full value of 0 for an unknown type also keeps the percentage below from dividing by zero.
    const std::int64_t full = known ? LegionActor::getTowerBlood(type) : 0;
    LegionWarInfoParts::setText(binder.need<engine::ui::Text>("//Text_tower"),
                                GlobalFun::getConsStr(kTowerLine, towerName, left, full));
    widgets_->bar->setPercent(0);
    barTarget_ = full > 0 ? static_cast<float>(left) / static_cast<float>(full) * 100 : 0;
    // Percent per second: a target of 80 gives 80 / 1.0 = 80, a target of 30 gives 30 / 0.5 = 60.
    // A target of 0 gives step 0, and heartbeat then has nothing to do.
    barStep_ = barTarget_ / (barTarget_ >= kBigRise ? kLongMove : kShortMove);
    views_.clear();
    for (std::size_t i = 1; i <= slots_.size(); ++i) {
        const std::string cell = "//Panel_slot" + std::to_string(i);
        views_.push_back({
            .name = binder.ref<engine::ui::Text>(cell + "//Text_name"),
            .head = binder.ref<engine::ui::ImageView>(cell + "//Image_head"),
            .background = binder.ref<engine::ui::ImageView>(cell + "//Image_headBg"),
            .frame = binder.ref<engine::ui::ImageView>(cell + "//Image_headFrame"),
            .add = binder.ref<engine::Node>(cell + "//Image_add"),
        });
        DialogParts::setVisible(binder.need<engine::Node>(cell + "//Image_level"), false);
        const pkt::FactionPvpFormationInfo* entry =
            i <= args_.formation.size() ? &args_.formation[i - 1] : nullptr;
        if (entry != nullptr && slots_[i - 1] != "0") {
            drawSlot(i, entry->name, entry->avatar, entry->color);
        } else {
            drawSlot(i, "", 0, 1);
        }
        binder.onClick(cell, [this, i] { tapSlot(i); });
    }
    LegionWarInfoParts::setText(widgets_->count, disHeroCountText(placedCount(), false));
    // One page of four: both arrows stay hidden.
    DialogParts::setVisible(binder.need<engine::Node>("//Button_left"), false);
    DialogParts::setVisible(binder.need<engine::Node>("//Button_right"), false);
    auto* save = binder.onClick("//Button_save", [this] { pressSave(); });
    DialogParts::setVisible(save, !actor.isMatchLegionTime() && actor.isOwnerOrDeputy());
    binder.onClick("//Button_return", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    LegionMsg::getMemberList();
    registHearbeat();
}

void LegionBattleDisHero::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

// Scales the step by the time passed, so the speed does not depend on the frame rate. The last
// step lands exactly on the target: at 76 of 80 with a step of 8 the gap is 4, so the bar is set
// to 80.
void LegionBattleDisHero::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    if (widgets_->bar->getPercent() >= barTarget_) {
        return;
    }
    const float step = barStep_ * static_cast<float>(seconds);
    const float gap = barTarget_ - widgets_->bar->getPercent();
    widgets_->bar->setPercent(gap <= step ? barTarget_ : widgets_->bar->getPercent() + step);
}

std::size_t LegionBattleDisHero::placedCount() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const std::string& id) { return id != "0"; }));
}

void LegionBattleDisHero::drawSlot(std::size_t slot, const std::string& name, std::uint32_t avatar,
                                   std::int64_t color) {
    if (slot < 1 || slot > views_.size()) {
        return;
    }
    SlotView& view = views_[slot - 1];
    const bool placed = slots_[slot - 1] != "0";
    LegionWarInfoParts::setText(view.name, name, placed);
    LegionWarInfoParts::drawHead(view.background, view.head, view.frame,
                                 GlobalFun::getKnightIcon(std::to_string(avatar)), color);
    view.head->setVisible(placed);
    view.add->setVisible(!placed);
    // Stops a blink left from an earlier draw and restores full opacity, so redrawing an empty
    // place does not stack animations or start half faded.
    view.add->stopAllActions();
    view.add->setOpacity(255);
    if (!placed) {
        GlobalFun::BlinkAni(view.add, 1);
    }
}

void LegionBattleDisHero::tapSlot(std::size_t slot) {
    LegionActor& actor = g_getLegionActor();
    if (actor.isMatchLegionTime()) {
        GlobalFun::showTips(kMatchHour);
        return;
    }
    if (slot < 1 || slot > slots_.size()) {
        return;
    }
    // Set before the picker opens, because updateModel puts the answer into this place.
    chosen_ = slot;
    if (actor.isSetFormation() || actor.isReSetFormation()) {
        showUI(eUI::UI_LegionBattleMember,
               LegionBattleMember::Args{slots_[slot - 1], args_.alreadyexitformation});
    }
}

void LegionBattleDisHero::updateModel(const Pick& member) {
    if (chosen_ < 1 || chosen_ > slots_.size() || member.playerId.empty() || member.playerId == "0") {
        return;
    }
    // Clears the member's earlier place first, so nobody stands twice; done after the write it
    // would wipe the new entry as well. With A, B, 0, 0 and place 3 chosen, picking A gives 0, B,
    // A, 0. Another member who held the chosen place drops out.
    for (std::size_t i = 1; i <= slots_.size(); ++i) {
        if (slots_[i - 1] == member.playerId) {
            slots_[i - 1] = "0";
            drawSlot(i, "", 0, 1);
        }
    }
    slots_[chosen_ - 1] = member.playerId;
    drawSlot(chosen_, member.name, member.avatar, member.color);
    LegionWarInfoParts::setText(widgets_->count, disHeroCountText(placedCount(), true));
}

void LegionBattleDisHero::pressSave() {
    // Sends empty places as "0" too, so positions are kept, and closes without waiting for an
    // answer.
    LegionBattleMsg::switchFormation(args_.bulidingtype, slots_);
    GlobalFun::closeMsgBoxAni(this, widgets_->panel);
}
