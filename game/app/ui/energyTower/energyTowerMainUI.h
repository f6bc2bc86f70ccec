#pragma once

// The line-draw tower (`energyTowerMainUI`, `UI_ENERGYTOWER_MIANUI`): the 5 x 5 grid with its lit points and
// completed lines, the remaining time, the single and ten draws, and twelve boxes on two pages that open as
// the completed lines grow. It counts the lines itself and keeps the red point of top button 45.

#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/energyTower/LigatureCount.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class energyTowerMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "ShenShuColumn.csb";
    static constexpr int kCells = 25;
    static constexpr int kBoxes = 12;
    static constexpr int kBoxesPerPage = 6;
    static constexpr std::int64_t kSinglePrice = 100;
    static constexpr std::int64_t kTenPrice = 888;
    static constexpr std::int64_t kHelp = 77;
    static constexpr double kFlashPause = 0.3;
    static constexpr const char* kFlash = "effect_activitydl2_flash";
    static constexpr const char* kBoxGlow = "effect_baoxiang_normal";
    static constexpr const char* kAllLinesText = "已获得所有连线奖励，是否继续抽取？";
    static constexpr std::int64_t kStopText = 110735;
    static constexpr std::int64_t kGoOnText = 154033;
    enum BoxState : int { NoActive = 1, CanGet = 2, HadGet = 3 };

    // The cell number (1 to 25) of a grid point with coordinates 1 to 5.
    static int cellOf(int x, int y) { return (y - 1) * 5 + x; }
    // The first bar's and second bar's percent for a number of completed lines.
    static std::array<float, 2> barPercents(int lines);

    int lineNum() const { return lineNum_; }
    int boxState(int box) const;
    bool cellLit(int cell) const;
    bool lineShown(int line) const;
    bool drawing() const { return drawing_; }
    std::int64_t lastTime() const;

    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Widget> single;
        WidgetRef<engine::ui::Widget> ten;
        WidgetRef<engine::ui::PageView> pages;
        WidgetRef<engine::ui::Text> lastTime;
        WidgetRef<engine::Node> middle;
        std::array<WidgetRef<engine::Node>, LigatureCount::kLines> effectList;
        std::array<WidgetRef<engine::ui::LoadingBar>, 2> loadingBarList;
    };
    struct Cell {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::Node> sel;
        WidgetRef<engine::Node> effect;
        bool isLight = false;
    };
    struct Box {
        int jifen = 0;
        int index = 0;
        int state = NoActive;
        WidgetRef<engine::ui::ImageView> icon;
        // Behind the box until it is claimed.
        engine::Node::Ptr glow;
    };

    void build() override;
    void updateInfo();
    void putItemList(int x, int y);
    void updateButtomState();
    void initPageView();
    void drawBox(Box& box);
    void setRedPoint();
    void touchBox(int box);
    void draw(int times);
    void sendDraw(int times);
    void activeCallBack(const std::vector<pkt::Coordinate>& points,
                        const std::vector<pkt::OneReward>& rewards);
    void lightCell(int cell);
    void drawEnded(const std::vector<pkt::Coordinate>& points, const std::vector<pkt::OneReward>& rewards);
    void setDrawButtons(bool on);
    void showBaoXiang(const std::vector<pkt::OneReward>& rewards);
    void setCountDown();
    void activityClose();

    LigatureCount ligatureList_;
    int lineNum_ = 0;
    bool drawing_ = false;
    // The grid's cells and the boxes of both pages, in layout order.
    std::vector<Cell> itemList_;
    std::vector<Box> boxList_;
    bool boxesBuilt_ = false;
    std::optional<Widgets> widgets_;
};
