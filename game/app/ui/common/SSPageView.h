#pragma once

// The pager: turns a panel of a window's layout into a row of pages the player drags. On release the pager
// turns to the next or previous page when the current one moved far enough, else slides it back; every turn
// is a constant-speed slide of 0.2 s driven by the pager's own frame callback on the panel, and the
// listener hears "TURNING" when a slide ends. Pages are counted from 1.

#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/Layout.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SSPageView : public std::enable_shared_from_this<SSPageView> {
  public:
    enum class TouchDirection { LEFT = 1, RIGHT = 2, UP = 3, DOWN = 4 };
    enum class Direction { HORIZONTAL = 1, VERTICAL = 2 };
    enum class AutoScrollDirection { LEFT = 1, RIGHT = 2, UP = 3, DOWN = 4 };

    struct Event {
        std::string name;  // "TURNING"
        MadeWidget<engine::ui::Widget> target = nullptr;
    };
    using Listener = std::function<void(const Event&)>;

    static constexpr double kSlideSeconds = 0.2;

    static std::shared_ptr<SSPageView> create(std::shared_ptr<engine::ui::Layout> container);

    // Installs the frame callback; without it nothing slides and inserted pages are not laid out.
    void onUpdate();
    void addEventListener(Listener listener) { listener_ = std::move(listener); }

    void addPage(const engine::ui::Widget::Ptr& page);
    void insertPage(const engine::ui::Widget::Ptr& page, int index);
    void removePage(const engine::ui::Widget* page);
    void removePageAtIndex(int index);

    const std::vector<engine::ui::Widget::Ptr>& getPages() const { return pages_; }
    int getPageCount() const { return static_cast<int>(pages_.size()); }
    // -1 while there are no pages.
    int getCurPageIndex() const { return curPageIdx_; }
    engine::Size getContentSize() const { return pageview_->getContentSize(); }
    engine::ui::Layout* getContainer() const { return pageview_.get(); }

    // Jumps at the next layout pass; no event.
    void setCurPageIndex(int index);
    // Slides there in 0.2 s; an index outside the pages is ignored.
    void scrollToPage(int index);

    // Above 0, else a ScriptError ("Invalid threshold!").
    void setCustomScrollThreshold(float points);
    void setUsingCustomScrollThreshold(bool use) { usingCustomScrollThreshold_ = use; }
    void setDirection(Direction direction);
    void setTouchEnabled(bool enabled) { pageview_->setTouchEnabled(enabled); }
    void setClippingEnabled(bool enabled) { pageview_->setClippingEnabled(enabled); }

    bool isAutoScrolling() const { return isAutoScrolling_; }

    // Hooks for windows; they do nothing here.
    virtual void interceptTouchEvent() {}
    virtual void onTouchPageItem() {}
    virtual ~SSPageView() = default;

  protected:
    explicit SSPageView(std::shared_ptr<engine::ui::Layout> container);

  private:
    void onTouchEvent(const std::string& name);
    void handleMoveLogic(engine::Vec2 position);
    void handleReleaseLogic();
    void movePages(float offset);
    void update(double dt);
    void autoScroll(double dt);
    void doLayout();
    void prepareChildren(const engine::ui::Widget::Ptr& page);
    bool holds(const engine::ui::Widget* page) const;
    float leftEdge(const engine::ui::Widget& page) const;
    float rightEdge(const engine::ui::Widget& page) const;
    float containerExtent() const;
    void fireTurning();

    std::shared_ptr<engine::ui::Layout> pageview_;
    std::vector<engine::ui::Widget::Ptr> pages_;
    int curPageIdx_ = -1;
    bool doLayoutDirty_ = true;
    bool isAutoScrolling_ = false;
    float autoScrollDistance_ = 0;
    float autoScrollSpeed_ = 0;
    AutoScrollDirection autoScrollDirection_ = AutoScrollDirection::LEFT;
    bool usingCustomScrollThreshold_ = false;
    float customScrollThreshold_ = 0;
    std::optional<engine::Vec2> previousPosition_;
    TouchDirection touchMoveDirection_ = TouchDirection::LEFT;
    // The first and the last page; null without pages.
    MadeWidget<engine::ui::Widget> leftBoundaryChild_ = nullptr;
    MadeWidget<engine::ui::Widget> rightBoundaryChild_ = nullptr;
    float leftBoundary_ = 0;
    float rightBoundary_ = 0;
    Direction direction_ = Direction::HORIZONTAL;
    bool updateInstalled_ = false;
    Listener listener_;
};
