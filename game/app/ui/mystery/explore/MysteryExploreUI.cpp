/*
 * Shows the explore board as a tall scroll view and walks the figure over it one hop at a time.
 * Only enough map pieces to cover the screen plus one exist; scrolling moves a piece from one end
 * to the other and refills it. A roll button leads through matchBtnEvent and rollAction to a
 * server message, and the pool then drives the figure through events: stepStart, the hop, stepEnd,
 * and back to the pool for the next move. curStep_ is the figure's place, startMap_ and endMap_
 * bound the loaded pieces, and mapCount_ and mapHeight_ must be set before resetMap runs.
 */
#include "app/ui/mystery/explore/MysteryExploreUI.h"

#include "app/global/EVT.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/explore/ExploreDataPool.h"
#include "app/ui/mystery/explore/ExploreEvents.h"
#include "app/ui/mystery/explore/ExploreMsg.h"
#include "app/ui/mystery/explore/ExploreSideUI.h"
#include "app/ui/mystery/match/MatchWindowParts.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <string>

HG_REGISTER_WINDOW(MysteryExploreUI);

namespace {

constexpr std::int64_t kExploreStone = 40198;
constexpr std::int64_t kExploreShopAsk = 110681;

// The tests run in order, so on short boards the low numbers win: with last = 3, map 2 gets di2
// although it is also last - 1. With last = 8 the pieces 1 to 8 use di1, di2, di3, di4, di3, di4,
// di5, di6.
std::string exploreBackground(std::int64_t map, std::int64_t last) {
    if (map == 1) {
        return "background/explore_di1.png";
    }
    if (map == 2) {
        return "background/explore_di2.png";
    }
    if (map == last - 1) {
        return "background/explore_di5.png";
    }
    if (map == last) {
        return "background/explore_di6.png";
    }
    return map % 2 == 1 ? "background/explore_di3.png" : "background/explore_di4.png";
}

// What the miss lines of the map pieces the window clones name.
constexpr const char* kMapCell = "mystery explore map";

}  // namespace

