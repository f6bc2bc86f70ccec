#pragma once

#include "app/public/CommonPacketRuins.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>

// The ruins target `AncientRuinsInfoUI` (`UI_AncientRuinsInfoUI`, a child of the map): the target's leader,
// its six heroes with their HP and its hidden weapon, the lineup button and the challenge. Drawn once.
class AncientRuinsInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "ancientRuins_InfoLayer.csb";
    struct Args {
        int index = 1;
    };

    // The ceiling of CurHP ÷ MaxHP in per cent; 0 without a MaxHP.
    static std::int64_t heroHpPercent(const pkt::VoidBattleFieldPartner& hero);
    // A hero's shown icon id and quality: the target's own for the leading hero, else the face by
    // breakthrough and the hero's quality, raised by the deification level; a promoted hero shows its gold
    // face in gold. A hero without a table row has icon 0.
    struct HeroLook {
        std::int64_t icon = 0;
        std::int64_t quality = 0;
    };
    static HeroLook heroLook(const pkt::VoidBattleFieldTarget& target,
                             const pkt::VoidBattleFieldPartner& hero);

    void init(const UIArgs& args) override;
    int index() const { return index_; }

  private:
    void build() override;
    void draw(const pkt::VoidBattleFieldTarget& target);
    void challenge();

    int index_ = 1;
};

HG_WINDOW_ARGS(UI_AncientRuinsInfoUI, AncientRuinsInfoUI::Args);
