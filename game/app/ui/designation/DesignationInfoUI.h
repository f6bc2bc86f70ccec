#pragma once

// The title info window `DesignationInfoUI` (`UI_DesignationInfo`): one title's picture, description,
// bonuses and rewards and, unless opened for viewing only, its wear, take-off or source buttons.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/designation/Designation.h"

#include "engine/ui/ListView.h"

#include <cstdint>
#include <optional>

class DesignationInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "designation_info.csb";
    using Args = designation::InfoArgs;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    std::int64_t titleId() const { return titleId_; }
    bool viewOnly() const { return normal; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> tapToGoOn;
    };
    void build() override;
    void closeAnimated(std::function<void()> then = {});

    std::int64_t titleId_ = 0;
    bool normal = false;
    std::optional<Widgets> widgets_;
};
