#pragma once

// The spend ranking (`app/ui/ConsumeRank/ConsumeRankUI`): the state request and its handler, top button 38
// and its red point (kept by a local key per role name), and the 50-row window `ConsumeRankUI`
// (`UI_ConsumeRankUI`).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/ConsumeRankPacket.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/ConsumeRank/ConsumeRank.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Layout.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every state reply.
HG_EVT(CONSUMERANK_REFRESH, 30016);
HG_EVENT(CONSUMERANK_REFRESH, (pkt::SC_ConsumeRankingMain, state));

// One rank range of the ranking (`consume`).
struct ConsumeRankRow {
    static constexpr std::string_view kTable = "consume";
    std::int64_t defineid = 0;
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::int64_t minimum = 0;
    std::vector<gamedata::RewardRecord> reward;
};
HG_CONFIG_ROW(ConsumeRankRow, defineid, min, max, minimum, reward);

namespace ConsumeRank {

inline constexpr int kTopButton = 38;
inline constexpr int kRanks = 50;
inline constexpr const char* kOpened = "101";
inline constexpr std::int64_t kSettleSeconds = 300;

void RecvSC_ConsumeRankingMain(const pkt::SC_ConsumeRankingMain& state);
void showMainUIConsumeRankBtnRedPoint();
// "<role name>_isClickConsumeRank".
std::string localKey();
std::uint8_t openflag();
std::uint32_t endtime();
// The end-time label for a phase at a server time.
std::string endTimeText(std::uint8_t openflag, std::int64_t endtime, std::int64_t now);
// The first `consume` row whose range holds the rank; null when none does.
const ConsumeRankRow* rowFor(std::int64_t rank);
void reset();

}  // namespace ConsumeRank

class ConsumeRankUI : public GameUI {
  public:
    static constexpr const char* kLayout = "ConsumeRank_MainLayer.csb";
    static constexpr const char* kOver = "Vashtor，活动已结束！";
    static constexpr double kRefreshSeconds = 60;
    static constexpr double kCloseSeconds = 2.2;

    struct Row {
        std::int64_t rank = 0;
        const ConsumeRankRow* config = nullptr;
        std::optional<pkt::ConsumePlayerData> player;
    };

    // The main city's button opens it with its entrance played.
    using Args = ConsumeRankArgs;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void heartbeat(double seconds) override;

    const std::vector<Row>& rows() const { return rows_; }
    std::uint32_t ownRank() const { return ownRank_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> clip;
        WidgetRef<engine::ui::Text> curRank;
        WidgetRef<engine::ui::Text> curConsume;
        WidgetRef<engine::ui::Text> endTime;
    };
    struct Cell;
    void build() override;
    void draw(const pkt::SC_ConsumeRankingMain& state);
    void redraw();
    void drawCell(Cell& cell, const Row& row);
    void playOpening();
    void playClosing();

    std::vector<Row> rows_;
    std::uint32_t ownRank_ = 0;
    std::uint32_t ownSpend_ = 0;
    bool animateOpening_ = false;
    bool animating_ = false;
    bool closing_ = false;
    bool ticking_ = true;
    double counter_ = 0;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowModel_;
    engine::Node::Ptr rewardModel_;
    std::shared_ptr<CellTable<Cell>> cells_;
    engine::ui::TableView::Ptr table_;
};

HG_WINDOW_ARGS(UI_ConsumeRankUI, ConsumeRankUI::Args);
