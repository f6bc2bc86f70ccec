#pragma once

// The activity centre `ActivityMain` (`UI_ActivityMain`): a strip with one icon per entry of the activity
// list and, below it, a page view holding the entries' pages, built only when an entry or a neighbour of
// the page in view needs one. Icons and pages come from their owners through the activity events; an icon
// and its entry are paired by position. The window also hosts the exchange purchase dialog of the common
// activities.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/common/shop/PurchaseHost.h"

#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class ActivityMain : public GameUI, public PurchaseHost {
  public:
    static constexpr const char* kLayout = "activity_ActivityMainLayer.csb";
    static constexpr int kTopBarStyle = 1;
    static constexpr float kStripSeconds = 0.1f;

    // One per activity-list entry, in list order.
    struct Entry {
        std::int64_t id = 0;
        std::int64_t kind = 0;
        engine::Node::Ptr page;
        long pageIndex = -1;
    };

    void onShow(const UIArgs& args) override;
    void onHide() override;

    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override;
    void purchase(std::int64_t count, const PurchaseExtras& extras) override;

    // Strip position k, from 1: the icon's touch and ACTIVITY_OPENACT.
    void select(std::size_t position);

    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t selectedPosition() const { return selected_; }
    long currentPage() const { return current_; }
    engine::ui::PageView* pageView() const { return widgets_->pageView; }
    engine::ui::ScrollView* strip() const { return widgets_->strip; }
    // The icon at strip position k, from 1; null past the icons.
    engine::ui::Widget* icon(std::size_t position) const;

  protected:
    void build() override;
    void teardown() override;

  private:
    struct Widgets {
        WidgetRef<engine::ui::ScrollView> strip;
        WidgetRef<engine::ui::Widget> iconTemplate;
        WidgetRef<engine::ui::PageView> pageView;
        WidgetRef<engine::Node> statusBar;
    };

    // An icon of the strip and its marks, bound once when it is made (a layout may lack a mark).
    struct Icon {
        engine::ui::Widget::Ptr node;
        std::optional<WidgetRef<engine::Node>> selected;
        std::optional<WidgetRef<engine::Node>> tip;
        std::optional<WidgetRef<engine::Node>> fresh;
    };

    void addIcon(std::int64_t id, std::int64_t iconNumber, const std::string& caption);
    void addPanel(std::int64_t id, const engine::Node::Ptr& page);
    void showTip(std::int64_t id, bool shown);
    void openAct(std::int64_t id);
    void onTurn(long index, bool byDrag);
    void comeIntoView(long index);
    // ACTIVITY_INITPANEL for the entry at that position when it exists and has no page.
    void requestPage(std::size_t position);
    void recomputePageIndexes();
    void hideFarPages();
    void scrollStripToSelected();
    void showSelection();
    Icon* iconById(std::int64_t id);
    void resetState();

    std::optional<Widgets> widgets_;

    std::vector<Entry> entries_;
    std::vector<Icon> icons_;
    long current_ = 0;
    std::size_t target_ = 0;
    std::size_t selected_ = 0;
    bool tapTurn_ = false;
    bool freshPage_ = false;
    bool keepTurn_ = false;
};
