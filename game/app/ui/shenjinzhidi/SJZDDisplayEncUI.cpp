/*
 * Shows, for the floor group the player is climbing, the star total so far and what each of three
 * star tiers would give. Opening the window only builds hidden cells and plays the opening
 * animation; the content arrives with `SJZD_SHOWENC`, whose handler calls draw. That event carries
 * nothing, so `SjzdState` has to hold the new record before it is sent. draw fills the tier cells,
 * and a touch on a cell reads the reward back from the same cell.
 */
#include "app/ui/shenjinzhidi/SJZDDisplayEncUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/shenjinzhidi/SJZDData.h"
#include "app/ui/shenjinzhidi/SJZDEvents.h"
#include "app/ui/shenjinzhidi/SJZDMainUI.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(displayencUI);

void displayencUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::SJZD_SHOWENC, EventHandler([this](const EventArgs&) { draw(); }), this);
}

void displayencUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .range = binder.ref<engine::ui::Text>("//Label_range"),
        .stars = binder.ref<engine::ui::Text>("//Label_stars"),
        .tiers = partsOf<Tier, 3>([&](std::size_t t) {
            const std::string n = std::to_string(t + 1);
            return Tier{
                .stars = binder.ref<engine::ui::Text>("//Label_tierStar" + n),
                .places = partsOf<SjzdRewardCell, kPlaces>([&](std::size_t p) {
                    // The callback keeps the two indices and not the cell, because the cells are
                    // still being built here and reach `widgets_` only when the whole aggregate is
                    // assigned.
                    auto& panel = binder.onClickRef<engine::ui::Widget>(
                        "//Panel_reward" + n + "_" + std::to_string(p + 1),
                        [this, t, p] { showReward(t, p); });
                    return SjzdRewardCell::bind(panel, binderFor(panel, std::string(kLayout) + " reward"));
                }),
            };
        }),
    };
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    binder.onClick("//Panel_bg", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    for (Tier& tier : widgets_->tiers) {
        for (SjzdRewardCell& place : tier.places) {
            place.panel->setVisible(false);
        }
    }
}

void displayencUI::showReward(std::size_t tier, std::size_t place) {
    const auto& touched = widgets_->tiers[tier].places[place].reward;
    if (touched) {
        const auto shown = GlobalFun::rewardType2ItemShowType(touched->id, touched->enctype);
        GlobalFun::showInfo(shown.first, shown.second);
    }
}

void displayencUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void displayencUI::draw() {
    const auto& record = SjzdState::get().sjzd;
    // With 48 rows, a `currlevel` of 49 is clamped to 48, and a missing record counts as floor 1.
    // Raising the upper bound to at least 1 keeps the clamp's range valid when the table is empty.
    const std::uint32_t rows = SJZDMainUI::floorCount();
    // Past the last floor the last group stays in view.
    const std::uint32_t floor =
        std::clamp<std::uint32_t>(record ? record->currlevel : 1, 1, std::max<std::uint32_t>(rows, 1));
    const gamedata::SjzdEncRow* row = gamedata::GetSjzdEncList(floor);
    if (row == nullptr) {
        engine::log::error("displayencUI: no sjzdenc row for floor {}; the tiers show no rewards", floor);
    }
    for (std::size_t t = 0; t < widgets_->tiers.size(); ++t) {
        Tier& tier = widgets_->tiers[t];
        tier.stars->setString(std::to_string(3 * (t + 1)));
        // The outer index of `enclist` is the tier and the inner one the place. A missing row or a
        // short list leaves the pointer null, and the cells are then given nullopt.
        const std::vector<gamedata::RewardRecord>* rewards =
            row != nullptr && t < row->enclist.size() ? &row->enclist[t] : nullptr;
        for (std::size_t p = 0; p < kPlaces; ++p) {
            tier.places[p].show(rewards != nullptr && p < rewards->size()
                                    ? std::optional<gamedata::RewardRecord>((*rewards)[p])
                                    : std::nullopt,
                                SjzdRewardCell::Style::Display);
        }
    }
    // Floor 5 belongs to the group starting at 4, so the label reads 4 and 6; the + 2 relies on
    // groups of three.
    const std::uint32_t first = sjzd::groupFirstFloor(floor);
    widgets_->range->setString(gamedata::getConsStr(
        kTextRange, {static_cast<std::int64_t>(first), static_cast<std::int64_t>(first + 2)}));
    widgets_->stars->setString(std::to_string(record ? record->curlevelStar : 0));
}
