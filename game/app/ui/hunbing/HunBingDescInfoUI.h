#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/shenjiangge/Shenjiangge.h"

#include <optional>
#include <string>
#include <utility>

// `UI_HunBingDescInfoUI`: a worn soul weapon's attributes, wash lines and passive skill, with ways into its
// development pages and, from the lineup, buttons to take it off or swap it. It finds the lineup position and
// slot of the uuid itself.
class HunBingDescInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "hunbing_xiangqing";
    static constexpr float kButtonRowHeight = 90;

    using Args = SoulWeaponOpen::DescInfo;

    void init(const UIArgs& args) override;
    void takeOff();
    void replace();
    void openPage(int page);

  private:
    void build() override;

    Args args_;
    std::optional<std::pair<int, int>> wornAt_;
};
