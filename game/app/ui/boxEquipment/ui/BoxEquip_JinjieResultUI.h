#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"

#include <array>
#include <string>

// `BoxEquip_JinjieResultUI`: celebrates a successful advance (mode 1) or breakthrough (mode 2) of a hidden
// weapon with the attributes before and after the step; any touch closes it.
class BoxEquip_JinjieResultUI : public GameUI {
  public:
    static constexpr const char* kLayout = "boxEquip_JinjieResult";
    static constexpr const char* kRebornEffect = "uieffect/reborn_role_show/reborn_role_show";

    struct Args {
        std::string uuid;
        int mode = 1;
    };

    void init(const UIArgs& args) override;

    int mode() const { return args_.mode; }
    // The rows shown: atk, maxhp, def, mdef and, for a breakthrough, the damage bonus.
    int rowsShown() const;
    int starsShown() const { return stars_; }
    const std::string& gainText() const { return gain_->getString(); }

  private:
    struct Row {
        engine::Node* panel = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* before = nullptr;
        engine::ui::Text* after = nullptr;
        engine::Node* arrow = nullptr;
    };

    void build() override;
    void teardown() override;
    void showData(WidgetBinder& binder);
    void showAnim();

    Args args_;
    std::array<Row, 5> rows_{};
    engine::Node* title_ = nullptr;
    engine::Node* starPanel_ = nullptr;
    engine::Node* attrPanel_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::ui::Text* gain_ = nullptr;
    int stars_ = 0;
};
