#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the two contest ranking windows share: a ranking list and the band rewards in one list view, an
// own-rank panel per list and the countdown to the stage's end. Each window supplies its stage's values.
class ContestRankRewardUI : public GameUI {
  public:
    // One band of final places and what it gives.
    struct Band {
        std::int64_t min = 0;
        std::int64_t max = 0;
        std::int64_t title = 0;
        std::int64_t item = 0;
    };
    // One ranking entry as the rows draw it.
    struct Entry {
        std::string playerId;
        std::string name;
        std::uint32_t icon = 0;
        std::int64_t color = 1;
        double zdl = 0;
        std::uint32_t gsid = 0;
        std::int64_t points = 0;
        std::int64_t wins = 0;
    };

    void heartbeat(double seconds) override;

    // "第%d名" or "第%d-%d名".
    static std::string bandText(const Band& band);
    // The ranking row's crown picture for places 1 to 3; "" from place 4.
    static std::string crownOf(std::size_t place);

  protected:
    virtual const char* layout() const = 0;
    virtual std::int64_t endCountdown() const = 0;
    virtual std::vector<Band> bands() const = 0;
    virtual bool withPoints() const = 0;
    // The entries of the ranking now shown, or none (then the window asks for them).
    virtual std::optional<std::vector<Entry>> ranking() const = 0;
    virtual void requestRanking() = 0;
    virtual void drawSelfRanking(WidgetBinder& panel) = 0;
    virtual void drawSelfReward(WidgetBinder& panel) = 0;

    void buildFamily(WidgetBinder& binder);
    void showRankList();
    void showRewardList();
    void teardown() override;

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Text> time;
        WidgetRef<engine::Node> going;
        WidgetRef<engine::Node> ended;
        WidgetRef<engine::Node> selfRanking;
        WidgetRef<engine::Node> selfReward;
    };
    void showSelfInfo(bool ranking);
    void initRankBar(engine::Node& row, const Entry& entry, std::size_t place);
    void initRewardBar(engine::Node& row, const Band& band);
    void drawCountdown();

    std::optional<Widgets> widgets_;
    engine::Node::Ptr rankTemplate_;
    engine::Node::Ptr rewardTemplate_;
    std::optional<WidgetBinder> selfRankingParts_;
    std::optional<WidgetBinder> selfRewardParts_;
};
