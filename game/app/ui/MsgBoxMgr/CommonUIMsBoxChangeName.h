#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/MsgBoxMgr/MsgBoxEvents.h"

#include "engine/ui/EditBox.h"

#include <cstdint>
#include <optional>
#include <string>

// The rename box `UI_RoleChangeNameUI` for the player's character. Each edited name goes to the server's
// sensitive-word check; the name the check answers with is the one the rename request carries.
class CommonUIMsBoxChangeName : public GameUI {
  public:
    static constexpr const char* kLayout = "CommonUI_MsbBoxChangeName.csb";

    // Coupons the next rename costs, given the renames made so far (nothing before the first).
    static std::int64_t renameCost(std::optional<std::int64_t> renamesMade);

    void init(const UIArgs& args) override;

    const std::string& typedName() const { return typedName_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::EditBox> input;
    };

    void build() override;
    void onSensitiveWord(const evt::SENSITTIVEWORD& checked);
    void onConfirm();
    void onCloseButton();

    std::string typedName_;
    std::optional<Widgets> widgets_;
};