void MysteryExploreUI::build() {
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    widgets_ = Widgets{
        .frame = MatchWindowParts::bindFrame(
            *this, binder, ExploreDataPool::get(), kHelp,
            {.one = [this] { matchBtnEvent(1); }, .ten = [this] { matchBtnEvent(2); }}),
        .lapRed = binder.ref<engine::Node>("//Image_rewardRed"),
        .shop = binder.onClickRef<engine::ui::Button>("//Button_shop",
                                                      [] {
                                                          // Asked again at the click, because an event can
                                                          // also show this button without regard to the pool's
                                                          // shop value.
                                                          const auto& info =
                                                              ExploreDataPool::get().getInfoData();
                                                          if (info && info->shop > 0) {
                                                              ExploreMsg::sendExploreOpenShopEvent();
                                                          }
                                                      }),
        .stoneNum = binder.ref<engine::ui::Text>("//Text_stoneNum"),
        .lapsPanel = binder.ref<engine::Node>("//Panel_num"),
        .laps = binder.ref<engine::ui::Text>("//Panel_num/Text_exploreNum"),
        .keep = binder.ref<engine::Node>("//Panel_keep"),
        .rollPanel = binder.ref<engine::Node>("//Panel_btnPanel"),
        .map = binder.ref<engine::ui::ScrollView>("//ScrollView_map"),
        .mapModel = binder.ref<engine::Node>("//Panel_mapModel"),
        .stepModel = binder.ref<engine::Node>("//Panel_stepModel"),
        .portal = binder.ref<engine::Node>("//Panel_point"),
        .portalAnim = binder.ref<engine::Node>("//Panel_point/ArmatureNode_point"),
        .figure = binder.ref<engine::Node>("//Panel_hero"),
        .stone = binder.onClickRef<engine::ui::Button>(
            "//Button_stone", [this] { showUI(eUI::UI_ExploreRandom, ExploreRandomUI::Args{.page = 2}); }),
        .lapReward = binder.onClickRef<engine::ui::Button>("//Button_reward",
                                                           [this] { showUI(eUI::UI_ExploreRoundReward); }),
    };
    // The two models are only templates. They stay hidden, and each clone is made visible when it
    // is used.
    widgets_->mapModel->setVisible(false);
    widgets_->stepModel->setVisible(false);
    widgets_->shop->setVisible(false);
    widgets_->portal->setVisible(false);
    widgets_->portalAnim->setVisible(false);
    widgets_->keep->setVisible(false);
    mapWidth_ = widgets_->mapModel->getContentSize().width;
    // At least 1, because resetMap divides the visible height by it.
    mapHeight_ = std::max(1.0, static_cast<double>(widgets_->mapModel->getContentSize().height));
    widgets_->map->setDirection(engine::ui::ScrollDirection::Vertical);
    widgets_->map->addEventListener([this](engine::ui::ScrollView*, engine::ui::ScrollEventType type) {
        if (type == engine::ui::ScrollEventType::ContainerMoved) {
            onMapScrolled();
        }
    });

    registEvent([this](const evt::MYSTERY_MAINUPDATECD& tick) {
        // The tick event carries an entry number, so ticks for other entries are skipped.
        if (tick.entry == static_cast<int>(g_qzmztype::XDTM)) {
            updateTime();
        }
    });
    registEvent([this](const evt::MYSTERY_EXPLORESTEPSTART& hop) { stepStart(hop.direction); });
    // Undoes what stepStart and rollAction did to the panels, then repaints the score and the
    // costs.
    registEvent(EVT::MYSTERY_EXPLORESTEPFINISH, EventHandler([this](const EventArgs&) {
                    widgets_->keep->setVisible(false);
                    widgets_->rollPanel->setVisible(true);
                    setBaseInfo();
                    setCostInfo();
                }),
                this);
    registEvent([this](const evt::MYSTERY_EXPLORESETSHOPBTNSTATE& state) {
        widgets_->shop->setVisible(state.shown);
    });
    registEvent([this](const evt::MYSTERY_EXPLORESETRUNSTATE& state) {
        MatchWindowParts::paintClaimState(widgets_->frame, state.state);
    });
    registEvent(EVT::MYSTERY_EXPLOREUPDATEBASEINFO, EventHandler([this](const EventArgs&) { setBaseInfo(); }),
                this);
    registEvent(EVT::MYSTERY_EXPLOREUPDATEPAGEINFO, EventHandler([this](const EventArgs&) { setPageInfo(); }),
                this);
    registEvent(EVT::MYSTERY_EXPLORESHOWTEN, EventHandler([this](const EventArgs&) { showTenAnim(); }), this);
    registEvent(EVT::MYSTERY_EXPLORERESETMAP, EventHandler([this](const EventArgs&) {
                    if (const auto& info = ExploreDataPool::get().getInfoData()) {
                        resetMap(info->step);
                    }
                }),
                this);
    registEvent(EVT::MYSTERY_UPDATEREDPOINT, EventHandler([this](const EventArgs&) { updateRedPoint(); }),
                this);
    registEvent(EVT::USE_ITEM_CHANGED, EventHandler([this](const EventArgs&) { updateStone(); }), this);

    setBaseInfo();
    // Runs after the piece size was measured above, since the inner container's size and each
    // piece's place are computed from it.
    initMap();
    setCostInfo();
    setPageInfo();
    updateRedPoint();
}

void MysteryExploreUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->frame.topBar, this, 4);
}

// Without pool data it leaves the widgets as they are; the base info event calls it again later.
void MysteryExploreUI::setBaseInfo() {
    const auto& info = ExploreDataPool::get().getInfoData();
    if (!info) {
        return;
    }
    MatchWindowParts::paintScore(widgets_->frame, info->score, info->normalsortno, info->highsortno);
    widgets_->laps->setString(std::to_string(info->round));
    widgets_->shop->setVisible(info->shop > 0);
    updateStone();
}

