#pragma once

#include "app/ui/GameUI/GameUI.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The summon result `ShenHeAltarShowUI` (`UI_SHENHE_ALTARSHOW_UI`, argument the summon reply): the cards
// revealed one at a time, flying in from the top; then the buttons fade in. Its repeat buttons never use the
// free summon.
class ShenHeAltarShowUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_Altar_show.csb";
    static constexpr const char* kTitle = "成功购买%d银币和%d斗武石，并赠送%d个神核";
    static constexpr std::size_t kSlots = 5;

    static std::string titleFor(std::size_t cards);

    void init(const UIArgs& args) override;

    // The card ids in the slots drawn so far, in slot order.
    const std::vector<std::int64_t>& shownCards() const { return shown_; }
    void repeat(std::uint8_t time);

  private:
    void build() override;
    void showNext();

    std::vector<std::uint32_t> cards_;
    std::size_t revealed_ = 0;
    std::vector<std::int64_t> shown_;
    std::optional<WidgetBinder> binder_;
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> bottom;
        WidgetRef<engine::Node> cellTemplate;
        WidgetRef<engine::Node> single;
        std::array<WidgetRef<engine::Node>, kSlots> five;
    };
    std::optional<Widgets> widgets_;
};
