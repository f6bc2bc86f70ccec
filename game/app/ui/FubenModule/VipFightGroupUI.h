#pragma once

// The difficulty window `VipFightGroupUI` (`UI_VIP_GROUP`), opened with one daily group: its checkpoints as
// difficulties in checkpoint order, with recommended power and rewards; a difficulty above the player's level
// shows its unlock level instead of the fight button.

#include "app/public/config/DungeonTables.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <array>
#include <cstdint>
#include <string_view>

class VipFightGroupUI : public GameUI {
  public:
    static constexpr const char* kLayout = "vip_fight_group.csb";
    static constexpr const char* kUnlockAt = "%d级解锁";
    // The art of each row position: name and background pictures in "vipdungeon/".
    static constexpr std::array<std::string_view, 7> kLevelArt = {
        "putong", "jingying", "yingxiong", "shishi", "chuanqi", "shenhua", "yuangu"};

    struct Args {
        gamedata::DailyGroup group;
    };

    void init(const UIArgs& args) override;

  private:
    void build() override;
    void enter(std::int64_t checkpointId);

    Args args_;
};

HG_WINDOW_ARGS(UI_VIP_GROUP, VipFightGroupUI::Args);
