#pragma once

// What the match windows draw alike: a ring cell (the pool's currency or a kind's prize), the texts of the
// player's places, a price in red when the coupons are short, and the top three of both rankings; and the
// frame that the match draw and the explore board share.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/mystery/MysteryGame.h"
#include "app/ui/mystery/MysteryGamePool.h"
#include "app/ui/mystery/match/MysteryPrice.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace MatchWindowParts {

inline constexpr std::int64_t kTextCount = 110229;
inline constexpr std::int64_t kTextFree = 110625;
inline constexpr std::int64_t kTextPoolCell = 110659;
inline constexpr std::int64_t kTextNormalPlace = 110685;
inline constexpr std::int64_t kTextHighPlace = 110686;
inline constexpr std::int64_t kTextRecord = 110687;

// A ring cell: cell 1 the recharge currency with text 110659, cells 2-8 the kind's `hsdb` rows.
void paintRingCell(const DialogParts::ItemHead& head, engine::ui::Text* count, int kind, int cell);
// Text 110686 with the high place when there is one, else text 110685 with the normal place.
std::string placeText(std::uint32_t normalPlace, std::uint32_t highPlace);
// A shown price: white, or red when the coupons are below it.
void paintPrice(engine::ui::Text* label, std::int64_t price);

struct RankRowWidgets {
    WidgetRef<engine::Node> panel;
    WidgetRef<engine::ui::Text> name;
    WidgetRef<engine::ui::Text> score;
};
using TopRows = std::array<RankRowWidgets, 3>;

struct CostWidgets {
    WidgetRef<engine::ui::Text> freeText;
    WidgetRef<engine::Node> oneCost;
    WidgetRef<engine::ui::Text> oneText;
    WidgetRef<engine::ui::Text> tenText;
    WidgetRef<engine::Node> glow;
};
// With free draws left: the free text and the glow instead of the single price; the ten total always.
void paintCosts(const CostWidgets& widgets, std::int64_t freeLeft, const MysteryPrices& prices);

// What the match draw and the explore board have alike, under the same names in both layouts.
struct GameFrame {
    WidgetRef<engine::ui::Button> claim;
    WidgetRef<engine::Node> claimed;
    WidgetRef<engine::ui::Text> score;
    WidgetRef<engine::ui::Text> rank;
    WidgetRef<engine::ui::Text> countdown;
    CostWidgets costs;
    WidgetRef<engine::Node> playPage;
    WidgetRef<engine::Node> endPage;
    WidgetRef<engine::ui::Text> endText;
    WidgetRef<engine::Node> topBar;
    TopRows rankRows;
};
// The two draw buttons of a frame: a single draw and a ten.
struct DrawButtons {
    std::function<void()> one;
    std::function<void()> ten;
};
// Binds the frame and its buttons: the close back to the hub, the help page `help`, the pool's ranking, the
// claim of the pool's end reward and the draws.
GameFrame bindFrame(GameUI& window, WidgetBinder& binder, MysteryGamePool& pool, std::int64_t help,
                    DrawButtons draws);
// The score and the place text.
void paintScore(const GameFrame& frame, std::int64_t score, std::uint32_t normalPlace,
                std::uint32_t highPlace);
// The play page while the game runs, the end page after.
void paintPage(const GameFrame& frame, bool playing);
void paintCountdown(const GameFrame& frame, const MysteryGame& game);
// The end view of a game: the places text, the claim state when ranked (else neither the button nor the
// mark), the top three of both rankings with their names in quality colour.
void paintEndView(const GameFrame& frame, const MysteryGame& game);
// getenc 0: the claimed mark; otherwise the claim button.
void paintClaimState(const GameFrame& frame, int getenc);
// Whether the coupons pay for a draw (a single one is free while free draws are left); when they do not, the
// window opens the shop's not-enough notice instead.
bool paysForDraw(GameUI& window, bool single, std::int64_t freeLeft, const MysteryPrices& prices);

// The running light's wait on a cell: speeding up over the first lap, slowing down over the last.
double lightDelay(int phase, int cell);
// One step of the running light: the marker onto the lit cell's place, then `cell` on to the next, back to 1
// past `last`. The wait before the next step, and whether the light came round.
struct LightStep {
    double delay = 0;
    bool cameRound = false;
};
LightStep stepLight(engine::Node& marker, const engine::Node& lit, int phase, int& cell, int last);
// Runs then on the marker's actions after seconds, so that a light that goes with its window calls nothing.
void afterOnMarker(engine::Node& marker, double seconds, std::function<void()> then);

}  // namespace MatchWindowParts