// With no stones left the button disappears, so the count beside it matters only from 1 upwards.
void MysteryExploreUI::updateStone() {
    const std::int64_t stones = InventoryData::get().GetItemCount(ItemShowType::nomalcom, kExploreStone);
    widgets_->stone->setVisible(stones > 0);
    widgets_->stoneNum->setString(GlobalFun::getConsStr(MatchWindowParts::kTextCount, stones));
}

// Turns a point's position inside its map piece into one on the whole board. Pieces are stacked
// upwards from map 1: with a piece height of 600, a point at y 50 on map 3 lies at 50 + 2 * 600 =
// 1250. x is unchanged because each piece sits at x 0.
engine::Vec2 MysteryExploreUI::boardPosition(const XdtmPointRow& point) const {
    return {static_cast<float>(point.x),
            static_cast<float>(point.y + static_cast<double>(point.mapid - 1) * mapHeight_)};
}

// Only the loaded pieces are searched, so null is a normal answer for a map scrolled out of range.
engine::Node* MysteryExploreUI::mapNodeOf(std::int64_t map) const {
    for (const MapNode& node : maps_) {
        if (node.map == map) {
            return node.node;
        }
    }
    return nullptr;
}

void MysteryExploreUI::initMap() {
    const auto& info = ExploreDataPool::get().getInfoData();
    if (!info) {
        return;
    }
    // Set before resetMap, which does nothing while the count is 0.
    mapCount_ = ExploreDataPool::getLastMapid();
    widgets_->map->setInnerContainerSize(
        {static_cast<float>(mapWidth_), static_cast<float>(mapCount_ * mapHeight_)});
    resetMap(info->step);
}

// Rebuilds the loaded pieces around a place and puts the figure there without animation. Place 0
// is the start point, 1 to N are the cells, and the point looked up is always place + 1.
void MysteryExploreUI::resetMap(int place) {
    curStep_ = place;
    const XdtmPointRow* point = ExploreDataPool::getStepInfo(place + 1);
    if (point == nullptr || mapCount_ <= 0) {
        return;
    }
    const double visible = engine::Director::get().visibleHeight();
    // Enough pieces to fill the screen plus one spare for scrolling: a height of 1334 over pieces
    // of 600 gives 3 + 1 = 4. The board's own piece count is the upper limit.
    const std::int64_t n = std::min<std::int64_t>(mapCount_, engine::ceilWhole(visible / mapHeight_) + 1);
    startMap_ = point->mapid;
    endMap_ = startMap_ + n - 1;
    // Slides the range back when it runs past the top. With 8 maps, 4 pieces and the figure on map
    // 7, the range 7 to 10 becomes 5 to 8. It cannot drop below 1, because n never exceeds
    // mapCount_.
    if (endMap_ > mapCount_) {
        startMap_ -= endMap_ - mapCount_;
        endMap_ = mapCount_;
    }
    // The view's lower edge lies kFigureLift under the figure. A figure lower than that on the
    // first piece would show empty space beneath it, so the range moves down by one.
    if (startMap_ > 1 && point->mapid == startMap_ && point->y < kFigureLift) {
        --startMap_;
        --endMap_;
    }
    // Clones are made only while there are too few; later resets reuse them with new contents.
    while (static_cast<std::int64_t>(maps_.size()) < n) {
        engine::Node::Ptr clone = widgets_->mapModel->clone();
        clone->setVisible(true);
        // Anchored at the lower left corner, so that a piece's position is its bottom edge, as
        // boardPosition assumes.
        clone->setAnchorPoint({0, 0});
        widgets_->map->addChild(clone);
        maps_.push_back(MapNode{
            .node = *clone,
            .background = binderFor(*clone, kMapCell).ref<engine::ui::ImageView>("Image_bg"),
        });
    }
    for (std::int64_t i = 0; i < n; ++i) {
        MapNode& node = maps_[static_cast<std::size_t>(i)];
        node.node->setLocalZOrder(static_cast<int>(n - i));
        setMapInfo(node, startMap_ + i);
        node.node->setPosition({0, static_cast<float>((startMap_ + i - 1) * mapHeight_)});
    }
    // The figure must hang in the map before it is placed, because its position is in board
    // coordinates.
    buildFigure();
    widgets_->figure->setPosition(boardPosition(*point));
    jumpTo(boardPosition(*point).y);
    checkPointState();
}

