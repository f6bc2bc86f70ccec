#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/armature/Armature.h"

// The full-screen light `UI_FullLightUI` (optional callback): plays a full-screen flash once, runs the
// callback and closes itself.
class FullLightUI : public GameUI {
  public:
    static constexpr const char* kLayout = "effect_FullLight.csb";
    static constexpr const char* kEffect = "effect_fulllight";
    static constexpr const char* kEffectFile = "uieffect/effect_fulllight/effect_fulllight.ExportJson";

    struct Args {
        // Runs when the flash ends, just before the window closes.
        UICallback callback{};
    };

    void init(const UIArgs& args) override;

    engine::Armature* light() const { return light_.get(); }

  private:
    void build() override;
    void teardown() override;

    UICallback callback_;
    engine::Armature::Ptr light_;
};

HG_WINDOW_ARGS(UI_FullLightUI, FullLightUI::Args);
