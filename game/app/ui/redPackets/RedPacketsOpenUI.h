#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>

// The packet being opened `RedPacketsOpenUI` (`UI_RedPackets_OpenUI`): the giver and the recharge shown with
// the packet; the claim leaves as the window opens, and the share (or the apology) shows once the server
// answers. A tap closes it after the opening.
class RedPacketsOpenUI : public GameUI {
  public:
    static constexpr const char* kLayout = "redPackets_OpenLayer";
    static constexpr std::int64_t kGiverText = 110871;
    // How long the opening lasts when the layout's node plays no effect.
    static constexpr double kOpenSeconds = 0.6;

    bool opened() const { return opened_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> openWind;
        WidgetRef<engine::Node> close;
        WidgetRef<engine::Node> animation;
        WidgetRef<engine::ui::ImageView> reward;
        WidgetRef<engine::ui::Text> rewardText;
        WidgetRef<engine::Node> sorry;
    };

    void build() override;
    void showReceive(std::uint32_t amount);
    void finishOpening();

    std::optional<Widgets> w_;
    bool opened_ = false;
};
