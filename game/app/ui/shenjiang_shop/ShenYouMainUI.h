#pragma once

// God blessings: the rules the blessing windows share and the main city's red point, and the overview window
// `UI_ShenYouMainUI`. A blessing is a ladder of levels of `godspeed`; its attributes count only while the
// lineup meets the condition of the level they come from. The levels live in the lineup store.

#include "app/public/config/GodBlessingTable.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

struct GodBlessing {
    std::int64_t defineid = 0;
    std::int64_t level = 0;
};

class ShenYouMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Shen_you";
    static constexpr std::size_t kPanels = 7;
    static constexpr std::int64_t kHelpEntry = 34;
    static constexpr std::int64_t kSoonIcon = 107;
    static constexpr const char* kSkillNotOpen = "暂未开放，敬请期待";

    // Every blessing of the table by id, at level 0 unless the lineup store holds a level for it.
    static std::map<std::int64_t, GodBlessing> getGoldData();
    // The highest open level.
    static std::int64_t getMaxLevel(std::int64_t godId);
    // (true, L) when levels 1 to L all hold; else (false, the first failing level).
    static std::pair<bool, std::int64_t> checkOldGrade(std::int64_t godId, std::int64_t level);
    // Whether the condition of that level holds for the lineup now.
    static bool levelHolds(std::int64_t godId, std::int64_t level);
    // Some blessing below its highest open level whose next level's condition holds and whose every cost is
    // covered.
    static bool checkMianRed();
    // The row of a level; null outside the ladder.
    static const gamedata::GodLevelRow* levelRow(std::int64_t godId, std::int64_t level);
    // A cost (reward type, id, count) covered; with the prompt a short one opens its acquisition window.
    static bool costCovered(const std::vector<std::int64_t>& cost, bool prompt);
    // "name intact/highest" of a blessing's panel.
    static std::string panelText(const GodBlessing& blessing);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::size_t shownPanels() const;
    const std::string& panelLabel(std::size_t index) const { return widgets_->texts.at(index)->getString(); }
    bool soonShown() const { return widgets_->soon->isVisible(); }
    void openBlessing(std::size_t index);

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> soon;
        std::array<WidgetRef<engine::Node>, kPanels> panels;
        std::array<WidgetRef<engine::ui::Text>, kPanels> texts;
        std::array<WidgetRef<engine::Node>, kPanels> holders;
    };

    void build() override;
    void initData();
    void updateUpGrade();

    std::vector<GodBlessing> blessings_;
    std::array<bool, kPanels> effectMade_{};
    std::optional<Widgets> widgets_;
};
