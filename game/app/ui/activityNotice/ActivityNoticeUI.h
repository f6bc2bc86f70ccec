#pragma once

// The activity notice board `ActivityNoticeUI` (`UI_ActivityNoticeUI`): a carousel with one picture page per
// applicable notice, its date span and a Go button for a notice in its active period, an indicator strip,
// the preview or active phase image, and the hide-for-today box. It turns by itself every 2 s until the
// player touches the pages. Opened by ActivityNoticeData's check with the rows.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/activityNotice/ActivityNoticeData.h"

#include "engine/base/Scheduler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <optional>
#include <vector>

class ActivityNoticeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "ActivityNotice.csb";
    static constexpr double kAdvanceTick = 0.1;
    static constexpr double kAdvanceSeconds = 2.0;
    static constexpr float kIndicatorSize = 33;
    // The pass's college index before the pass data came.
    static constexpr int kDefaultCollegeIndex = 1;

    struct Args {
        std::vector<NoticeRow> rows;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    const std::vector<NoticeRow>& rows() const { return rows_; }
    engine::ui::PageView* pageView() const { return widgets_->pageView; }
    bool autoAdvancing() const { return autoAdvance_; }
    // The indicator item of a page, from 0.
    engine::ui::ImageView* indicator(std::size_t page) const;

  protected:
    void build() override;
    void teardown() override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> root;
        WidgetRef<engine::ui::PageView> pageView;
        WidgetRef<engine::ui::Widget> pageTemplate;
        WidgetRef<engine::ui::Widget> academyTemplate;
        WidgetRef<engine::ui::Widget> strip;
        WidgetRef<engine::ui::ImageView> phase;
    };
    void buildPage(const NoticeRow& row);
    void fillAcademy(engine::Node& page, WidgetBinder& parts);
    void go(const NoticeRow& row);
    void showIndicator(long page);
    void advance(double seconds);

    std::vector<NoticeRow> rows_;
    std::optional<Widgets> widgets_;
    std::vector<engine::ui::ImageView::Ptr> indicators_;
    std::vector<engine::ui::Text::Ptr> indicatorLabels_;
    bool autoAdvance_ = true;
    double elapsed_ = 0;
    engine::Scheduler::Handle advanceTimer_{};
};

HG_WINDOW_ARGS(UI_ActivityNoticeUI, ActivityNoticeUI::Args);
