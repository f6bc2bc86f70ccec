#pragma once

#include "app/public/CommonPacketCarnival.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"

// The conversion hub `UI_MIRROR_FROM`: the hero panel opens the hero picker, the wing panel (from its open
// level) the wing picker; after a conversion it shows the converted hero or wing in its glow instead.
class MirrorFromKnightUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mirror_from_knight";
    static constexpr const char* kGlow = "effect_wjbglight";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    bool wingPanelShown() const { return widgets_.wingPanel->isVisible(); }
    bool heroResultShown() const { return widgets_.heroResult->isVisible(); }
    bool wingResultShown() const { return widgets_.wingResult->isVisible(); }
    std::int64_t heroResultModel() const { return heroResultModel_; }

  private:
    struct Widgets {
        engine::ui::Widget* heroPanel = nullptr;
        engine::ui::Widget* heroResult = nullptr;
        engine::ui::Widget* heroPicture = nullptr;
        engine::Node* heroEffect = nullptr;
        engine::ui::Widget* wingPanel = nullptr;
        engine::ui::Widget* wingResult = nullptr;
        engine::Node* wingEffect = nullptr;
        engine::Node* topBar = nullptr;
    };

    void build() override;
    void teardown() override;
    void showHeroResult();
    void showWingResult(const pkt::SC_WingMirrorCopy& reply);

    Widgets widgets_;
    std::int64_t heroResultModel_ = 0;
};
