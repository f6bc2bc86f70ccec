#pragma once

// The server-boss window `ArenaLookDownServiceUI` (2402): the ruler with its lives, the player's damage, rank
// and challenges left, the rest countdown, and the challenge. It keeps no state: it draws the boss record,
// the rest seconds and the damage of `ArenaDataPool`, and closes itself (with the ranking, formation and
// help windows) when the day ends.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

class ArenaLookDownServiceUI : public GameUI {
  public:
    static constexpr const char* kLayout = "arena_LookDownService.csb";
    static constexpr std::int64_t kHelpId = 62;

    // The health-bar image of a life count, by its last decimal digit.
    static std::string getImageByNum(std::int64_t lifeCount);
    // The tip that refuses a challenge now, or nothing when the challenge may be sent; checked in the order
    // the player reads them: the hours, a dead ruler, its rest, the ruler itself, the day's challenges.
    static std::optional<std::string> challengeRefusal();
    // The day's challenges of the player's VIP level (`lookdownservice` of `viptimes`).
    static std::int64_t dailyChallenges();
    static bool isBossDead();

    void init(const UIArgs& args) override;
    void onClickFight();
    void updateBossUI();
    void setNextTime();
    void activityClose();

  private:
    void build() override;

    struct Widgets {
        WidgetRef<engine::ui::Text> damage;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> life;
        WidgetRef<engine::ui::LoadingBar> lifeBar;
        WidgetRef<engine::ui::ImageView> nextLife;
        WidgetRef<engine::ui::Text> lives;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::Node> killMark;
        WidgetRef<engine::Node> fightAni;
        WidgetRef<engine::Node> male;
        WidgetRef<engine::Node> female;
        WidgetRef<engine::ui::ImageView> head;
        WidgetRef<engine::ui::Text> nextTime;
        WidgetRef<engine::Node> restPanel;
    };
    std::optional<Widgets> widgets_;
};
