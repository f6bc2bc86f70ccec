#pragma once

// The scrolling notice: one announcement runs from right to left across the top strip (kind 1) or across a
// banner that grows in 0.5 s before and fades out in 0.5 s after the run (kind 2), at 60 points per second of
// unscaled time, so a sped-up battle clock does not speed it.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"

#include <optional>
#include <string>

class NoticeLayer : public GameUI {
  public:
    static constexpr const char* kLayout = "common_NoticeLayer.csb";
    static constexpr float kSpeed = 60;
    static constexpr double kBannerSeconds = 0.5;

    struct Args {
        // 1 along the top, 2 in the banner.
        int kind = 1;
        std::string text{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs&) override {}
    void onHide() override {}

    void AniFinish();
    void Update(double dt);
    void runOver();
    void RunClose();

    int getKind() const { return kind_; }
    engine::ui::RichText* getRunningText() const { return richText_.get(); }
    // The markup the text runs with: server markup as it is, plain text wrapped in one white run.
    static std::string noticeMarkup(const std::string& text);

  private:
    struct Widgets {
        WidgetRef<engine::ui::Layout> top;
        WidgetRef<engine::ui::ImageView> banner;
        WidgetRef<engine::ui::Layout> bannerText;
    };

    void build() override;

    int kind_ = 1;
    std::string text_;
    std::optional<Widgets> widgets_;
    engine::ui::RichText::Ptr richText_;
    float x_ = 0;
    float width_ = 0;
    engine::Scheduler::Handle update_ = 0;
};

HG_WINDOW_ARGS(UI_Notice, NoticeLayer::Args);
