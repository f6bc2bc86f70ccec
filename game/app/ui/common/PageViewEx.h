#pragma once

// The carousel: items on an endless ring around a panel's horizontal centre, the current one large and
// opaque in the middle, the others smaller, fainter, closer together and higher the further they are. A drag
// turns the ring (items that pass one end reappear at the other, the item nearest the centre becomes
// current); on release the ring glides in 0.2 s until the current item stands in the centre. A short touch
// reports the item under it. Items are counted from 1.

#include "engine/ui/Layout.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class eEventType { ET_TurnPage = 1, ET_Clicked = 2 };
enum class eScrollDirection { SD_Left = 1, SD_Right = 2 };
enum class eWeightDirection { WD_Left = 1, WD_Right = 2 };

class PageViewEx : public std::enable_shared_from_this<PageViewEx> {
  public:
    using TurnPageCallback = std::function<void(eEventType, int index)>;
    using ClickedCallback = std::function<void(eEventType, engine::ui::Widget* item)>;

    static constexpr double kGlideSeconds = 0.2;
    static constexpr float kTapTravel = 25;

    static std::shared_ptr<PageViewEx> create(std::shared_ptr<engine::ui::Layout> panel);

    // A missing item is ignored; an index below the count inserts there (1-based), otherwise appends. The
    // ring is not laid out again.
    void addItem(const engine::ui::Widget::Ptr& item, std::optional<int> index = std::nullopt);
    void removeItem(const engine::ui::Widget* item);
    void removeItemByIndex(int index);
    void removeAllItems();
    int getItemsNum() const { return static_cast<int>(childItems_.size()); }
    // An index outside 1 to the count is a ScriptError ("out of range").
    engine::ui::Widget* getItem(int index) const;

    void setItemMargin(float points) { margin_ = points; }
    // Makes the item current and lays the whole ring out around it.
    void setCurPageIndex(int index);
    int getCurPageIndex() const { return curPageIndex_; }
    // Glides until that item stands in the centre; a missing entry is ignored.
    void scrollToPage(int index);

    void addEventListener(TurnPageCallback callback) { turnPageCallback_ = std::move(callback); }
    void addClickedListener(ClickedCallback callback) { clickedCallback_ = std::move(callback); }

    eWeightDirection getWeightDirection() const;
    // The item's position along the ring's straight line.
    float getUnrealX(int index) const;
    float getCenter() const { return center_; }
    bool isAutoScrolling() const { return isAutoScrolling_; }

    // Windows write these directly.
    float visibleMinScale = 0;
    float visibleMinOpacity = 0;

  private:
    explicit PageViewEx(std::shared_ptr<engine::ui::Layout> panel);

    struct Item {
        engine::ui::Widget::Ptr widget;
        float unrealX = 0;
    };

    int wrap(int index) const;
    float slotWidth(int index) const;
    Item& at(int index) { return childItems_[static_cast<std::size_t>(index - 1)]; }
    const Item& at(int index) const { return childItems_[static_cast<std::size_t>(index - 1)]; }

    void updateView();
    void calcUnrealPos();
    void updateItemsPosition();
    void updateItemsScale();
    void updateItemsOpacity();
    void movePages(float dx);
    void calcNewCurIndex();
    void update(double dt);
    void autoScroll(double dt);
    void onTouchCallback(const std::string& name);
    void handleMoveLogic(engine::Vec2 position);
    void reportTap(engine::Vec2 worldPoint);

    std::shared_ptr<engine::ui::Layout> panel_;
    float center_ = 0;
    std::vector<Item> childItems_;
    int curPageIndex_ = 0;
    float margin_ = 0;
    TurnPageCallback turnPageCallback_;
    ClickedCallback clickedCallback_;
    bool isAutoScrolling_ = false;
    eScrollDirection autoScrollDirection_ = eScrollDirection::SD_Left;
    float autoScrollDistance_ = 0;
    float autoScrollSpeed_ = 0;
    int autoScrollTarget_ = 0;
    bool isScrollFlag_ = false;
    std::optional<engine::Vec2> touchBeganPos_;
    std::optional<engine::Vec2> oldMovePos_;
};
