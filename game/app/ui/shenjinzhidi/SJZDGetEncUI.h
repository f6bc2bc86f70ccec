#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/shenjinzhidi/SJZDRewardCell.h"

#include <array>
#include <cstdint>
#include <optional>

// The old tower's group reward claim (`UI_SJZDGetENC`): the tier the finished floor group's stars reached,
// claimed with one button. Filled by `SJZD_GETENC`; the claim hides it and waits for the bonus offers.
class getencUI : public GameUI {
  public:
    static constexpr const char* kLayout = "wush_boxLayer.csb";
    static constexpr std::size_t kPlaces = 4;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void draw();
    void claim();
    // The tier the group's stars reach (stars / 3); 0 below 3 stars.
    static int tierOf(std::uint32_t stars);

  private:
    void build() override;

    struct Widgets {
        WidgetRef<engine::Node> content;
        std::array<SjzdRewardCell, kPlaces> places;
    };
    std::optional<Widgets> widgets_;
};
