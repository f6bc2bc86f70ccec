#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/shenjinzhidi/SJZDEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>

// The old tower's floor preview (`UI_SJZDPreview`): the current floor's monster, its win condition and the
// three difficulties with their rewards and recommended power. Filled by `OPEN_SJZD_PREVIEW`; a fight hides
// it (the tower window shows it again on the next touch of a floor).
class SJZDPreviewUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wush_fightPreview.csb";
    static constexpr std::int64_t kTextTitle = 110055;
    static constexpr std::int64_t kTextRecommend = 110112;
    static constexpr std::int64_t kMoneyPerStar = 800;
    static constexpr std::int64_t kScorePerStar = 40;
    static constexpr float kModelScale = 0.5f;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // Fight button n (1-3), for the guide's finger; null otherwise.
    engine::ui::Widget* getBtn(int n) const;
    void draw(std::int64_t monsterId);
    void fight(int stars);

  private:
    struct Level {
        WidgetRef<engine::ui::Text> star;
        WidgetRef<engine::ui::Text> money;
        WidgetRef<engine::ui::Text> score;
        WidgetRef<engine::ui::Text> recommend;
        WidgetRef<engine::ui::Button> fight;
    };
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::Text> condition;
        WidgetRef<engine::ui::Text> talk;
        WidgetRef<engine::ui::ImageView> monster;
        std::array<Level, 3> levels;
    };

    void build() override;

    std::optional<Widgets> widgets_;
};