// Fills a piece, new or reused, with the points of one map. Step cells are kept by slot and
// reused; callers update startMap_ and endMap_ first, as the portal check at the end reads them.
void MysteryExploreUI::setMapInfo(MapNode& node, std::int64_t map) {
    ++refills_;
    node.map = map;
    widgets_->portal->setVisible(false);
    node.background->loadTexture(exploreBackground(map, mapCount_));
    std::vector<const XdtmPointRow*> points = ExploreDataPool::getPointListByMapid(map);
    // Sorted into walking order, since the slot index decides which point is the portal and how
    // the cells overlap.
    std::sort(points.begin(), points.end(),
              [](const XdtmPointRow* a, const XdtmPointRow* b) { return a->defineid < b->defineid; });
    // The piece may have shown a map with more points, so leftover cells are hidden before the
    // needed ones are shown again.
    for (const std::optional<StepCell>& step : node.steps) {
        if (step && step->cell != nullptr) {
            step->cell->setVisible(false);
        }
    }
    const bool playing = ExploreDataPool::get().getEndtime() > 0;
    for (std::size_t j = 0; j < points.size(); ++j) {
        const XdtmPointRow& point = *points[j];
        const engine::Vec2 at{static_cast<float>(point.x), static_cast<float>(point.y)};
        // The start point and the end point are drawn as the portal instead of a cell.
        const bool portalHere = (map == 1 && j == 0) || (map == mapCount_ && j + 1 == points.size());
        if (portalHere) {
            // A single portal node serves both ends. The shared pointer keeps it alive between
            // leaving the old piece and joining the new one; its order 50 puts it above the cells,
            // which start at 40.
            engine::Node::Ptr keep = widgets_->portal->sharedPtr();
            if (widgets_->portal->getParent() != node.node) {
                widgets_->portal->removeFromParent(false);
                node.node->addChild(keep, 50);
            }
            widgets_->portal->setAnchorPoint({0.5, 0.5});
            widgets_->portal->setPosition(at);
            continue;
        }
        // The portal's slot is skipped, so on map 1 the first resize goes to 2 and slot 0 stays
        // empty until the piece shows another map.
        if (node.steps.size() <= j) {
            node.steps.resize(j + 1);
        }
        if (!node.steps[j]) {
            engine::Node::Ptr clone = widgets_->stepModel->clone();
            // Earlier cells are drawn above later ones: slot 0 gets order 40, slot 1 gets 39.
            node.node->addChild(clone, static_cast<int>(40 - j), "step_" + std::to_string(j + 1));
            StepCell& made = node.steps[j].emplace();
            // Null if the clone is not a Widget. The slot then stays taken and is passed over on
            // each fill.
            made.cell = std::dynamic_pointer_cast<engine::ui::Widget>(clone);
            if (made.cell != nullptr) {
                made.icon = binderFor(*made.cell, kMapCell).maybeRef<engine::ui::ImageView>("Image_icon");
            }
        }
        const StepCell& step = *node.steps[j];
        engine::ui::Widget* cell = step.cell.get();
        if (cell == nullptr) {
            continue;
        }
        cell->setVisible(true);
        cell->setAnchorPoint({0.5, 0.5});
        cell->setPosition(at);
        // The start point has defineid 1, so defineid 2 is cell 1.
        const std::int64_t cellNumber = point.defineid - 1;
        if (step.icon) {
            if (const std::string* iconName = ExploreDataPool::getIconByStep(cellNumber)) {
                (*step.icon)->loadTexture("mystery/icon_" + *iconName + ".png");
            }
        }
        cell->setTouchEnabled(playing);
        // The number is captured by value because the point list is gone by the time of a click.
        // The end time is checked again, as the game may have ended since the piece was filled.
        cell->addClickEventListener([this, cellNumber](engine::ui::Widget*) {
            if (ExploreDataPool::get().getEndtime() > 0) {
                showUI(eUI::UI_ExploreStepInfo,
                       ExploreStepInfoUI::Args{.cell = static_cast<int>(cellNumber)});
            }
        });
    }
    checkPointState();
}

