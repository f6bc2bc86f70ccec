#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"

#include <optional>
#include <string>

// The announcement overlay `RedPacketsTipsUI` (`UI_RedPackets_TipsUI`): the giver of a shower rises into
// view, stays three seconds and fades out upwards.
class RedPacketsTipsUI : public GameUI {
  public:
    static constexpr const char* kLayout = "redPackets_TipsLayer";
    static constexpr float kRise = 100;
    static constexpr double kFadeSeconds = 0.3;
    static constexpr double kStaySeconds = 3;

    engine::Node* panel() const { return widgets_->panel; }
    engine::Vec2 startPosition() const { return start_; }

  private:
    void build() override;
    void showTips(const std::string& text);

    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> text;
    };
    std::optional<Widgets> widgets_;
    engine::Vec2 start_{};
};
