#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/dress/DressTypes.h"

#include "engine/ui/Text.h"

#include <array>
#include <string>

// The breakthrough result `UI_DressTuPoOk`: the outfit's stars and attributes before and after the
// breakthrough that just succeeded, revealed in steps. A tap closes it; hiding or closing it always frees the
// hero breakthrough tab's lock.
class DressTuPoOkUI : public GameUI {
  public:
    static constexpr const char* kLayout = "DressShengJieResult";

    // The record right after the model applied the breakthrough.
    struct Args {
        dress::DressRecord record{};
    };

    void init(const UIArgs& args) override;
    void onHide() override;

    const std::array<std::string, 4>& oldValues() const { return oldValues_; }
    const std::array<std::string, 4>& newValues() const { return newValues_; }

  private:
    void build() override;
    void teardown() override;
    void reveal(engine::Node* title, engine::Node* panel, const std::array<engine::Node*, 4>& rows,
                const std::array<engine::Node*, 4>& values, const std::array<engine::Node*, 4>& arrows,
                engine::Node* hint);

    Args args_;
    std::array<std::string, 4> oldValues_{};
    std::array<std::string, 4> newValues_{};
};

HG_WINDOW_ARGS(UI_DressTuPoOk, DressTuPoOkUI::Args);
