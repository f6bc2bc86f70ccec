#pragma once

#include "app/public/config/EventTables.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/AttrTipsUI_new.h"
#include "app/ui/shenHe/ShenHeEvents.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One chart of the chart list as last built.
struct ShenHeChartEntry {
    std::int64_t defineid = 0;
    const gamedata::DouzhentuRow* row = nullptr;
    std::optional<std::int64_t> stars;  // none: not activated
    bool ownedAll = false;
    // 4 can be activated, 3 can be starred up, 2 a card is missing, 1 five stars.
    int priority = 0;
};

// The charts of one chapter `ShenHeBattleChartListUI` (`UI_SHENHE_BATTLECHART_LIST_UI`, argument the chapter
// id): activation and star-up with the held cards, an attribute filter, and the gain tip after each step.
class ShenHeBattleChartListUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_doutuDetail_list.csb";
    static constexpr int kMaxStars = 5;

    struct Args {
        std::int64_t chapter = 1;
    };

    // The chapter's charts in list order; with a filter only those whose rows 1 to 5 name the attribute.
    static std::vector<ShenHeChartEntry> buildEntries(std::int64_t chapter,
                                                      const std::optional<std::string>& filter);
    static void sortEntries(std::vector<ShenHeChartEntry>& entries);
    // The gain tip's lines: the title and one line per attribute that grew (all of row 0 for a chart that
    // was not activated before).
    static std::vector<std::string> gainLines(const std::optional<std::int64_t>& oldStars,
                                              const ShenHeChartEntry& now);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    const std::vector<ShenHeChartEntry>& entries() const { return entries_; }
    const std::vector<std::string>& lastGain() const { return lastGain_; }
    bool blocked() const;
    void press(std::int64_t chartId);

  private:
    void build() override;
    void rebuild();
    void redraw();
    // A chart's cell with its cards, made, bound and drawn; null when the template makes none.
    engine::ui::Widget* makeChart(const ShenHeChartEntry& entry);
    void onChartReply(const evt::SHENHE_ZHENTU_UPDATE& update);
    void showGain(const std::vector<std::string>& lines, std::int64_t chartId);

    Args args_;
    std::optional<std::string> filter_;
    std::vector<ShenHeChartEntry> entries_;
    std::vector<std::string> lastGain_;
    std::shared_ptr<AttrTipsUIDelegate> delegate_;
    AttrTipsUI_new::Ptr tips_;

    struct Widgets {
        WidgetRef<engine::Node> top;
        WidgetRef<engine::Node> list;
        WidgetRef<engine::Node> block;
        WidgetRef<engine::Node> chartTemplate;
        WidgetRef<engine::Node> cardTemplate;
    };
    std::optional<Widgets> w_;
};

HG_WINDOW_ARGS(UI_SHENHE_BATTLECHART_LIST_UI, ShenHeBattleChartListUI::Args);
