#pragma once

// The opening curtain `UI_BATTLE_BEFORE_ANIM`: a short full-screen animation over the change from the
// feature's screen to the battlefield. At its "ChuXian" frame the scene opens the battle window beneath it
// (ENTER_BATTLE); when it ends it closes and lets the battle start (BATTLE_MAP_APPER). While it is up it
// swallows every touch and, until the battle window stands beneath it, shows a loading sign.

#include "app/ui/GameUI/GameUI.h"

#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"

class BattleBeforeAnim : public GameUI {
  public:
    static constexpr const char* kEffect = "effect_kaichang_wu";
    static constexpr const char* kEnterFrame = "ChuXian";

    void init(const UIArgs& args) override;
    void build() override;

    void createKaiChangEffect();

  private:
    void hideLoading();

    engine::Armature::Ptr effect_;
    // Owned by the curtain's panel.
    engine::ui::ImageView::Ptr loading_;
    bool entered_ = false;
};
