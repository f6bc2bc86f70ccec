#pragma once

// The notice dialog `ChangeManifesto` (`UI_ChangeManifesto`): edits the inner notice (40 characters) or the
// outer declaration (20). The input starts empty; an empty text is not sent.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/legion/LegionActor.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>

class ChangeManifesto : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_ChangeNotice.csb";
    static constexpr int kInnerCharacters = 40;
    static constexpr int kOuterCharacters = 20;

    struct Args {
        std::uint8_t kind = ManifestoType::INNER;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    std::uint8_t kind() const { return args_.kind; }
    engine::ui::EditBox* input() const { return widgets_->input; }
    void save();

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::EditBox> input;
        WidgetRef<engine::ui::Text> shown;
    };

    void build() override;

    Args args_;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_ChangeManifesto, ChangeManifesto::Args);
