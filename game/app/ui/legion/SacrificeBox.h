#pragma once

// `UI_SacrificeBox`: one sacrifice progress box of the guild's level, with its reward and need.

#include "app/ui/GameUI/GameUI.h"

class SacrificeBox : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_LegionSacrificeBox.csb";
    using Args = int;
    void init(const UIArgs& args) override;
    void collect();
    int box() const { return box_; }

  private:
    void build() override;
    int box_ = 1;
};
