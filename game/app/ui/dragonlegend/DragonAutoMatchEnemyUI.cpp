/*
 * Shows the team's members while an opponent is sought and counts the seconds waited. build fills
 * the panels once from DragonDataPool, and afterwards only the time changes, on each heartbeat.
 * Cancelling just sends a request; the window goes away when an event reports that the wait has
 * stopped or the fight has started.
 */
#include "app/ui/dragonlegend/DragonAutoMatchEnemyUI.h"

#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/dragonlegend/DragonAutoMatchUI.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/dragonlegend/DragonMsg.h"

#include <string>

HG_REGISTER_WINDOW(DragonAutoMatchEnemyUI);

void DragonAutoMatchEnemyUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(
        [this](const evt::DRAGON_STOP_WAIT_MATCH& stopped) {
            // Other values of begin leave the window open and the clock running.
            if (stopped.begin == 0) {
                close();
            }
        },
        this);
    registEvent([this](const evt::DRAGON_START_FIGHT&) { close(); }, this);
}

void DragonAutoMatchEnemyUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .time = binder.ref<engine::ui::Text>("//Text_time"),
    };
    widgets_->time->setString(dragonWaitText(0));
    const DragonDataPool& pool = DragonDataPool::get();
    const auto& members = pool.getMemberList();
    const std::string& me = PlayerData::get().getPalyerId();
    for (int panel = 1; panel <= kPanels; ++panel) {
        const std::string path = "//Panel_member" + std::to_string(panel);
        // Panels count from 1 and members from 0: with three members, panels 1 to 3 take members 0
        // to 2 and panels 4 and 5 are hidden.
        const bool filled = static_cast<std::size_t>(panel) <= members.size();
        binder.need<engine::Node>(path)->setVisible(filled);
        if (!filled) {
            continue;
        }
        const pkt::TeamMemberInfo& member = members[static_cast<std::size_t>(panel - 1)];
        binder.need<engine::ui::Text>(path + "/Text_name")->setString(member.name);
        // The player's own count comes from the pool's current figure, not from the copy in the
        // member list.
        const std::int64_t left = member.playerId == me ? pool.getAtkLeftTimes() : member.left;
        binder.need<engine::ui::Text>(path + "/Text_left")->setString(std::to_string(left));
    }
    binder.onClick("//Button_cancel", [] { reqBeginDragonBattle(0); })->setVisible(pool.getLeaderId() == me);
    registHearbeat();
}

void DragonAutoMatchEnemyUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    waited_ += seconds;
    widgets_->time->setString(dragonWaitText(waited_));
}
