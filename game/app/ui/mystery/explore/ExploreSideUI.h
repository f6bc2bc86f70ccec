/*
 * Declares five windows that share one shape: a layout name in kLayout, a build() override, and a
 * binder_ and widgets_ pair kept in optionals. The roll and cell windows also override init() and
 * declare an Args struct, which the macros at the end pair with their window ids. The shop and lap
 * windows keep their lists in ClonedRows, and their rows embed the same reward cell. The shop is
 * its own purchase host, so the quote and the purchase both run on the window that holds the
 * pressed row and price.
 */
#pragma once

// The explore game's side windows over the board: the roll window (die, chosen step, move dial), the board
// shop, the ten-roll summary, the lap rewards and the cell information.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/helper/ClonedRows.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The reward cell of the shop, the summary and the lap rewards.
struct ExploreRewardCell {
    WidgetRef<engine::ui::ImageView> background;
    WidgetRef<engine::ui::ImageView> icon;
    WidgetRef<engine::ui::ImageView> frame;
    WidgetRef<engine::ui::Text> count;
    WidgetRef<engine::ui::Text> name;

    // Static because it makes a cell from the binder it is given. Nothing in the struct is filled
    // before that, so bind comes before paint.
    static ExploreRewardCell bind(WidgetBinder& binder);
    void paint(std::int64_t type, std::int64_t id, std::int64_t num) const;
};

class ExploreRandomUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_ExploreRandom.csb";

    // 1 the die, 2 its preview, 3 the dial.
    struct Args {
        // Opened without an explicit page, the window starts on the die. The board's stone button
        // passes 2 instead.
        int page = 1;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void heartbeat(double seconds) override;
    int page() const { return page_; }
    int phase() const { return phase_; }
    // The degrees the arrow turned since the spin began.
    double turned() const { return turned_; }
    bool forwardPair() const;

  private:
    struct Widgets {
        WidgetRef<engine::Node> main;
        WidgetRef<engine::Node> arrow;
        std::array<WidgetRef<engine::Node>, 4> arrows;
    };

    void build() override;
    void runPhase();
    void turn(std::vector<std::pair<double, double>> legs, std::function<void()> then);
    void finish();
    void chooseStep(int step);

    // Empty on construction, like widgets_. Dereferencing either one before it is filled is
    // undefined behaviour.
    std::optional<WidgetBinder> binder_;
    std::optional<Widgets> widgets_;
    int page_ = 1;
    int phase_ = 0;
    bool run_ = false;
    int turns_ = 0;
    double turned_ = 0;
    bool blinkState_ = false;
};

class ExploreBoxUI : public GameUI, public PurchaseHost {
  public:
    static constexpr const char* kLayout = "mystery_ExploreBox.csb";

    void onShow(const UIArgs& args) override;
    // The count is signed 64-bit and price_ unsigned 32-bit, so a product of the two is computed
    // in 64 bits.
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override;
    void purchase(std::int64_t count, const PurchaseExtras& extras) override;
    void buy(std::size_t row);

  private:
    struct Widgets {
        WidgetRef<engine::Node> main;
    };

    // Holds widget references and an index but no shop data, so a row can be drawn again for
    // another entry.
    struct Row {
        ExploreRewardCell cell;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::Text> score;
        WidgetRef<engine::ui::Text> left;
        WidgetRef<engine::ui::Text> sale;
        WidgetRef<engine::ui::Button> get;
        std::size_t index = 0;
    };
    void build() override;
    void drawRow(Row& row, std::size_t index);

    std::optional<WidgetBinder> binder_;
    std::optional<Widgets> widgets_;
    ClonedRows<Row> table_;
    std::size_t pressed_ = 0;
    std::uint32_t price_ = 0;
    // One byte wide, so a larger position would wrap: 256 becomes 0.
    std::uint8_t pos_ = 0;
};

class ExploreRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_ExploreReward.csb";

    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> main;
    };

    void build() override;
    void leave();

    std::optional<WidgetBinder> binder_;
    std::optional<Widgets> widgets_;
};

class ExploreRoundRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_ExploreRoundReward.csb";

    void onShow(const UIArgs& args) override;
    // The lap rewards by id: the unclaimed before the claimed, each group ascending.
    const std::vector<std::int64_t>& rows() const { return rows_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> main;
    };

    struct Row {
        ExploreRewardCell cell;
        WidgetRef<engine::ui::Text> target;
        WidgetRef<engine::ui::Text> progress;
        WidgetRef<engine::ui::Button> get;
        WidgetRef<engine::Node> got;
    };
    void build() override;
    void drawRow(Row& row, std::size_t index);

    std::optional<WidgetBinder> binder_;
    std::optional<Widgets> widgets_;
    ClonedRows<Row> table_;
    // Handed out by reference through rows(), so a caller sees later changes and must not keep the
    // reference beyond the window's life.
    std::vector<std::int64_t> rows_;
    std::uint32_t laps_ = 0;
    std::size_t pressed_ = 0;
};

class ExploreStepInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_ExploreStepInfo.csb";

    struct Args {
        // The board passes the point's defineid minus 1, so the point with defineid 2 opens cell
        // 1. The default 0 is the start point's place, not a cell.
        int cell = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    // The cell's description: texts 5001 and 5003 take the amounts and the goods of its first event.
    static std::optional<std::string> describe(std::int64_t cell);

  private:
    struct Widgets {
        WidgetRef<engine::Node> main;
    };

    void build() override;

    std::optional<WidgetBinder> binder_;
    std::optional<Widgets> widgets_;
    std::int64_t cell_ = 0;
};

// Ties the id to the argument type, so the struct given to showUI with this id has to be this one.
HG_WINDOW_ARGS(UI_ExploreRandom, ExploreRandomUI::Args);
HG_WINDOW_ARGS(UI_ExploreStepInfo, ExploreStepInfoUI::Args);