// The portal may show only while an end of the board is loaded. In between it still hangs in a
// reused piece and would appear on the wrong map.
void MysteryExploreUI::checkPointState() {
    widgets_->portal->setVisible(startMap_ == 1 || endMap_ == mapCount_);
}

// Moves at most one piece per scroll event. The range and the nodes shift together, so the loaded
// maps stay consecutive.
void MysteryExploreUI::onMapScrolled() {
    if (maps_.empty() || mapCount_ <= 0) {
        return;
    }
    auto lowest = std::min_element(maps_.begin(), maps_.end(), [](const MapNode& a, const MapNode& b) {
        return a.node->getPosition().y < b.node->getPosition().y;
    });
    auto highest = std::max_element(maps_.begin(), maps_.end(), [](const MapNode& a, const MapNode& b) {
        return a.node->getPosition().y < b.node->getPosition().y;
    });
    // The lowest piece's bottom edge relative to the view's: 0 when they meet, negative once the
    // piece has slid below.
    const double b = lowest->node->getPosition().y + widgets_->map->getInnerContainerPosition().y;
    // The two limits keep a piece from jumping back and forth. With a height of 600, a lowest edge
    // at -611 sends that piece to the top; the next one is then at -11, which is not above -10.
    // Likewise -9 brings a piece in at -609, which is not below -610.
    if (b < -(mapHeight_ + 10) && endMap_ < mapCount_) {
        lowest->node->setPosition({0, static_cast<float>(highest->node->getPosition().y + mapHeight_)});
        // The range changes before the fill, which takes the new map number from it.
        ++startMap_;
        ++endMap_;
        setMapInfo(*lowest, endMap_);
    } else if (b > -10 && startMap_ > 1) {
        highest->node->setPosition({0, static_cast<float>(lowest->node->getPosition().y - mapHeight_)});
        --startMap_;
        --endMap_;
        setMapInfo(*highest, startMap_);
    } else {
        return;
    }
    // Comes after the fill, because sorting moves the elements that lowest and highest point to.
    mapSort();
    checkPointState();
}

// Restores the order of maps_ from bottom to top after a piece changed ends. Each node's step
// cells travel with it.
void MysteryExploreUI::mapSort() {
    std::sort(maps_.begin(), maps_.end(), [](const MapNode& a, const MapNode& b) {
        return a.node->getPosition().y < b.node->getPosition().y;
    });
    // The lower node is drawn above.
    for (std::size_t i = 0; i < maps_.size(); ++i) {
        maps_[i].node->setLocalZOrder(static_cast<int>(maps_.size() - i));
    }
}

// Moves the figure from the layout into the scrolling map, so that it scrolls with the board. Once
// it hangs there, further calls return at once and the portrait is not added twice.
void MysteryExploreUI::buildFigure() {
    if (widgets_->figure->getParent() == widgets_->map.get()) {
        return;
    }
    // Keeps the node alive while it has no parent.
    engine::Node::Ptr keep = widgets_->figure->sharedPtr();
    widgets_->figure->removeFromParent(false);
    widgets_->figure->setName("hero");
    // Far above the pieces, whose orders run from 1 to the number of pieces.
    widgets_->map->addChild(keep, 1000);
    // Without a main partner the panel stays without a portrait, but it still takes part in every
    // hop.
    if (const bag::HeroPtr hero = getMainPartner()) {
        const GlobalFun::FaceModel look = GlobalFun::getKnightIconAndModel(
            hero->data.uuid, hero->data.defineid, hero->data.tplevel, hero->data.fslevel);
        auto image = engine::ui::ImageView::create();
        image->setScale(0.45f);
        GlobalFun::setHeroModle(image.get(), look.model);
        widgets_->figure->addChild(image);
    }
}

