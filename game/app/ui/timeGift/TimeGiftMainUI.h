#pragma once

// The beginner timed gifts' activity page `TimeGift` ("限时福利"), with the module's red point and page
// registration.

#include "app/ui/common/SignInViews.h"
#include "app/ui/timeGift/TimeGiftDataPool.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

class TimeGift : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "timeGift_MainLayer.csb";
    static constexpr std::int64_t kHelp = 31;
    static constexpr const char* kLockedLabel = "timeGift/label_choujiang.png";
    static constexpr const char* kDrawLabel = "timeGift/label_kechoujiang.png";
    static constexpr const char* kBlueButton = "common/btn_small_blue.png";
    static constexpr const char* kRedButton = "common/btn_small_red.png";

    // "1天1时1分1秒": each part only when above 0.
    static std::string countdownText(std::int64_t seconds);

    ~TimeGift() override;
    void build();
    void updateUI();
    void updateModelCD(std::int64_t gift, std::int64_t seconds);
    void updateModelInfo(std::int64_t gift);
    const std::string& endTimeText() const;

  private:
    struct Row {
        WidgetRef<engine::ui::Button> get;
        WidgetRef<engine::ui::Button> charge;
        WidgetRef<engine::ui::ImageView> chargeLabel;
        WidgetRef<engine::Node> cdPro;
        WidgetRef<engine::ui::Text> cd;
        WidgetRef<engine::Node> unlocked;
        WidgetRef<engine::Node> got;
        WidgetRef<engine::ui::ScrollView> scroll;
        std::int64_t gift = 0;
    };
    void setModelInfo(Row& row, const BeginnerGiftRow& gift);

    struct Widgets {
        WidgetRef<engine::ui::Text> endTime;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr itemModel_;
    SignInViews::SpacedTable<Row> table_;
};

// The top button, the activity tip and the red point of the gifts.
void TimeGift_checkShowRedPoint();
// Registers the page once in the run, outside review mode and while the event is open.
void regTimeGiftMain();

namespace TimeGiftPage {
void onModuleLoad();
bool registered();
// Drops the page instance and forgets the run's flags.
void reset();
}  // namespace TimeGiftPage
