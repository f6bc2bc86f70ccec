#pragma once

#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/ListView.h"

#include <vector>

// The reward list window `JinDiXunLuoRewardUI` (`UI_XunLuoRewardUI`): rewards four to a row; by its collect
// mode its OK button only closes, collects the open land, or collects every finished land.
class JinDiXunLuoRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "city_PatrolEndAwardLayer.csb";
    static constexpr const char* kConfirmCaption = "ui/text/txt-common/queding.png";

    // `CollectType`.
    enum class CollectType { none = 0, one = 1, all = 2 };

    struct Args {
        std::vector<gamedata::RewardRecord> rewards{};
        CollectType mode = CollectType::one;
    };

    // Rows of four, in list order.
    static std::size_t rowCount(std::size_t entries) { return (entries + 3) / 4; }

    void init(const UIArgs& args) override;

  private:
    void build() override;
    void confirm();

    Args args_;
};

HG_WINDOW_ARGS(UI_XunLuoRewardUI, JinDiXunLuoRewardUI::Args);
