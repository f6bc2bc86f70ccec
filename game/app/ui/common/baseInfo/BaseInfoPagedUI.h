#pragma once

// The paged frame of the hero, equipment and treasure info windows: a dialog over a backdrop with a page
// view, one marker per page, paging buttons, and on the fragment page the list of the fragment's sources.
// Each window says which pages remain for its item and fills them; the frame drops the other pages (their
// markers stay in place, greyed), opens at the page asked for when it remains (else the first one), keeps
// the markers on the page shown, and closes with the dialog animation from its close button or a tap on
// the backdrop outside the dialog body.
//
// Page 1 is the fragment page in every window. Its widgets and the source list are the frame's; the window
// gives what to show on it.

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/transition/TransitionManager.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class BaseInfoPagedUI : public GameUI {
  public:
    // Marker states (`setPageControlStatus`).
    enum MarkerState { kNormal = 1, kCurrent = 2, kUnable = 3 };
    static constexpr int kFragmentPage = 1;

    struct Args {
        std::int64_t defineid = 0;
        int page = kFragmentPage;
    };
    // A page marker's three looks.
    struct Marker {
        WidgetRef<engine::Node> normal;
        WidgetRef<engine::Node> current;
        WidgetRef<engine::Node> unable;
    };

    BaseInfoPagedUI(std::string layout, int pageCount);
    ~BaseInfoPagedUI() override;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // What a test or the guide reads back.
    int pageCount() const { return pageCount_; }
    bool pageRemains(int page) const;
    // The position of the opening page among the remaining ones (1-based) and the page-view index.
    int pageIndex() const { return pageIndex_; }
    int realPageIndex() const { return realPageIndex_; }
    // The remaining page numbers, in page order.
    std::vector<int> remainingPages() const;
    // The remaining page at a page-view index; 0 for none.
    int pageAtIndex(long index) const;
    const TransitionManager::GetWayList& gotoData() const { return gotoData_; }
    engine::ui::PageView* pageView() const { return widgets_->pageView; }
    engine::ui::TableView* sourceTable() const { return sourceTable_.get(); }
    engine::Node* getBackBtn() const { return widgets_->close; }

    static void setPageControlStatus(const Marker& marker, int state);
    // Marks the remaining page at the page-view index as current and the other remaining ones as normal.
    void updatePageControl(long index);
    // One page on (+1) or back (-1); nothing past the first or the last page.
    void scrollToNextPage(int direction);

    // A tap on source row `index`: an open source closes the pop-ups and jumps there.
    void touchSource(std::size_t index);

  protected:
    // What the fragment page shows.
    struct FragmentShow {
        std::int64_t fragmentId = 0;
        std::string icon;
        std::string name;
        std::int64_t quality = 0;
        // The reward type whose fragment mark the icon takes (`showFragment`).
        std::int64_t markRewardType = 0;
        std::string typeText;
        // The item kind of the quality frame (`setFrameImg`); none for the plain quality frame.
        std::optional<std::int64_t> frameKind;
        std::string countText;
        std::string describe;
    };

    // The window's item (the page is the frame's): rows, sources and the page set.
    virtual void initData(std::int64_t defineid) = 0;
    // Whether the page stays, once the layout is loaded.
    virtual bool keepPage(int page) const = 0;
    // Binds the widget set of a remaining page other than the fragment page, over that page.
    virtual void buildPage(int page, WidgetBinder& binder) = 0;
    // Fills a remaining page other than the fragment page; run on every show, replacing an earlier fill.
    virtual void fillPage(int page) = 0;
    // The fragment page's content; asked only while that page remains.
    virtual FragmentShow fragmentShow() const = 0;
    // The name of the fragment page's frame image.
    virtual const char* fragmentFrameName() const { return "Image_frame"; }
    // After the close button's closing animation has closed the window.
    virtual void onClosedByButton() {}

    void setGotoData(TransitionManager::GetWayList rows) { gotoData_ = std::move(rows); }

  private:
    struct FragmentPage {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::Text> type;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> describe;
    };
    // One row of the source list, kept in the row's user data.
    struct SourceRow {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::Text> describe;
        WidgetRef<engine::Node> lock;
        WidgetRef<engine::ui::Widget> go;
    };
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Widget> backdrop;
        WidgetRef<engine::ui::Widget> close;
        WidgetRef<engine::ui::PageView> pageView;
        WidgetRef<engine::Node> continueHint;
        // Bound with the fragment page's layout, after the window's.
        std::optional<FragmentPage> fragmentPage;
    };

    void build() override;
    void teardown() override;
    void alterPage(WidgetBinder& binder);
    void addCtrlEvent(WidgetBinder& binder);
    void refreshDisplayInfo();
    void updatePageShowInfo();
    void buildFragmentPage(WidgetBinder& page);
    void fillFragmentPage();
    void updateCellData(const SourceRow& row, std::size_t index);
    void goTo(std::size_t index);
    void closeWithAnimation(bool byButton);

    std::string layout_;
    int pageCount_ = 0;
    int askedPage_ = 1;
    int pageIndex_ = 1;
    int realPageIndex_ = 0;
    // Whether the page view has been set to the opening page (the frame after it was built).
    bool pagePlaced_ = false;
    bool closing_ = false;
    std::vector<bool> pageStatus_;
    std::vector<Marker> pageControl_;
    std::vector<Marker> enablePageControl_;
    std::vector<engine::Node::Ptr> pages_;
    TransitionManager::GetWayList gotoData_;

    std::optional<Widgets> widgets_;
    engine::Node::Ptr sourceModel_;
    engine::ui::TableView::Ptr sourceTable_;
};
