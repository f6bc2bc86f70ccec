#pragma once

// The geometry of the tower's two vertical views, without nodes: pages stacked upwards from the bottom edge
// of a panel, the current page in the bottom place, paging by drags of more than 50 points in 0.4 s, and an
// elastic offset that springs back in 0.2 s. The page kind also shrinks, winds, stacks and fades the pages
// above the current one; the scroll kind draws every page at full size and distance and allows an elastic
// drag only downwards. The views (VerticalPageView.h) put the results on their nodes. Pages count from 1.

#include "engine/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

enum class eVerticalScrollDirection { SD_Down = 1, SD_Up = 2 };
// `NONE` stands for the state without an elastic offset (`NULL` is taken by the language).
enum class eBounceState { NONE = 0, DRAG = 1, BOUNCE = 2 };

class VerticalLayout {
  public:
    enum class Kind { Page, Scroll };

    static constexpr double kScrollSeconds = 0.4;
    static constexpr double kBounceSeconds = 0.2;
    static constexpr float kTurnTravel = 50;
    static constexpr float kPageBounce = 150;
    static constexpr float kScrollBounce = 1400;

    // Where one item is drawn: its centre, scale, opacity and z-order.
    struct Display {
        float x = 0;
        float y = 0;
        float scale = 1;
        std::uint8_t opacity = 255;
        bool visible = true;
        int zOrder = 0;
    };

    // Which display work the last frame did.
    enum class Pass { None, Layout, Bounce, Drag, Scroll };

    VerticalLayout(Kind kind, float panelWidth);

    Kind kind() const { return kind_; }

    // Items. The first item added fixes the item size when none was set.
    void addItem(engine::Size contentSize);
    // Closes the gap: each later item takes over the place of the one before. Out of range: nothing.
    bool removeItemByIndex(int index);
    void removeAllItems();
    int getItemsNum() const { return static_cast<int>(items_.size()); }
    void setItemSize(engine::Size size) { itemSize_ = size; }
    engine::Size getItemSize() const { return itemSize_; }
    float getUnrealY(int index) const;
    const Display& display(int index) const;

    // Paging.
    void setCurPageIndex(int index);
    int getCurPageIndex() const { return curPageIndex_; }
    void scrollToPage(int index);
    bool nextPage();
    bool prePage();
    bool canTurnPrePage() const;
    bool canTurnNextPage() const;
    bool canSelect(int index) const;
    void setCanSelectFunc(std::function<bool(int)> test) { selectStateFunc_ = std::move(test); }
    void addEventListener(std::function<void(int)> callback) { turnPageCallback_ = std::move(callback); }
    bool isAutoScrolling() const { return isAutoScrolling_; }
    eVerticalScrollDirection autoScrollDirection() const { return autoScrollDirection_; }
    float autoScrollDistance() const { return autoScrollDistance_; }

    // Elastic offset (positive: content pulled up).
    void setBounceState(eBounceState state);
    eBounceState bounceState() const { return bounceState_; }
    void setBounceLength(float length);
    void changeBounceLength(float change);
    float bounceLength() const { return curBounceLength_; }
    void setMaxBounceLenght(float length) { maxBounceLenght_ = length; }
    float maxBounceLenght() const { return maxBounceLenght_; }

    // Touches, with positions in points; only their vertical travel counts.
    void touchBegan(engine::Vec2 position);
    void touchMoved(engine::Vec2 position);
    void touchEnded();

    // One frame: at most one of a due layout, the spring-back, the drag and the scroll. Answers what ran;
    // an idle view does nothing.
    Pass update(double seconds);
    bool layoutRequested() const { return requestDoLayout_; }

    // The backdrop's place for a backdrop of that height over a panel of that height: the background stays
    // between 0 and -(height - panel height); the foreground (`lowerBound` false) never rises above 0.
    engine::Vec2 layerPosition(float layerHeight, float panelHeight, bool lowerBound) const;

    // Display passes run so far (a count of the work done, for the idle check).
    std::uint64_t displayPasses() const { return displayPasses_; }

    float visibleMinScale = 0;
    float visibleMinOpacity = 0;

  private:
    struct Item {
        float unrealY = 0;
        Display display;
    };

    float h() const { return itemSize_.height; }
    float y(const Item& item) const { return item.unrealY + curBounceLength_; }
    void calcUnrealPos();
    void movePages(float amount);
    void calcNewCurIndex();
    void autoScroll(double seconds);
    void autoBounce(double seconds);
    void updateItemsPosition();
    void updateItemsScale();
    void updateItemsOpacity();
    void updateItemsLocalZorder();
    void showAll(bool withZorder);

    Kind kind_;
    engine::Vec2 center_;
    std::vector<Item> items_;
    int curPageIndex_ = 1;
    std::function<void(int)> turnPageCallback_;
    std::function<bool(int)> selectStateFunc_;
    bool isAutoScrolling_ = false;
    eVerticalScrollDirection autoScrollDirection_ = eVerticalScrollDirection::SD_Down;
    float autoScrollDistance_ = 0;
    float autoScrollSpeed_ = 0;
    engine::Size itemSize_{1, 1};
    bool requestDoLayout_ = false;
    float maxBounceLenght_;
    float curBounceLength_ = 0;
    eBounceState bounceState_ = eBounceState::NONE;
    float autoBounceSpeed_ = 0;
    engine::Vec2 turnPagePos_;
    std::optional<engine::Vec2> oldMovePos_;
    std::optional<eVerticalScrollDirection> oldDragDir_;
    std::uint64_t displayPasses_ = 0;
};
