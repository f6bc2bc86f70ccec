#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/LineupServices.h"

#include <array>
#include <string>

// `BoxEquip_Bless`: what the hidden weapon in a protection slot adds to the hero of that lineup position,
// with take-off, replace and the two info windows. Drawn once when it opens; every button closes it.
class BoxEquip_Bless : public GameUI {
  public:
    static constexpr const char* kLayout = "boxEquip_huyou";
    using Args = LineupOpen::Position;

    void init(const UIArgs& args) override;

    int position() const { return position_; }
    // Attack, HP, defence and magic defence as shown.
    const std::array<std::string, 4>& shownGains() const { return gains_; }
    const std::string& heroName() const { return heroName_; }
    void takeOff();
    void replace();

  private:
    void build() override;

    int position_ = 1;
    std::string weaponUuid_;
    std::string heroUuid_;
    std::string heroName_;
    std::array<std::string, 4> gains_;
};