// Puts the view's lower edge kFigureLift below the figure. Percent runs from the top, 0, to the
// bottom, 100: with a travel of 3600 and a wanted edge at 900, it is (3600 - 900) / 3600 * 100 =
// 75. Near the board's ends the clamp holds the view inside.
void MysteryExploreUI::jumpTo(double figureHeight) {
    const double travel = mapCount_ * mapHeight_ - widgets_->map->getContentSize().height;
    if (travel <= 0) {
        return;
    }
    const double percent = std::clamp((travel - (figureHeight - kFigureLift)) / travel * 100, 0.0, 100.0);
    widgets_->map->jumpToPercentVertical(static_cast<float>(percent));
}

// Uses the same formula as jumpTo, so a hop ends with the view where a reset at that place would
// put it.
void MysteryExploreUI::scrollTo(double figureHeight, double seconds) {
    const double travel = mapCount_ * mapHeight_ - widgets_->map->getContentSize().height;
    // The whole board fits the view, so there is nothing to scroll and no valid divisor.
    if (travel <= 0) {
        return;
    }
    const double percent = std::clamp((travel - (figureHeight - kFigureLift)) / travel * 100, 0.0, 100.0);
    widgets_->map->scrollToPercentVertical(static_cast<float>(percent), static_cast<float>(seconds), false);
}

// Plays one hop, forward for 1 and back for -1. The place changes at the start of the hop, so
// curStep_ already names the target while the figure is in the air.
void MysteryExploreUI::stepStart(int direction) {
    widgets_->keep->setVisible(true);
    widgets_->rollPanel->setVisible(false);
    const XdtmPointRow* from = ExploreDataPool::getStepInfo(curStep_ + 1);
    if (from == nullptr) {
        return;
    }
    curStep_ += direction;
    const XdtmPointRow* to = ExploreDataPool::getStepInfo(curStep_ + 1);
    if (to == nullptr) {
        engine::log::error("the explore board has no point {} to hop onto", curStep_ + 1);
        // Takes the step back and asks the pool to go on, as stepEnd would have done; otherwise
        // the walk would stop here with the roll panel hidden.
        curStep_ -= direction;
        ExploreDataPool::get().startRandomMove();
        return;
    }
    const engine::Vec2 start = boardPosition(*from);
    const engine::Vec2 target = boardPosition(*to);
    const double dx = target.x - start.x;
    const double dy = target.y - start.y;
    // 0.4 seconds matches the four moves of 0.1 below, so view and figure arrive together.
    scrollTo(target.y, 0.4);
    const engine::Vec2 at = widgets_->figure->getPosition();
    // Offsets count from where the figure stands. A forward hop with dx 80 and dy 40 passes (20,
    // 80), (40, 120) and (60, 130) and lands on (80, 40); a backward hop has a lower arc.
    auto hopTo = [&](double part, double lift) {
        return engine::MoveTo::create(
            0.1, {static_cast<float>(at.x + dx * part), static_cast<float>(at.y + lift + dy * part)});
    };
    const bool forward = direction > 0;
    widgets_->figure->runAction(engine::Sequence::create(hopTo(0.25, 70), hopTo(0.5, forward ? 100 : 90),
                                                         hopTo(0.75, forward ? 100 : 70), hopTo(1, 0),
                                                         engine::CallFunc::create([this] { stepEnd(); })));
}

void MysteryExploreUI::stepEnd() {
    // True on the end point: with 40 cells it is place 41. The pool is not asked for a move here;
    // that waits until the figure has come out at the start and hopped onto cell 1.
    if (curStep_ - 1 == ExploreDataPool::cellCount()) {
        curStep_ = 0;
        showEndAnim();
        return;
    }
    ExploreDataPool::get().startRandomMove();
}

// Shrinks the figure into the portal, then moves the board back to the start. kPortalSeconds plus
// 0.5 has to cover the 0.7 seconds of shrinking, or the figure would be seen jumping.
void MysteryExploreUI::showEndAnim() {
    widgets_->figure->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.5), engine::ScaleTo::create(0.2, 0)));
    widgets_->portalAnim->setVisible(true);
    widgets_->portalAnim->runAction(
        engine::Sequence::create(engine::DelayTime::create(kPortalSeconds), engine::CallFunc::create([this] {
                                     widgets_->portalAnim->runAction(engine::Sequence::create(
                                         engine::DelayTime::create(0.5), engine::CallFunc::create([this] {
                                             // Resets first, because the start animation hops from
                                             // place 0 and needs the first piece loaded.
                                             resetMap(0);
                                             showStartAnim();
                                         })));
                                 })));
}

