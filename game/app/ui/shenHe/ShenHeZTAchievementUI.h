#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/shenHe/ShenHeEvents.h"

#include <cstdint>
#include <optional>
#include <vector>

// The chart achievements `ShenHeZTAchievementUI` (`UI_SHENHE_ACHIEVEMENT_UI`): a strip of achievements, each
// reached at a chart value and claimed strictly in order. It starts empty; each record restyles it and
// selects the next achievement.
class ShenHeZTAchievementUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_AchievementLayer.csb";

    // The next achievement of N after the gapless claimed run from 1, never beyond N.
    static std::int64_t nextOf(const std::vector<std::int64_t>& claimed, std::int64_t total);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void setDataInfo(const std::vector<std::int64_t>& claimed);

    void select(std::int64_t id);
    void claim();
    void showAttributes();
    std::optional<std::int64_t> selected() const { return selected_; }
    bool claimEnabled() const;

  private:
    void build() override;
    void buildStrip();
    void restyle();
    bool claimed(std::int64_t id) const;

    std::optional<std::vector<std::int64_t>> record_;
    std::optional<std::int64_t> selected_;
    std::int64_t total_ = 0;
    std::vector<engine::Node*> nodes_;
    std::optional<WidgetBinder> binder_;
};
