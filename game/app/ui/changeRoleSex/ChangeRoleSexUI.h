#pragma once

// The sex change `ChangeRoleSexUI` (`UI_ChangeRoleSexUI`): the look the player will change to and the change
// button; conditions and costs are the server's. A refusal leaves the window open without a message.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/knight/Knight.h"

class ChangeRoleSexUI : public GameUI {
  public:
    static constexpr const char* kLayout = "ChangeSexLayer.csb";

    void pressChange();
    // The sex code the window read at creation (1 male, 0 female).
    int job() const { return job_; }

  private:
    void build() override;
    void onChanged(const evt::CHANGE_ROLESEX_OK& reply);

    int job_ = 1;
};

// The result `ChangeRoleSexOkUI` (`UI_ChangeRoleSexOkUI`): the new figure; a touch anywhere refreshes the
// player's head icon and closes it.
class ChangeRoleSexOkUI : public GameUI {
  public:
    static constexpr const char* kLayout = "ChangeSexOkLayer.csb";
    static constexpr double kTitleDelay = 0.4;
    static constexpr double kTitleShrink = 0.5;

    void onShow(const UIArgs& args) override;
    // The model for a sex code: the worn outfit's for that code, else the main hero's breakthrough model.
    static std::int64_t newModel(int job);
    std::int64_t shownModel() const { return model_; }
    void touchEnded();

  private:
    struct Widgets {
        WidgetRef<engine::Node> title;
    };
    void build() override;

    std::optional<Widgets> widgets_;
    std::int64_t model_ = 0;
};
