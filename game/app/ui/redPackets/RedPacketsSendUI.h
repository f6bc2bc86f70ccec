#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The give-out window `RedPacketsSendUI` (`UI_RedPackets_SendUI`, top button 17): the four kinds with the
// packets held of each, the cooldown and the send button, which lights only with a kind chosen and no
// cooldown running. Every opening starts with no kind chosen.
class RedPacketsSendUI : public GameUI {
  public:
    static constexpr const char* kLayout = "redPackets_SendLayer";
    static constexpr std::int64_t kHeldText = 110215;
    static constexpr std::int64_t kCooldownText = 110891;
    static constexpr std::int64_t kEndText = 110903;
    static constexpr std::int64_t kNoneText = 110890;

    void chooseKind(int kind);
    engine::ui::Button* sendButton() const { return w_->send; }

  private:
    struct Kind {
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::Node> selected;
    };
    struct Widgets {
        WidgetRef<engine::ui::Button> send;
        std::vector<Kind> kinds;
        WidgetRef<engine::ui::Text> cd;
    };

    void build() override;
    void teardown() override;
    void updateCD();
    void setSendEnabled(bool on);

    std::optional<Widgets> w_;
};
