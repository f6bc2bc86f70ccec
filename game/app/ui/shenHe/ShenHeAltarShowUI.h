#pragma once

#include "app/public/ShenHePacket.h"
#include "app/ui/GameUI/GameUI.h"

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
    engine::Node* content_ = nullptr;
    engine::Node* bottom_ = nullptr;
    engine::Node* cellTemplate_ = nullptr;
    engine::Node* single_ = nullptr;
    std::vector<engine::Node*> five_;
};
