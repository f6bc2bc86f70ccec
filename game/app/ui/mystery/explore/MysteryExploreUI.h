#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/mystery/match/MatchWindowParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct XdtmPointRow;

// The explore board `MysteryExploreUI` (`UI_MysteryExplore`): a vertical strip of M map screens drawn with
// only n map nodes that are refilled while scrolling, the player's figure walking the pool's hops, the roll
// controls with their prices, and the end page with the places and the claim.
class MysteryExploreUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_ExploreLayer.csb";
    static constexpr std::int64_t kHelp = 10;
    static constexpr double kFigureLift = 200;
    // The portal's animation, played once at each end of a lap.
    static constexpr double kPortalSeconds = 0.6;

    void onShow(const UIArgs& args) override;

    // Board state, for the scroll and the walk.
    int curStep() const { return curStep_; }
    std::int64_t startMap() const { return startMap_; }
    std::int64_t endMap() const { return endMap_; }
    std::size_t mapNodeCount() const { return maps_.size(); }
    std::size_t refills() const { return refills_; }
    double screenHeight() const { return mapHeight_; }
    engine::ui::ScrollView* mapView() const { return widgets_->map; }
    engine::Node* figure() const { return widgets_->figure; }
    // The map node showing map screen m, or null.
    engine::Node* mapNodeOf(std::int64_t map) const;
    // The board position of a point: within its screen, lifted by the screens below it.
    engine::Vec2 boardPosition(const XdtmPointRow& point) const;

    void matchBtnEvent(int mode);
    void resetMap(int place);
    void onMapScrolled();

  private:
    struct Widgets {
        MatchWindowParts::GameFrame frame;
        WidgetRef<engine::Node> lapRed;
        WidgetRef<engine::ui::Button> shop;
        WidgetRef<engine::ui::Text> stoneNum;
        WidgetRef<engine::Node> lapsPanel;
        WidgetRef<engine::ui::Text> laps;
        WidgetRef<engine::Node> keep;
        WidgetRef<engine::Node> rollPanel;
        WidgetRef<engine::ui::ScrollView> map;
        WidgetRef<engine::Node> mapModel;
        WidgetRef<engine::Node> stepModel;
        WidgetRef<engine::Node> portal;
        WidgetRef<engine::Node> portalAnim;
        WidgetRef<engine::Node> figure;
        WidgetRef<engine::ui::Button> stone;
        WidgetRef<engine::ui::Button> lapReward;
    };

    // A step of a map, made from the step model the first time the map shows a point there (the cell is
    // null when the model is no widget).
    struct StepCell {
        MadeWidget<engine::ui::Widget> cell = nullptr;
        std::optional<WidgetRef<engine::ui::ImageView>> icon;
    };
    struct MapNode {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::ImageView> background;
        std::int64_t map = 0;
        std::vector<std::optional<StepCell>> steps = {};
    };

    void build() override;
    void setBaseInfo();
    void updateStone();
    void initMap();
    void setMapInfo(MapNode& node, std::int64_t map);
    void mapSort();
    void checkPointState();
    void buildFigure();
    void jumpTo(double figureHeight);
    void scrollTo(double figureHeight, double seconds);
    void stepStart(int direction);
    void stepEnd();
    void showEndAnim();
    void showStartAnim();
    void showTenAnim();
    void setCostInfo();
    void setPageInfo();
    void setEndInfo();
    void updateRedPoint();
    void updateTime();
    void rollAction(int mode);

    std::optional<WidgetBinder> binder_;
    std::optional<Widgets> widgets_;

    std::vector<MapNode> maps_;
    double mapWidth_ = 0;
    double mapHeight_ = 0;
    std::int64_t mapCount_ = 0;
    std::int64_t startMap_ = 1;
    std::int64_t endMap_ = 1;
    int curStep_ = 0;
    std::size_t refills_ = 0;
};
