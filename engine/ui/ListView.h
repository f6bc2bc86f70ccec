#pragma once

#include "engine/ui/ScrollView.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {

enum class ListViewGravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };
enum class ListViewEventType { OnSelectedItemStart, OnSelectedItemEnd };

// A scroll view whose items stand in one column (vertical) or one row (horizontal), from the top or from the
// left, `itemsMargin` apart, each item measured by its content size times its scale. Inserts and removes
// lay the list out again once, when it is next read: getItem, getItems, the container's size or position,
// a jump or scroll, a touch, a clone, or the next frame. So filling n rows costs n item walks, not n*n/2.
// Code that reads an item's position through its own pointer right after an insert calls refreshView()
// first, as does an item that changes its own size. When the layout changes the content's size, the view
// shows the top-left again. A touch that starts on an item makes it the selected one and fires the
// selection events. A list holds at most kMaxItems items, more than a player scrolls through: a server
// list of any length builds no more rows than that, and the refused rest is logged once.
class ListView : public ScrollView {
  public:
    using Ptr = std::shared_ptr<ListView>;
    using EventCallback = std::function<void(ListView*, ListViewEventType)>;
    using ScrollView::addEventListener;

    static constexpr std::size_t kMaxItems = 1000;

    ListView();
    static Ptr create() { return std::make_shared<ListView>(); }
    std::string typeName() const override { return "ListView"; }

    // The template of pushBackDefaultItem and insertDefaultItem; the list keeps its own copy.
    void setItemModel(const Node::Ptr& model);
    const Node::Ptr& getItemModel() const { return itemModel_; }
    void pushBackDefaultItem();
    void insertDefaultItem(std::size_t index);
    void pushBackCustomItem(const Node::Ptr& item);
    // An index past the end appends.
    void insertCustomItem(const Node::Ptr& item, std::size_t index);
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    // Null past the end.
    Node* getItem(std::size_t index) const;
    const std::vector<Node::Ptr>& getItems() const;
    std::size_t getItemCount() const;
    // Further inserts are refused; a caller that builds rows from a long list stops here.
    bool isFull() const { return getItemCount() >= kMaxItems; }
    // -1 when the node is not an item of this list.
    long getIndex(const Node* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return itemsMargin_; }
    void setGravity(ListViewGravity gravity);
    ListViewGravity getGravity() const { return gravity_; }

    // Lays the items out again now.
    void refreshView();
    // Lays out every list with a pending layout; the touch dispatcher asks before it hit-tests.
    static void layOutPending();
    void doLayout() { refreshView(); }
    // Puts the point `itemAnchor` of the item (0..1 in the item) at the point `positionRatioInView` of the
    // view.
    void jumpToItem(std::size_t index, Vec2 positionRatioInView, Vec2 itemAnchor);
    void scrollToItem(std::size_t index, Vec2 positionRatioInView, Vec2 itemAnchor, float seconds = 0.5f);

    long getCurSelectedIndex() const { return selectedIndex_; }
    void addEventListener(EventCallback callback) { listCallback_ = std::move(callback); }

    void setContentSize(Size size) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) override;

  protected:
    explicit ListView(Bare bare);
    void settleLayout() const override;
    Node::Ptr createCloneInstance() const override;
    void copyPropertiesFrom(const Node& source) override;

  private:
    void resolveItems() const;
    Vec2 containerPositionFor(std::size_t index, Vec2 positionRatioInView, Vec2 itemAnchor) const;
    void fireListEvent(ListViewEventType type);
    void requestLayout();

    mutable std::vector<Node::Ptr> items_;
    // After a clone: where each item stands among the inner container's children.
    mutable std::vector<std::size_t> pendingItemOrder_;
    mutable bool itemsPending_ = false;
    Node::Ptr itemModel_;
    float itemsMargin_ = 0;
    ListViewGravity gravity_ = ListViewGravity::CenterVertical;
    long selectedIndex_ = -1;
    bool layoutPending_ = false;
    std::size_t refusedItems_ = 0;
    EventCallback listCallback_;
};

}  // namespace engine::ui