void MysteryExploreUI::showStartAnim() {
    // Starts from nothing, so the figure can grow out of the portal at its new place.
    widgets_->figure->setScale(0);
    widgets_->figure->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.5), engine::ScaleTo::create(0.2, 1)));
    widgets_->portalAnim->setVisible(true);
    widgets_->portalAnim->runAction(
        engine::Sequence::create(engine::DelayTime::create(kPortalSeconds), engine::CallFunc::create([this] {
                                     // Not a pool step: the pool counted N to 1 as one.
                                     stepStart(1);
                                 })));
}

// Shows a ten-roll without single hops. The board is rebuilt from the pool's step while the figure
// is faded out, so that step must be current before the event arrives; the pool's roll ends only
// after the figure is back.
void MysteryExploreUI::showTenAnim() {
    widgets_->figure->runAction(engine::Sequence::create(
        engine::FadeOut::create(0.5), engine::CallFunc::create([this] { initMap(); }),
        engine::DelayTime::create(0.2), engine::FadeIn::create(0.5),
        engine::CallFunc::create([] { ExploreDataPool::get().endRandom(); })));
}

// Mode 1 rolls once, any other mode ten times. If the payment check refuses, nothing is sent and
// nothing changes.
void MysteryExploreUI::rollAction(int mode) {
    ExploreDataPool& pool = ExploreDataPool::get();
    auto& info = pool.mutableInfo();
    if (!info) {
        return;
    }
    if (!MatchWindowParts::paysForDraw(*this, mode == 1, info->freetimes, pool.getCost())) {
        return;
    }
    ExploreMsg::sendExploreRandomEvent(mode == 1 ? 1 : 10);
    // The local shop offer ends with the roll, without waiting for an answer, so the button and
    // the confirmation question agree with it.
    info->shop = 0;
    widgets_->shop->setVisible(false);
    widgets_->keep->setVisible(true);
}

// Rolling discards an open shop, so the player is asked first. The callback carries only the mode,
// and rollAction reads the pool afresh when the player confirms.
void MysteryExploreUI::matchBtnEvent(int mode) {
    const auto& info = ExploreDataPool::get().getInfoData();
    if (!info) {
        return;
    }
    if (info->shop > 0) {
        showUI(eUI::UI_CommonNewMessage,
               CommonNewMessageBox::Args{.text = GlobalFun::getConsStr(kExploreShopAsk),
                                         .kind = 2,
                                         .confirm = [this, mode] { rollAction(mode); }});
        return;
    }
    rollAction(mode);
}

void MysteryExploreUI::setCostInfo() {
    ExploreDataPool& pool = ExploreDataPool::get();
    if (const auto& info = pool.getInfoData()) {
        MatchWindowParts::paintCosts(widgets_->frame.costs, info->freetimes, pool.getCost());
    }
}

// An end time above 0 means the game is running; otherwise the end view replaces the play
// controls.
void MysteryExploreUI::setPageInfo() {
    const bool playing = ExploreDataPool::get().getEndtime() > 0;
    MatchWindowParts::paintPage(widgets_->frame, playing);
    if (!playing) {
        setEndInfo();
    }
}

void MysteryExploreUI::setEndInfo() {
    widgets_->lapReward->setVisible(false);
    widgets_->lapsPanel->setVisible(false);
    // Stops the player from dragging the board once the game is over.
    widgets_->map->setTouchEnabled(false);
    MatchWindowParts::paintEndView(widgets_->frame, ExploreDataPool::get());
}

void MysteryExploreUI::updateRedPoint() {
    widgets_->lapRed->setVisible(ExploreDataPool::get().getRedState());
}

void MysteryExploreUI::updateTime() {
    MatchWindowParts::paintCountdown(widgets_->frame, ExploreDataPool::get());
}
