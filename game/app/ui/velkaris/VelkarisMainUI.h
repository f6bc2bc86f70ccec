#pragma once

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/velkaris/VelkarisDataPool.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

// The academy pass screen `VelkarisMainUI` (`UI_VELKARIS_MAINUI`): the season and its dates or display
// countdown, the advertised big reward, the pass level and progress, one cell per level with its free and
// badge rewards, and the stage reward. Opened by the main-data reply; everything comes from the pool.
class VelkarisMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Velkaris_MainUI.csb";
    static constexpr const char* kGlow = "effect_xueyuan_gaoliang";
    static constexpr const char* kGlowChild = "kelingquani";
    static constexpr const char* kUnlock = "effect_xueyuan_suo";
    static constexpr double kUnlockStart = 0.5;
    static constexpr double kUnlockStep = 0.2;
    static constexpr double kUnlockTail = 1.5;
    static constexpr float kBob = 10;
    static constexpr double kBobSeconds = 0.8;

    enum Mark { None = 0, CanGet = 1, Get = 2 };

    void onShow(const UIArgs& args) override;

    Mark mark(int track, int lv) const;
    // Offset of the level list from its start (positive to the right).
    float listOffset() const;
    // The texts and looks a level's cell shows, for the level in view; nothing for a cell not built.
    struct CellLook {
        std::string buttonText;
        std::string buttonImage;
        bool buttonTouchable = false;
        bool freeStamp = false;
        bool badgeStamp = false;
        bool badgeLock = false;
        bool freeGlow = false;
        bool badgeGlow = false;
    };
    std::optional<CellLook> cellLook(int lv) const;
    bool unlockPlaying() const { return unlockPlaying_; }
    enum class CellPart { Button, Free, Badge };
    // The touchable part of a built level cell; null for a cell not built.
    engine::ui::Widget* cellPart(int lv, CellPart part) const;

  private:
    struct Track {
        WidgetRef<engine::ui::Widget> panel;
        std::array<WidgetRef<engine::Node>, 2> icons;
        WidgetRef<engine::Node> stamp;
        WidgetRef<engine::ui::ImageView> floor;
        // Only the badge track's layout has the lock.
        std::optional<WidgetRef<engine::Node>> lock;
        // The glow made on the panel while the reward can be taken.
        engine::Node::Ptr glow{};
    };
    struct Cell {
        int level = 0;
        Track free;
        Track badge;
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::ui::Text> buttonText;
        std::string buttonImage{};
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> semesterCaption;
        WidgetRef<engine::ui::Text> semesterValue;
        WidgetRef<engine::Node> seasonDigits;
        engine::Node::Ptr digitTemplate;
        WidgetRef<engine::Node> bigPanel;
        WidgetRef<engine::ui::ImageView> bigImage;
        WidgetRef<engine::ui::Text> bigName;
        WidgetRef<engine::ui::Text> bigNeed;
        WidgetRef<engine::Node> itemAni;
        WidgetRef<engine::Node> endMark;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> progress;
        WidgetRef<engine::ui::Button> buy;
        WidgetRef<engine::ui::Text> buyText;
        WidgetRef<engine::Node> shopTips;
        WidgetRef<engine::Node> taskTips;
        WidgetRef<engine::Node> list;
        engine::Node::Ptr cellTemplate;
        WidgetRef<engine::ui::Text> stageTip;
        WidgetRef<engine::ui::ScrollView> stageStrip;
        engine::Node::Ptr rewardTemplate;
        WidgetRef<engine::Node> item;
        WidgetRef<engine::Node> stagePanel;
    };

    void build() override;
    void teardown() override;
    void refresh();
    void drawBase();
    void drawRedPoints();
    void buildMarks();
    std::shared_ptr<Cell> bindCell(WidgetBinder& part);
    void drawCell(Cell& cell, int lv);
    void drawTrack(Cell& cell, Track& track, int index, int lv);
    void tapLevel(int lv);
    void tapTrack(int index, int lv);
    void openPreview();
    void tapStage();
    void playUnlock();
    void tickCountdown();
    void scrollToLevel();

    std::optional<Widgets> w_;
    float stageWidth_ = 0;
    engine::Vec2 bigHome_{};
    int maxLevel_ = 0;
    std::map<std::pair<int, int>, Mark> marks_;
    std::shared_ptr<CellTable<std::shared_ptr<Cell>>> rows_;
    engine::ui::TableView::Ptr table_;
    std::map<int, std::shared_ptr<Cell>> cells_;
    engine::Scheduler::Handle countdown_ = 0;
    bool unlockPlaying_ = false;
};
