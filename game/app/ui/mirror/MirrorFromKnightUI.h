#pragma once

#include "app/public/MirrorPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"

#include <optional>

// The conversion hub `UI_MIRROR_FROM`: the hero panel opens the hero picker, the wing panel (from its open
// level) the wing picker; after a conversion it shows the converted hero or wing in its glow instead.
class MirrorFromKnightUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mirror_from_knight";
    static constexpr const char* kGlow = "effect_wjbglight";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    bool wingPanelShown() const { return widgets_->wingPanel->isVisible(); }
    bool heroResultShown() const { return widgets_->heroResult->isVisible(); }
    bool wingResultShown() const { return widgets_->wingResult->isVisible(); }
    std::int64_t heroResultModel() const { return heroResultModel_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> heroPanel;
        WidgetRef<engine::ui::Widget> heroResult;
        WidgetRef<engine::ui::Widget> heroPicture;
        WidgetRef<engine::Node> heroEffect;
        WidgetRef<engine::ui::Widget> wingPanel;
        WidgetRef<engine::ui::Widget> wingResult;
        WidgetRef<engine::Node> wingEffect;
        WidgetRef<engine::Node> topBar;
    };

    void build() override;
    void teardown() override;
    void showHeroResult();
    void showWingResult(const pkt::SC_WingMirrorCopy& reply);

    std::optional<Widgets> widgets_;
    std::int64_t heroResultModel_ = 0;
};
