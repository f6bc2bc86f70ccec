#pragma once

// The guild rules window `LegionHelp` (`UI_LegionHelp`): the rules texts of one `LegionHelpType`, each a
// title row and a wrapped text block. A touch anywhere closes it.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/legion/LegionActor.h"

#include "engine/ui/ListView.h"

#include <optional>
#include <vector>

class LegionHelp : public GameUI {
  public:
    static constexpr const char* kLayout = "promotion_HelpLayer.csb";
    static constexpr float kTextWidth = 500;
    static constexpr float kFontSize = 20;
    using Args = LegionHelpType;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    LegionHelpType type() const { return type_; }
    engine::ui::ListView* list() const { return widgets_->list; }

  protected:
    // The sections shown; the guild's of its type.
    virtual std::vector<LegionHelpSection> sections() const { return LegionActor::getHelpDesc(type_); }
    // The colour of the section titles; the layout's own when none.
    virtual std::optional<engine::Color4B> titleColor() const { return std::nullopt; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ListView> list;
    };

    void build() override;

    LegionHelpType type_ = LegionHelpType::LEG;
    std::optional<Widgets> widgets_;
};
