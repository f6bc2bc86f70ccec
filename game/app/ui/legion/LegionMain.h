#pragma once

// The guild hub `LegionMain` (`UI_LegionMainUI`): the guild's name, level, experience, notice and the
// player's contribution, and one entry to each guild feature with its red dot; the guild war entry shows at
// most one badge. Everything it shows is read from the guild state.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

class LegionMain : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_LegionMainLayer.csb";
    // Guild war (`level_limit` row 99) and the guild level from which the skills open.
    static constexpr std::int64_t kWarFunction = 99;
    static constexpr std::uint32_t kSkillGuildLevel = 4;

    void onShow(const UIArgs& args) override;
    void updateBaseInfo();
    void updateLegionBat();
    void pressSkills();
    void pressBattle();
    void toggleNotice();

  private:
    void build() override;
    void teardown() override;

    struct Widgets {
        engine::Node* topBar = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* level = nullptr;
        engine::ui::LoadingBar* progress = nullptr;
        engine::ui::Text* progressText = nullptr;
        engine::ui::Text* contribution = nullptr;
        engine::Node* noticeBoard = nullptr;
        engine::ui::Text* notice = nullptr;
        engine::Node* hallDot = nullptr;
        engine::Node* shopDot = nullptr;
        engine::Node* shopReward = nullptr;
        engine::Node* shopNew = nullptr;
        engine::Node* drawDot = nullptr;
        engine::Node* sacrificeDot = nullptr;
        engine::Node* dungeonDot = nullptr;
        engine::Node* attackAni = nullptr;
        engine::ui::ImageView* battle = nullptr;
        engine::Node* join = nullptr;
        engine::Node* setFormat = nullptr;
        engine::Node* fight = nullptr;
        engine::Node* award = nullptr;
    } w_;
};
