#pragma once

// The frame of the rules windows of the guild and the world boss, here so that both may build on it.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/ListView.h"

#include <optional>
#include <string>
#include <vector>

// One section of a rules text: its title and its numbered rules, one per line.
struct RulesSection {
    std::string title;
    std::string desc;
};

// A rules window on `promotion_HelpLayer.csb`: each section a title row and a wrapped text block. A touch
// anywhere, or the guild's close notice, closes it.
class RulesFrameUI : public GameUI {
  public:
    static constexpr const char* kLayout = "promotion_HelpLayer.csb";
    static constexpr float kTextWidth = 500;
    static constexpr float kFontSize = 20;

    void onShow(const UIArgs& args) override;
    engine::ui::ListView* list() const { return widgets_->list; }

  protected:
    // The sections shown.
    virtual std::vector<RulesSection> sections() const = 0;
    // The colour of the section titles; the layout's own when none.
    virtual std::optional<engine::Color4B> titleColor() const { return std::nullopt; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ListView> list;
    };

    void build() override;

    std::optional<Widgets> widgets_;
};
