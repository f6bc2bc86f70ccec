#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The invite-friends window `DragonInviteFriendUI` (`UI_DRAGON_INVITE`): the player's online friends of
// level 65 or more, each with an invite button that waits 60 s after an invitation. The waits of the last
// window closed with its close button carry over to the next one, less the time it stayed closed.
class DragonInviteFriendUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Dragon_InviteFriend_team.csb";
    static constexpr double kWaitSeconds = 60;
    static constexpr std::int64_t kConfirmedText = 110886;

    struct Wait {
        std::string playerId;
        double seconds = kWaitSeconds;
    };

    void init(const UIArgs& args) override;
    void heartbeat(double seconds) override;
    void JSTime();
    // The waits running now, and those carried over from the last closed window (for the tests).
    const std::vector<Wait>& waits() const { return waits_; }
    static std::vector<Wait>& carryOver();

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
    };

    struct Row {
        std::string playerId;
        WidgetRef<engine::ui::Text> waitText;
        WidgetRef<engine::Node> label;
        WidgetRef<engine::ui::Button> invite;
    };

    void build() override;
    void initView();
    Row* rowOf(const std::string& playerId);
    void drawWait(Row& row, double seconds);
    void startWait(const std::string& playerId, double seconds);

    std::optional<Widgets> widgets_;
    std::vector<Row> rows_;
    std::vector<Wait> waits_;
    std::int64_t openedAt_ = 0;
};
