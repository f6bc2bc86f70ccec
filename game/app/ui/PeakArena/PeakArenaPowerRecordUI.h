#pragma once

// The cheer record `PeakArenaPowerRecordUI` (`UI_PEAKARENA_POWER_RECORDUI`, no arguments): the pool, the
// player's cheering points and everyone's, and the matches of the current round in which the player cheered,
// worked out once from the state of the moment the window is added.

#include "app/public/PeakArenaBetPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/PeakArena/PeakArenaRecordRows.h"
#include "app/ui/PeakArena/PeakArenaRounds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PeakArenaPowerRecordUI : public GameUI {
  public:
    static constexpr const char* kLayout = "peakarena_powerRecordLayer.csb";

    // The current round's pairs by phase (both sides of every match); none in other phases.
    static std::vector<PeakArenaRounds::Pair> roundPairs(const pkt::SC_TopAreanGetMain& info);
    // Only the pairs in which either side was cheered for by the player.
    static std::vector<PeakArenaRounds::Pair> cheeredPairs(const pkt::SC_TopAreanGetMain& info);
    // Title and number of matches of the phase's round.
    struct Round {
        std::string title;
        int matches = 0;
    };
    static Round roundOf(std::uint32_t state);
    // Whether the round's results may show: 600 minus the whole minutes left (seconds dropped) reaches the
    // round's matches times the reveal step.
    static bool resultsShown(std::uint32_t state, std::uint32_t lastTime);

    void onShow(const UIArgs& args) override;

    const std::vector<PeakArenaRounds::Pair>& pairs() const { return pairs_; }
    const std::vector<PeakArenaRecordRows::Row>& rows() const { return rows_; }

  private:
    void build() override;

    struct Widgets {
        WidgetRef<engine::Node> topBar;
    };
    std::optional<Widgets> widgets_;
    std::vector<PeakArenaRounds::Pair> pairs_;
    PeakArenaRecordRows list_;
    std::vector<PeakArenaRecordRows::Row> rows_;
};
