#pragma once

// The month-end draw (`MonthEndDrawUI`, `UI_MonthEndDrawUI`): a grid of 16 prizes that a ring runs over
// to the cell the server names, the one- and ten-draw buttons with their costs, the draw item held, the
// time left, the draws made on a progress bar and the five draw-count boxes.

#include "app/public/MonthEndDrawPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/base/Scheduler.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class ImageView;
class LoadingBar;
class Text;
}  // namespace engine::ui

class MonthEndDrawUI : public GameUI {
  public:
    static constexpr const char* kLayout = "MonthEndDrawUI.csb";
    static constexpr std::int64_t kHelp = 48;
    static constexpr std::int64_t kHeldText = 154021;
    static constexpr std::int64_t kTimeLeftText = 110503;
    static constexpr std::int64_t kEndedText = 153001;
    static constexpr int kCells = 16;
    static constexpr int kBoxes = 5;
    static constexpr int kCheckFrames = 30;

    // The cells the ring visits: every cell once per lap (one lap for a single draw, three otherwise), then
    // cells 1 to the stop; empty for a stop off the grid.
    static std::vector<int> ringPath(int drawType, std::uint32_t stop);
    // The ring's wait at step k (from 1) of n: slower over the last eight steps.
    static double stepDelay(std::size_t k, std::size_t n);
    // Draws made to the progress bar's percent, in fifths between 30, 100, 300, 600 and 1000.
    static int progressPercent(std::uint32_t draws);
    // The image of a box in its state: closed, open or empty.
    static std::string boxImage(const pkt::TimesEnclist& box, std::uint32_t draws);

    void onShow(const UIArgs& args) override;

    void setCurCountTx();
    void setBtnEnabled(bool on);
    void refreshBoxPanel();
    void refreshReward(const pkt::SC_XYCJ_RandomEncRet& reply);
    void refreshCountReward(const std::vector<pkt::OneReward>& rewards);
    bool buttonsEnabled() const { return buttonsOn_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> root;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> held;
        WidgetRef<engine::ui::Text> endTime;
        WidgetRef<engine::ui::Text> drawCount;
        WidgetRef<engine::ui::LoadingBar> progress;
        WidgetRef<engine::Node> lightImg;
        WidgetRef<engine::ui::Widget> drawOnceBtn;
        WidgetRef<engine::ui::Widget> drawTenBtn;
    };
    struct Cell {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> num;
        WidgetRef<engine::Node> rare;
        WidgetRef<engine::ui::Text> rareText;
        WidgetRef<engine::Node> rareEffect;
    };
    struct Box {
        WidgetRef<engine::ui::ImageView> image;
        WidgetRef<engine::Node> effect;
        WidgetRef<engine::ui::Widget> touch;
        WidgetRef<engine::ui::Text> count;
        // The glow of a box ready to open, made the first time it is.
        engine::Node::Ptr light;
    };

    void build() override;
    void teardown() override;
    void draw(int drawType, std::size_t costIndex);
    void fillGrid();
    void checkTime();
    void finishDraw(const pkt::SC_XYCJ_RandomEncRet& reply);
    engine::Node::Ptr createBoxEffect(const std::string& image);

    std::optional<int> drawType_;
    std::int64_t drawItem_ = 0;
    // The grid's cells and the boxes, in layout order.
    std::vector<Cell> itemTabs_;
    std::vector<Box> panelBoxs_;
    std::optional<Widgets> widgets_;
    bool buttonsOn_ = true;
    int frames_ = 0;
    std::optional<engine::Scheduler::Handle> clock_;
};
