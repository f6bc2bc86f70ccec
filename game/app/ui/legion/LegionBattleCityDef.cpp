/*
 * Keeps the latest lineup reply per tower and draws the chosen tab from that store. A tab choice
 * arrives in onFuncEvent, which draws at once when the tower is stored and otherwise sends a
 * request; the answer comes back as an event to onLineup, which stores it and draws if its tab is
 * still the chosen one. tower_ names the chosen tab from 1, while cache_, pages and lists count
 * from 0. The widgets must be bound before a tab is chosen, since onFuncEvent and draw use them
 * unchecked.
 */
#include "app/ui/legion/LegionBattleCityDef.h"

#include "app/global/EVT.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWarInfoParts.h"

#include <string>
#include <vector>

HG_REGISTER_WINDOW(LegionBattleCityDef);

// The window opens with one lineup already in hand, stored here so that its tab draws without a
// request. A tower type outside 1 to 4 is taken as 1, which keeps the index into cache_ in range:
// type 3 lands in entry 2, type 0 or 9 in entry 0.
void LegionBattleCityDef::init(const UIArgs& args) {
    GameUI::init(args);
    cache_ = {};
    const Args opening = readArgs<Args>(args);
    tower_ = opening.bulidingtype >= 1 && opening.bulidingtype <= kTowers ? opening.bulidingtype : 1;
    cache_[static_cast<std::size_t>(tower_ - 1)] = opening;
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
    registEvent(EventHandler([this](const evt::LEGION_REFRESH_CITY_DEF& e) { onLineup(e.reply); }), this);
}

void LegionBattleCityDef::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_bg"),
        .empty = binder.ref<engine::Node>("//Text_empty"),
        .pages = refsOf<engine::Node, kTowers>(
            [&](std::size_t k) -> engine::Node& { return LegionWarInfoParts::tabPage(binder, k); }),
        .lists = refsOf<engine::ui::ListView, kTowers>(
            [&](std::size_t k) -> engine::ui::ListView& { return LegionWarInfoParts::tabList(binder, k); }),
    };
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    tabs_ = LegionWarInfoParts::bindTabs(this, binder, kTowers);
    // Chosen last in build, because the page switch needs widgets_ filled.
    tabs_->setShowPage(tower_);
}

void LegionBattleCityDef::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void LegionBattleCityDef::selectTower(int tower) {
    if (tabs_ && tower >= 1 && tower <= kTowers) {
        tabs_->setShowPage(tower);
    }
}

// An empty lineup still counts as stored, so a tower without defenders is not asked for again.
// Choosing a tab twice before its answer arrives sends two requests.
void LegionBattleCityDef::onFuncEvent(int index) {
    if (index < 1 || index > kTowers) {
        return;
    }
    tower_ = index;
    for (int t = 1; t <= kTowers; ++t) {
        DialogParts::setVisible(widgets_->pages[static_cast<std::size_t>(t - 1)], t == index);
    }
    if (cached(index)) {
        draw(index);
    } else {
        LegionBattleMsg::getCityDef(static_cast<std::uint8_t>(index));
    }
}

// Kept under the tower the reply names, so a late reply of a tab left meanwhile fills its own tab.
void LegionBattleCityDef::onLineup(const pkt::SC_FactionPvp_GetFormation& reply) {
    // A reply with an unusable tower type is credited to the chosen tab.
    const int tower = reply.bulidingtype >= 1 && reply.bulidingtype <= kTowers ? reply.bulidingtype : tower_;
    cache_[static_cast<std::size_t>(tower - 1)] = reply;
    if (tower == tower_) {
        draw(tower);
    }
}

void LegionBattleCityDef::draw(int tower) {
    const auto& lineup = cache_[static_cast<std::size_t>(tower - 1)];
    const std::vector<pkt::FactionPvpFormationInfo> defenders =
        lineup ? lineup->formation : std::vector<pkt::FactionPvpFormationInfo>{};
    DialogParts::setVisible(widgets_->empty, defenders.empty());
    const std::string towerName = LegionWarInfoParts::towerName(tower);
    // The row callback refers to defenders and towerName of this call, so fillRows has to run it
    // before draw returns.
    LegionWarInfoParts::fillRows(
        *this, widgets_->lists[static_cast<std::size_t>(tower - 1)], defenders.size(),
        [&defenders, &towerName](WidgetBinder& row, std::size_t i) {
            const pkt::FactionPvpFormationInfo& defender = defenders[i];
            // The hero definition supplies just the colour here; the portrait comes from the
            // player's avatar number.
            const GlobalFun::ShowInfo hero = GlobalFun::getPartnerIconName(defender.playerDefineId);
            LegionWarInfoParts::drawHead(row.need<engine::ui::ImageView>("//Image_headBg"),
                                         row.need<engine::ui::ImageView>("//Image_head"),
                                         row.need<engine::ui::ImageView>("//Image_headFrame"),
                                         GlobalFun::getKnightIcon(std::to_string(defender.avatar)),
                                         hero.color);
            DialogParts::setVisible(row.need<engine::Node>("//Image_level"), false);
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_name"), defender.name, true);
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_lv"),
                                        std::to_string(defender.level));
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_power"),
                                        GlobalFun::GetWan(defender.zdl));
            LegionWarInfoParts::setText(row.need<engine::ui::Text>("//Text_tower"), towerName);
        });
}
