#pragma once

#include "app/public/MysteryWellPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/mystery/well/WellSlotView.h"

#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// Another player's well `MysteryWellOtherUI` (`UI_MysteryWellOther`), visited to water its growing crystals
// (mode 1) or to steal its ripe ones (mode 2); one watering or steal in flight at a time.
class MysteryWellOtherUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_WellOther.csb";
    static constexpr int kWatering = 1;
    static constexpr int kStealing = 2;

    struct Args {
        int mode = kWatering;
        std::string ownerId{};
        std::string ownerName{};
        std::vector<pkt::OneCrystal> crystals{};
        bool fromLog = false;

        static Args watering(const pkt::SC_YHZJ_GoWater& reply);
        static Args stealing(const std::string& ownerId, const std::string& ownerName,
                             const std::vector<pkt::OneCrystal>& crystals, bool fromLog);
    };
    // The action button's picture of another's crystal; "" for none.
    static std::string buttonOf(int mode, const pkt::OneCrystal& crystal, std::int64_t matureTime);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    bool busy() const { return busy_; }
    void onSlotButton(int slot);

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> waterNum;
        WidgetRef<engine::ui::Text> recovery;
    };

    void build() override;
    void updateWater();
    void updateRecovery();

    Args args_;
    // Filled in slot order when the window is built.
    std::vector<WellSlotView> slots_;
    std::optional<Widgets> widgets_;
    bool busy_ = false;
    int lastSlot_ = 0;
    engine::Node::Ptr waterEffect_;
};

HG_WINDOW_ARGS(UI_MysteryWellOther, MysteryWellOtherUI::Args);
