#pragma once

// The guild hub `LegionMain` (`UI_LegionMainUI`): the guild's name, level, experience, notice and the
// player's contribution, and one entry to each guild feature with its red dot; the guild war entry shows at
// most one badge. Everything it shows is read from the guild state.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <optional>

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
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::LoadingBar> progress;
        WidgetRef<engine::ui::Text> progressText;
        WidgetRef<engine::ui::Text> contribution;
        WidgetRef<engine::Node> noticeBoard;
        WidgetRef<engine::ui::Text> notice;
        WidgetRef<engine::Node> hallDot;
        WidgetRef<engine::Node> shopDot;
        WidgetRef<engine::Node> shopReward;
        WidgetRef<engine::Node> shopNew;
        WidgetRef<engine::Node> drawDot;
        WidgetRef<engine::Node> sacrificeDot;
        WidgetRef<engine::Node> dungeonDot;
        WidgetRef<engine::Node> attackAni;
        WidgetRef<engine::ui::ImageView> battle;
        WidgetRef<engine::Node> join;
        WidgetRef<engine::Node> setFormat;
        WidgetRef<engine::Node> fight;
        WidgetRef<engine::Node> award;
    };
    std::optional<Widgets> w_;
};

namespace legionmain {

// The guild's name, level, experience bar and text, and the player's guild contribution, as the guild's
// windows show them at their top.
void drawGuildSummary(engine::ui::Text& name, engine::ui::Text& level, engine::ui::LoadingBar& expBar,
                      engine::ui::Text& expText, engine::ui::Text& contribution);

}  // namespace legionmain
