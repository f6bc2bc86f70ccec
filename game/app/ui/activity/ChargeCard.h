#pragma once

// The online-time gift window `ChargeCard` (`UI_CHARGECARD`): one page per gift with its reward and the
// online time it needs, the countdown of the page's gift on the claim button, and the claim. The claim block
// and the selected gift start fresh at each opening; the pop-up shows the gift that was claimed.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/activity/ChargeCardDataPool.h"

#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>

class ChargeCard : public GameUI {
  public:
    static constexpr const char* kLayout = "Main_ChargeCard.csb";
    static constexpr int kGifts = ChargeCardDataPool::kGifts;

    // "HH:MM:SS" left until the gift, "00:00:00" once reached.
    static std::string countdownOf(int gift, std::int64_t onlineSeconds);
    static bool reached(int gift, std::int64_t onlineSeconds);

    void onShow(const UIArgs& args) override;
    // Page p from 1.
    int page() const { return page_; }
    void turnTo(int page);
    void pressClaim();
    bool claiming() const { return claiming_; }
    int selected() const { return selected_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::PageView> pages;
        WidgetRef<engine::Node> claimButton;
        WidgetRef<engine::Node> claimImage;
        WidgetRef<engine::Node> claimedImage;
        std::array<WidgetRef<engine::ui::Text>, kGifts> countdowns;
    };

    void build() override;
    void updateCountdowns();
    void refreshButton();
    void onClaimed();

    std::optional<Widgets> widgets_;
    int page_ = 1;
    int selected_ = 1;
    bool claiming_ = false;
};
