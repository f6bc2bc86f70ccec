#pragma once

// The first-charge title event's one-screen window `FirstTitleMainUI` (`UI_FirstTitleMainUI`); its requests
// and handlers are in `FirstTitleMsg`.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/FirstTitlePacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

// Every state reply.
HG_EVT(FIRSTTITLE_REFRESH, 30106);
HG_EVENT(FIRSTTITLE_REFRESH, (pkt::SC_TheFirstCharge, reply));
// Every claim reply.
HG_EVT(FIRSTTITLE_GET, 30105);
HG_EVENT(FIRSTTITLE_GET, (pkt::SC_FirstChargeLingQu, reply));

class FirstTitleMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "FirstTitle_MainLayer.csb";
    static constexpr int kTopButton = 37;

    // "HH小时MM分SS秒", the hours not limited to 24.
    static std::string countdownText(std::int64_t seconds);

  private:
    struct Widgets {
        WidgetRef<engine::ui::Layout> root;
        WidgetRef<engine::ui::Text> time;
        WidgetRef<engine::Node> claimed;
        WidgetRef<engine::ui::Button> claim;
    };

    void build() override;
    void teardown() override;
    void draw(const pkt::SC_TheFirstCharge& reply);
    void claimResult(const pkt::SC_FirstChargeLingQu& reply);
    void stopCountdown();

    std::optional<Widgets> w_;
    int timer_ = 0;
};
