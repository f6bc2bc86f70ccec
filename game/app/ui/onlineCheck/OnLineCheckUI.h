#pragma once

#include <memory>
#include <optional>

// The slider puzzle `OnLineCheckUI` (`UI_ONLINE_CHECK`, no arguments): the player slides the piece onto its
// hole within the answer countdown. A miss resets the piece; running out of time reports a failure.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/onlineCheck/OnLineCheckEvents.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

class OnLineCheckUI : public GameUI {
  public:
    static constexpr const char* kLayout = "onLineCheckUI.csb";
    static constexpr int kHoleLeast = 300;
    static constexpr int kHoleMost = 390;
    // A release this close to the hole (either side, inclusive) fits.
    static constexpr int kFit = 10;
    static constexpr float kTravelPerPercent = 3.5f;

    void onShow(const UIArgs& args) override;

    // The slider at `percent`: the piece follows, the hint hides.
    void slideTo(float percent);
    // The slider let go: a fit passes the check, a miss puts the piece back.
    void release();

    float holeX() const;
    float pieceX() const;
    float startX() const { return startX_; }
    // The countdown text as shown.
    const std::string& countdownText() const { return countdownText_; }

  private:
    void build() override;
    void onTime(const evt::ONLINE_UPDATE_TIME& time);
    void showCountdown(int seconds);

    struct Widgets {
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> hole;
        WidgetRef<engine::ui::ImageView> piece;
        WidgetRef<engine::ui::Slider> slider;
        WidgetRef<engine::ui::Text> hint;
    };
    std::optional<Widgets> widgets_;
    // Made here, under the layout's rich-text panel.
    std::shared_ptr<engine::ui::RichText> countdown_;
    std::string countdownText_;
    float startX_ = 0;
    bool done_ = false;
};
