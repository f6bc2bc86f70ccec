#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The championship invitation `CrossServerInviteUI` (`UI_CROSS_SERVER_INVITE`): the place that qualified
// the player (in the own server's arena, or in a camp of the points match), the player's hero, name and
// server, and the countdown to the championship.
class CrossServerInviteUI : public GameUI {
  public:
    static constexpr const char* kLayout = "cross_server_invite.csb";
    static constexpr float kHeroScale = 0.8f;

    // What an invite rank says: camp 0 for a place in the own server's arena.
    struct Qualification {
        int camp = 0;
        std::uint32_t place = 0;
    };
    static Qualification decode(std::uint32_t inviteRank);
    // The place label and the message's runs, in order, each with whether it is a variable part.
    static std::string placeLabel(const Qualification& qualification);
    static std::vector<std::pair<std::string, bool>> messageRuns(const Qualification& qualification,
                                                                 const std::string& serverName);

    void heartbeat(double seconds) override;

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> time;
    };
    void build() override;

    std::optional<Widgets> widgets_;
};
