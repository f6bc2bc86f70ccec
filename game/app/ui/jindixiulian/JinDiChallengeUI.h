#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/fightend/Fightend.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

// The land challenge `JinDiChallengeUI` (`UI_JinDiChallengeUI`): the opened land's guardian, recommended
// power and conquest reward, and the button that starts the conquest battle.
class JinDiChallengeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "city_ChallengeMainLayer.csb";
    static constexpr std::int64_t kTenThousand = 110021;

    // The recommended power as shown: the number below 10000, else whole ten-thousands and their unit.
    static std::string powerText(std::int64_t power);

    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> appear;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::ImageView> landName;
        WidgetRef<engine::ui::ImageView> boss;
        WidgetRef<engine::Node> namePlate;
        WidgetRef<engine::ui::Text> bossName;
        WidgetRef<engine::ui::Text> landDesc;
        WidgetRef<engine::Node> bubble;
        WidgetRef<engine::ui::Text> bubbleText;
    };

    void build() override;
    void teardown() override;
    void challenge();

    std::optional<Widgets> w_;
    engine::Vec2 bossPlace_{};
};

// The conquest won (`UI_JDXL_WIN`): grade, the passed panel, the land's conquest reward, click to go on.
class FinghtEndJdxlWin : public FightEndBaseUI {
  public:
    static constexpr const char* kLayout = "fightend_jdxl_win.csb";
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return kLayout; }
    std::string cellPanel() const override { return "Panel_Container"; }
    void initView() override;
};

// The conquest lost (`UI_JDXL_LOSE`): grade, the jumps to the stores, click to go on.
class FightEndJdxlLose : public FightEndBaseUI {
  public:
    static constexpr const char* kLayout = "fightend_jdxl_lose.csb";
    int getFightResult() const override;

  protected:
    std::string layoutFile() const override { return kLayout; }
    std::string cellPanel() const override { return "Panel_Container"; }
    void initView() override;
};
