#pragma once

// The world boss's rules `WorldBossHelp` (`UI_WorldBossHelp`): two sections of the text table (titles 116
// and 118, bodies 117 and 119) in the rules frame, titles in yellow.

#include "app/ui/common/RulesFrameUI.h"

class WorldBossHelp : public RulesFrameUI {
  protected:
    std::vector<RulesSection> sections() const override;
    std::optional<engine::Color4B> titleColor() const override { return engine::Color4B{255, 225, 17, 255}; }
};
