#pragma once

// The barrage overlay `ChatBarrageUI` (`UI_CHATBARRAGE`, args: the time scale). Five lanes carry barrage
// texts from the right edge to beyond the left one; texts wait in a queue for an idle lane, the player's own
// ahead of the others. A lane frees only when its text has left the screen. The time scale multiplies every
// run's duration, so in a battle whose clock runs faster a text still takes its real seconds.

#include "app/public/ChatPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/chat/ChatBarrageEvents.h"

#include "engine/armature/Armature.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widget.h"

#include <array>
#include <deque>
#include <optional>
#include <vector>

class ChatBarrageUI : public GameUI {
  public:
    using Args = double;
    static constexpr const char* kLayout = "ui_BarrageUI.csb";
    static constexpr int kLanes = 5;
    static constexpr int kFirstCount = 15;
    static constexpr int kCountTop = 20;
    static constexpr int kLeastDuration = 6;
    static constexpr int kMostDuration = 10;
    static constexpr int kUnknownDuration = 8;

    void init(const UIArgs& args) override;
    void heartbeat(double seconds) override;

    // Queues a reply as the block switch says.
    void queue(const pkt::SC_ChatBarrage& reply);
    // One launch into the first idle lane, when a reply waits.
    void tryLaunch();

    double timeScale() const { return timeScale_; }
    const std::deque<pkt::SC_ChatBarrage>& waiting() const { return queue_; }
    // Lane i (0 to 4): moving, its duration factor and own-text flag while it runs, its x, and what it shows.
    bool running(int lane) const;
    bool idle(int lane) const;
    std::optional<int> duration(int lane) const { return lanes_[lane].duration; }
    bool ownText(int lane) const { return lanes_[lane].own; }
    float laneX(int lane) const;
    float laneY(int lane) const;
    std::string laneText(int lane) const;
    // The face figure leading the lane's text; null when it shows none.
    const engine::Armature* laneFace(int lane) const;
    float screenWidth() const { return width_; }

  private:
    struct Lane {
        WidgetRef<engine::ui::Widget> panel;
        // The lane's text, made anew for each message it shows.
        MadeWidget<engine::ui::RichText> item = nullptr;
        std::optional<int> duration;
        bool own = false;
    };

    void build() override;
    void teardown() override;
    void onReply(const evt::BARRAGE_RES_MSG& event);
    void onBlock(const evt::CLOSE_BARRAGE& event);
    void onSpeed(const evt::SPEEDMOVEB& event);
    void runOff(int lane, double seconds);
    void park(int lane);

    double timeScale_ = 1;
    bool scaled_ = false;
    float width_ = 640;
    int heartbeats_ = kFirstCount;
    std::vector<Lane> lanes_;
    std::deque<pkt::SC_ChatBarrage> queue_;
};
