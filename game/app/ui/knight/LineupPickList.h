#pragma once

// The list both lineup pickers (equipment and hero) keep: a cell per candidate cloned from the layout's
// template, a show-all check box that refills it, and the cells' select buttons, which guide steps point
// at.

#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/base/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"

#include <functional>
#include <optional>
#include <vector>

class LineupPickList {
  public:
    // Binds the list, its cell template, the check box and the back button; `refill` runs when the check
    // box turns.
    void bind(WidgetBinder& binder, std::function<void()> back, std::function<void()> refill);

    // Whether the candidates already in use are left out (show-all off).
    bool hideUsed() const { return hideUsed_; }

    template <class Candidate, class Draw>
    void fill(const std::vector<Candidate>& candidates, const Draw& draw) {
        clear();
        for (const Candidate& candidate : candidates) {
            engine::Node::Ptr made = cellTemplate_->clone();
            made->setVisible(true);
            draw(*made, candidate);
            widgets_->list->pushBackCustomItem(made);
        }
        widgets_->list->refreshView();
    }

    // A cell's select button: a used candidate shown is not choosable.
    void addSelect(engine::ui::Button& select, bool used, std::function<void()> choose);

    // The select button of a cell (from 1); null past the list.
    engine::ui::Button* selectButton(int index) const;

  private:
    void clear();

    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::CheckBox> showAll;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr cellTemplate_;
    std::vector<WidgetRef<engine::ui::Button>> selectButtons_;
    bool hideUsed_ = true;
};
