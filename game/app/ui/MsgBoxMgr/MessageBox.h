#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>
#include <string_view>

// What the two message boxes share: a panel that pops in as the box shows, a text, and yes and no (kind 2)
// or one confirm button. Yes and confirm call onYes, no calls onNo.
class MessageBox : public GameUI {
  public:
    // The kind with yes and no.
    static constexpr int kYesNo = 2;

    void onShow(const UIArgs& args) override;

  protected:
    // Binds the layout's panel, text and buttons, writes text and shows the buttons of kind.
    WidgetBinder bindBox(const char* layout, std::string_view panel, const std::string& text, int kind);
    virtual void onYes() = 0;
    virtual void onNo() = 0;
    // Closes with the panel's animation, then runs done when given.
    void closeAnimated(UICallback done = {});
    engine::ui::Widget& noButton() const { return widgets_->no; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> content;
        WidgetRef<engine::ui::Widget> yes;
        WidgetRef<engine::ui::Widget> no;
        WidgetRef<engine::ui::Widget> ok;
    };

    std::optional<Widgets> widgets_;
};
