#pragma once

#include "engine/ui/ScrollView.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::ui {

enum class ListViewGravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };
enum class ListViewEventType { OnSelectedItemStart, OnSelectedItemEnd };

// A scroll view whose items stand in one column (vertical) or one row (horizontal), from the top or from the
// left, `itemsMargin` apart, each item measured by its content size times its scale. Inserts and removes
// lay the list out again once, when it is next looked at: the container's size or position, a jump or
// scroll, a touch, a drawing, a clone, or the next frame. So filling n rows costs n item walks, not n*n/2,
// even when each row is bound through getItem as it comes. Code that reads an item's position right after
// an insert, before any of those, calls refreshView() first, as does an item that changes its own size. When
// the layout changes the content's size, the view shows the top-left again. A touch that starts on an item
// makes it the selected one and fires the selection events.
class ListView : public ScrollView {
  public:
    using Ptr = std::shared_ptr<ListView>;
    using EventCallback = std::function<void(ListView*, ListViewEventType)>;
    using ScrollView::addEventListener;

    // The most rows a window builds from a server list: more than a player scrolls through. The bound is
    // the caller's (shownRows), whose binding loop must stop where its rows do; long lists belong in a
    // table view, which builds only the rows in sight.
    static constexpr std::size_t kMaxItems = 1000;
    // min(listed, kMaxItems); logs once a frame (naming `what`) when rows are left out.
    static std::size_t shownRows(std::size_t listed, std::string_view what);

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
    EventCallback listCallback_;
};

}  // namespace engine::ui
