#pragma once

// The friends' lands road: the friend list `FriendJinDlistUI`, the add-friends prompt `AddFriendTips` and the
// suppression reward `AssistRewardUI`.

#include "app/public/JinDiPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/jindixiulian/JinDiData.h"

#include "engine/ui/ListView.h"

#include <optional>
#include <string>
#include <vector>

// `UI_FriendJinDlistUI`: the friends with lands, riots first; a row visits that friend's lands.
class FriendJinDlistUI : public GameUI {
  public:
    static constexpr const char* kLayout = "city_FriendCityListLayer.csb";
    static constexpr const char* kCellLayout = "city_FriendCityListCell.csb";

    struct Args {
        std::vector<pkt::OneFriend> friends{};
    };

    // Most riots first.
    static std::vector<pkt::OneFriend> sorted(std::vector<pkt::OneFriend> friends);

    void init(const UIArgs& args) override;
    // The guids as listed.
    std::vector<std::string> listed() const;

  private:
    void build() override;

    Args args_;
};

// `UI_AddFirendTips` (sic): no friend has lands; leads to the friend suggestions.
class AddFriendTips : public GameUI {
  public:
    static constexpr const char* kLayout = "city_PatrolAddFriendLayer.csb";

    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
    };

    void build() override;

    std::optional<Widgets> widgets_;
};

// `UI_AssistRewardUI`: the coupons a suppression earned on a friend's land.
class AssistRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "city_PatrolAssistAwardLayer.csb";
    using Args = JinDiData::AssistReward;

    void init(const UIArgs& args) override;

  private:
    void build() override;

    Args args_;
};

HG_WINDOW_ARGS(UI_FriendJinDlistUI, FriendJinDlistUI::Args);
