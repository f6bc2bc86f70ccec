#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {

enum class PageViewEventType { Turning };
// What moved the view in the turn being reported: the player's drag, or a call of the program.
enum class PageTurnSource { Drag, Scroll };

// Pages side by side (horizontal, page 0 at the left) or stacked (vertical, page 0 at the top), each as large
// as the view. A drag moves the pages with the finger; on release the view turns to the neighbouring page
// when the current page moved at least the turn threshold (half the view unless a custom one is set) and
// otherwise slides back. Turning is an automatic scroll of kTurnSeconds; the current index takes the
// target at its start. Turning fires when such a scroll ends on another page than the one current before
// it: after a drag past the threshold or a scrollToPage to a new page. Sliding back fires nothing.
class PageView : public ScrollView {
  public:
    using Ptr = std::shared_ptr<PageView>;
    using EventCallback = std::function<void(PageView*, PageViewEventType)>;
    using ScrollView::addEventListener;

    static constexpr float kTurnSeconds = 0.3f;

    PageView();
    static Ptr create() { return std::make_shared<PageView>(); }
    std::string typeName() const override { return "PageView"; }

    // A page already held, or one with another parent, is refused (logged).
    void addPage(const Node::Ptr& page);
    // An index past the end appends.
    void insertPage(const Node::Ptr& page, std::size_t index);
    void removePage(const Node* page);
    void removePageAtIndex(std::size_t index);
    void removeAllPages();
    const std::vector<Node::Ptr>& getPages() const;
    std::size_t getPageCount() const { return getPages().size(); }
    // Null past the end.
    Node* getPage(std::size_t index) const;

    // -1 while there are no pages.
    long getCurrentPageIndex() const { return currentPage_; }
    long getCurPageIndex() const { return currentPage_; }
    // Shows the page at once; no event. An index past the end is clamped.
    void setCurrentPageIndex(long index);
    // Slides to the page over `seconds`; an index outside the pages is ignored.
    void scrollToPage(long index, float seconds = kTurnSeconds);
    // Like scrollToPage, but the turn is reported when the slide ends also when it ends on the page that was
    // current before it: an owner that waits for its own scroll always hears of it. With 0 seconds the
    // page shows at once and the turn is reported before the call returns.
    void turnToPage(long index, float seconds = kTurnSeconds);
    // Valid inside the listener: what moved the view in the turn it reports.
    PageTurnSource getTurnSource() const { return turnSource_; }

    void setCustomScrollThreshold(float points);
    float getCustomScrollThreshold() const { return customThreshold_; }
    void setUsingCustomScrollThreshold(bool use) { usingCustomThreshold_ = use; }
    bool isUsingCustomScrollThreshold() const { return usingCustomThreshold_; }

    void addEventListener(EventCallback callback) { pageCallback_ = std::move(callback); }

    void setContentSize(Size size) override;

  protected:
    explicit PageView(Bare bare);
    Node::Ptr createCloneInstance() const override;
    void copyPropertiesFrom(const Node& source) override;
    void onTouchReleased() override;

  private:
    void resolvePages() const;
    void layoutPages();
    Vec2 positionForPage(long index) const;
    void turnTo(long index, float seconds, long indexBefore, PageTurnSource source, bool reportSamePage);
    void firePageEvent();

    mutable std::vector<Node::Ptr> pages_;
    mutable std::vector<std::size_t> pendingPageOrder_;
    mutable bool pagesPending_ = false;
    long currentPage_ = -1;
    float customThreshold_ = 0;
    bool usingCustomThreshold_ = false;
    EventCallback pageCallback_;
    PageTurnSource turnSource_ = PageTurnSource::Scroll;
};

}  // namespace engine::ui
