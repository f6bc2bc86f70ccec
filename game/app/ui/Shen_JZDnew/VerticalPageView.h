#pragma once

// The tower's vertical views over a host panel: `VerticalPageView` (the stage list) and its variant
// `VerticalScrolView` (the layer list, with a foreground). The geometry is VerticalLayout's; these classes
// bind it to the panel's touches and frames and put its results on the item nodes. A panel serves one view
// at a time: binding a new view replaces the earlier view's touch listener and per-frame update.

#include "app/ui/Shen_JZDnew/VerticalLayout.h"

#include "engine/base/Scheduler.h"
#include "engine/ui/Layout.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class VerticalPageView;

// One page: a node of the item's size, anchored at its centre, around one content node (its container).
class PageItem : public engine::Node {
  public:
    using Ptr = std::shared_ptr<PageItem>;
    using ClickListener = std::function<void(PageItem*, bool)>;

    static Ptr create(engine::Size size, engine::Node::Ptr content = nullptr);
    std::string typeName() const override { return "PageItem"; }

    // Replaces the container; without a node an empty panel of the item's size. Drags on it reach the view.
    void setContainer(engine::Node::Ptr content);
    engine::Node* getContainer() const { return container_.get(); }
    void addChildEx(const engine::Node::Ptr& node);
    void runUpAndDownAni(double seconds, float distance);
    void stopUpAndDownAni();
    void setPageView(const std::weak_ptr<VerticalPageView>& view) { pageView_ = view; }
    // The item's page in its view, -1 without one.
    int getIdx() const;
    void addClickListener(ClickListener listener) { clickListener_ = std::move(listener); }
    void doClickListener(bool flag);
    void clickCheck() { doClickListener(true); }
    // For a touchable widget of the item: pressed it grows to 1.1, released it clicks; nothing but the
    // release of a press while the view scrolls.
    void onTouchEvent(engine::ui::Widget* widget, engine::ui::TouchEventType type);

  private:
    engine::Node::Ptr container_;
    bool touchFlag_ = false;
    ClickListener clickListener_;
    std::weak_ptr<VerticalPageView> pageView_;
};

class VerticalPageView : public std::enable_shared_from_this<VerticalPageView> {
  public:
    using Ptr = std::shared_ptr<VerticalPageView>;
    using SelectTest = std::function<bool(VerticalPageView&, int)>;

    virtual ~VerticalPageView() = default;
    // A missing panel is a ScriptError.
    static Ptr create(engine::ui::Layout::Ptr panel);
    static PageItem::Ptr createItem(engine::Size size, engine::Node::Ptr content = nullptr);

    // A missing item is a ScriptError.
    void addItem(const PageItem::Ptr& item);
    void removeItem(const PageItem* item);
    void removeItemByIndex(int index);
    // Empties the panel (whatever an earlier view left there too) and puts the backdrops back.
    virtual void removeAllItems();
    int getItemsNum() const { return static_cast<int>(childItems_.size()); }
    PageItem* getItem(int index) const;
    int getItemIndex(const PageItem* item) const;
    void setItemSize(engine::Size size) { layout_.setItemSize(size); }

    void setCurPageIndex(int index) { layout_.setCurPageIndex(index); }
    int getCurPageIndex() const { return layout_.getCurPageIndex(); }
    void scrollToPage(int index) { layout_.scrollToPage(index); }
    bool nextPage() { return layout_.nextPage(); }
    bool prePage() { return layout_.prePage(); }
    bool canTurnPrePage() const { return layout_.canTurnPrePage(); }
    bool canTurnNextPage() const { return layout_.canTurnNextPage(); }
    bool canSelect(int index) const { return layout_.canSelect(index); }
    bool isAutoScrolling() const { return layout_.isAutoScrolling(); }
    void setCanSelectFunc(SelectTest test);
    void addEventListener(std::function<void(int)> callback) {
        layout_.addEventListener(std::move(callback));
    }

    void setBackground(const engine::Node::Ptr& node);
    virtual void updateLayer();
    void setBounceState(eBounceState state) { layout_.setBounceState(state); }
    void setBounceLength(float length) { layout_.setBounceLength(length); }
    void changeBounceLength(float change) { layout_.changeBounceLength(change); }
    void setMaxBounceLenght(float length) { layout_.setMaxBounceLenght(length); }

    void setVisibleMinScale(float scale) { layout_.visibleMinScale = scale; }
    void setVisibleMinOpacity(float opacity) { layout_.visibleMinOpacity = opacity; }

    engine::ui::Layout* panel() const { return panel_.get(); }
    const VerticalLayout& layout() const { return layout_; }
    engine::Node* background() const { return background_.get(); }

  protected:
    VerticalPageView(engine::ui::Layout::Ptr panel, VerticalLayout::Kind kind);
    static void bind(const Ptr& view);
    // Puts the model's display on the nodes.
    void apply(bool withZorder);

    engine::ui::Layout::Ptr panel_;
    VerticalLayout layout_;
    std::vector<PageItem::Ptr> childItems_;
    engine::Node::Ptr background_;

  private:
    void update(double seconds);
    void onTouchCallback(const std::string& phase);
};

// The layer list's variant: no scaling, fading or stacking, elastic only downwards (1400 points unless the
// owner says otherwise), and a foreground in front of every item.
class VerticalScrolView : public VerticalPageView {
  public:
    using Ptr = std::shared_ptr<VerticalScrolView>;

    static Ptr create(engine::ui::Layout::Ptr panel);
    // An item of the node's own content size.
    static PageItem::Ptr createItem(const engine::Node::Ptr& content);

    void setFrontground(const engine::Node::Ptr& node);
    engine::Node* frontground() const { return frontground_.get(); }
    void removeAllItems() override;
    void updateLayer() override;

  private:
    explicit VerticalScrolView(engine::ui::Layout::Ptr panel);

    engine::Node::Ptr frontground_;
};
