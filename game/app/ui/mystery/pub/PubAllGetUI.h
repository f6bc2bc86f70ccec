#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/ScrollView.h"

#include <cstddef>
#include <optional>
#include <vector>

// Every reward of an open-all run of the pub (`UI_PubAllGetUI`), four to a row.
class PubAllGetUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_ExploreReward.csb";
    static constexpr std::size_t kPerRow = 4;
    static constexpr const char* kTitle = "mystery/quanbuhuoqu.png";
    static constexpr const char* kText = "恭喜Vashtor，本次翻牌获得如下奖励！";

    struct Args {
        std::vector<pkt::OneReward> rewards{};
    };
    // Rows for that many rewards: enough for all, at least two.
    static std::size_t rowsFor(std::size_t rewards);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> base;
    };

    void build() override;

    Args args_;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_PubAllGetUI, PubAllGetUI::Args);
