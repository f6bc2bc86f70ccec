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
        engine::ui::Text* damage = nullptr;
        engine::ui::Text* rank = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* life = nullptr;
        engine::ui::LoadingBar* lifeBar = nullptr;
        engine::ui::ImageView* nextLife = nullptr;
        engine::ui::Text* lives = nullptr;
        engine::ui::Text* count = nullptr;
        engine::Node* killMark = nullptr;
        engine::Node* fightAni = nullptr;
        engine::Node* male = nullptr;
        engine::Node* female = nullptr;
        engine::ui::ImageView* head = nullptr;
        engine::ui::Text* nextTime = nullptr;
        engine::Node* restPanel = nullptr;
    };
    Widgets widgets_;
};
