#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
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
    engine::ui::ScrollView* mapView() const { return map_; }
    engine::Node* figure() const { return figure_; }
    // The map node showing map screen m, or null.
    engine::Node* mapNodeOf(std::int64_t map) const;
    // The board position of a point: within its screen, lifted by the screens below it.
    engine::Vec2 boardPosition(const XdtmPointRow& point) const;

    void matchBtnEvent(int mode);
    void resetMap(int place);
    void onMapScrolled();

  private:
    struct MapNode {
        engine::Node* node = nullptr;
        engine::ui::ImageView* background = nullptr;
        std::int64_t map = 0;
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
    engine::ui::ScrollView* map_ = nullptr;
    engine::Node* mapModel_ = nullptr;
    engine::Node* stepModel_ = nullptr;
    engine::Node* portal_ = nullptr;
    engine::Node* portalAnim_ = nullptr;
    engine::Node* figure_ = nullptr;
    engine::Node* keep_ = nullptr;
    engine::Node* rollPanel_ = nullptr;
    engine::ui::Button* shop_ = nullptr;
    engine::ui::Button* stone_ = nullptr;
    engine::ui::Text* stoneNum_ = nullptr;
    engine::ui::Button* lapReward_ = nullptr;
    engine::Node* lapRed_ = nullptr;
    engine::ui::Button* claim_ = nullptr;
    engine::Node* claimed_ = nullptr;
    engine::ui::Text* score_ = nullptr;
    engine::Node* lapsPanel_ = nullptr;
    engine::ui::Text* laps_ = nullptr;
    engine::ui::Text* rank_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
    engine::Node* oneCost_ = nullptr;
    engine::ui::Text* oneCostText_ = nullptr;
    engine::ui::Text* tenCostText_ = nullptr;
    engine::ui::Text* freeText_ = nullptr;
    engine::Node* glow_ = nullptr;
    engine::Node* playPage_ = nullptr;
    engine::Node* endPage_ = nullptr;
    engine::ui::Text* endText_ = nullptr;
    MatchWindowParts::TopRows rankRows_{};
    engine::Node* topBar_ = nullptr;

    std::vector<MapNode> maps_;
    double mapWidth_ = 0;
    double mapHeight_ = 0;
    std::int64_t mapCount_ = 0;
    std::int64_t startMap_ = 1;
    std::int64_t endMap_ = 1;
    int curStep_ = 0;
    std::size_t refills_ = 0;
};
