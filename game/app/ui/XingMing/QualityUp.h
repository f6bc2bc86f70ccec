#pragma once

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Text.h"

#include <array>
#include <string>

// The main hero's quality-up `UI_QualityUp`, opened by the constellation window: name, four attributes and
// the look before and after, revealed in steps. A touch anywhere closes it.
class QualityUp : public GameUI {
  public:
    static constexpr const char* kLayout = "Hero_QualityResult";

    struct Args {
        bag::HeroPtr before{};
        bag::HeroPtr after{};
    };

    void init(const UIArgs& args) override;

    const std::string& oldName() const { return names_[0]; }
    const std::string& newName() const { return names_[1]; }
    const std::array<std::string, 4>& oldValues() const { return values_[0]; }
    const std::array<std::string, 4>& newValues() const { return values_[1]; }
    std::int64_t shownModel() const { return model_; }

  private:
    void build() override;
    void showData(WidgetBinder& binder);
    void showAnim(WidgetBinder& binder);

    Args args_;
    std::array<std::string, 2> names_{};
    std::array<std::array<std::string, 4>, 2> values_{};
    std::int64_t model_ = 0;
};

HG_WINDOW_ARGS(UI_QualityUp, QualityUp::Args);
