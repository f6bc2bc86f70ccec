#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/mystery/MysteryEndPanel.h"
#include "app/ui/mystery/well/WellSlotView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The player's own crystal well `MysteryWellUI` (`UI_MysteryWell`): six platforms to unlock, plant and
// harvest, the water list, the log, the invasion, the ranking; after play the result and the claim.
class MysteryWellUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_Well.csb";
    static constexpr std::int64_t kHelp = 49;

    // What a platform of the own well shows for its state and time left.
    struct SlotLook {
        std::string crystal;
        bool locked = false;
        bool timed = false;
        std::string button;
    };
    static SlotLook ownLook(int state, std::int64_t oktime, int kind, std::int64_t matureTime);
    static std::string rankText(std::int64_t normalPlace, std::int64_t highPlace);
    // Whether platform n may be offered for unlocking: slot n − 1 exists and is not locked.
    static bool unlockable(int slot);

    void onShow(const UIArgs& args) override;

    void onLock(int slot);
    void onSlotButton(int slot);

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> start;
        WidgetRef<engine::Node> end;
        WidgetRef<engine::ui::Text> score;
        WidgetRef<engine::ui::Text> score2;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::ui::Text> cd;
        WidgetRef<engine::ui::Text> water;
        WidgetRef<engine::ui::Text> crystals;
        WidgetRef<engine::ui::Text> cost;
    };

    void build() override;
    void drawSlot(int slot);
    void updateBase();
    void updateTime(int entry);
    void buyCrystals();

    // Filled in slot order when the window is built.
    std::vector<WellSlotView> slots_;
    std::int64_t matureTime_ = 0;
    std::optional<MysteryEndPanel::View> endPanel_;
    std::optional<Widgets> widgets_;
};
