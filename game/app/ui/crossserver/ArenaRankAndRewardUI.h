#pragma once

#include "app/ui/crossserver/ContestRankRewardUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>

// The championship's ranking and band rewards `ArenaRankAndRewardUI` (`UI_CROSS_SERVER_ARENA_RANK_REWARD`):
// tab 1 the ranking (asked for once, then kept), tab 2 the rewards of `kfarenasortenc`.
class ArenaRankAndRewardUI : public ContestRankRewardUI {
  public:
    static constexpr const char* kLayout = "cross_server_arena_top_reward.csb";
    static constexpr std::uint32_t kShownRanks = 100;

    void init(const UIArgs& args) override;
    void selectTab(int tab);
    int tab() const { return tab_; }
    // "未上榜" for rank 0 or past 100, else the rank.
    static std::string rankText(std::uint32_t rank);

  protected:
    const char* layout() const override { return kLayout; }
    std::int64_t endCountdown() const override;
    std::vector<Band> bands() const override;
    bool withPoints() const override { return false; }
    std::optional<std::vector<Entry>> ranking() const override;
    void requestRanking() override;
    void drawSelfRanking(WidgetBinder& panel) override;
    void drawSelfReward(WidgetBinder& panel) override;

  private:
    struct Widgets {
        std::array<WidgetRef<engine::ui::Button>, 2> tabs;
    };
    void build() override;

    std::optional<Widgets> widgets_;
    int tab_ = 1;
};
