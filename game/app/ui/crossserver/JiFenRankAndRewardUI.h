#pragma once

#include "app/ui/crossserver/ContestRankRewardUI.h"
#include "app/ui/crossserver/CrossServerEvents.h"

#include <array>
#include <optional>

// The points match's ranking by camp and band rewards `JiFenRankAndRewardUI` (`UI_JIFEN_RANK_REWARD`): tabs
// 1 to 4 a camp's ranking (asked for again once it is over a second old), tab 5 the rewards of
// `kfjfsortenc`.
class JiFenRankAndRewardUI : public ContestRankRewardUI {
  public:
    static constexpr const char* kLayout = "cross_server_jifen_top_reward.csb";
    static constexpr int kRewardTab = 5;
    static constexpr std::int64_t kShownRewardRanks = 50;

    void init(const UIArgs& args) override;
    void selectTab(int tab);
    int tab() const { return tab_; }

  protected:
    const char* layout() const override { return kLayout; }
    std::int64_t endCountdown() const override;
    std::vector<Band> bands() const override;
    bool withPoints() const override { return true; }
    std::optional<std::vector<Entry>> ranking() const override;
    void requestRanking() override;
    void drawSelfRanking(WidgetBinder& panel) override;
    void drawSelfReward(WidgetBinder& panel) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> focus;
        // The four camps, then the rewards.
        std::array<WidgetRef<engine::ui::Widget>, 5> tabs;
    };
    void build() override;

    std::optional<Widgets> widgets_;
    int tab_ = 1;
};
