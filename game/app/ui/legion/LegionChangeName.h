#pragma once

// The rename dialog `LegionChangeName` (`UI_Legion_ChangeName`): the guild's new name, once in thirty days
// for 1000 coupons. While the wait runs the dialog shows its countdown instead of the name field.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/MsgBoxEvents.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

class LegionChangeName : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_ChangeName.csb";
    static constexpr std::int64_t kWaitSeconds = 2592000;
    // A last rename before this instant counts as none.
    static constexpr std::int64_t kCutOff = 1556173797;
    static constexpr int kNameCharacters = 6;

    static constexpr std::int64_t getSpenGold() { return 1000; }
    // Seconds still to wait after a rename at `lastRename`; 0 when renaming is open.
    static std::int64_t waitLeft(std::int64_t lastRename, std::int64_t serverTime);
    // "1天1时1分1秒", the parts that are 0 left out.
    static std::string waitText(std::int64_t seconds);

    void heartbeat(double seconds) override;
    void pressOk();
    engine::ui::EditBox* nameBox() const { return widgets_->name; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::EditBox> name;
        WidgetRef<engine::ui::Text> countdown;
        WidgetRef<engine::ui::Widget> ok;
    };

    void build() override;
    void teardown() override;
    void refresh();
    void onSensitiveWord(const evt::SENSITTIVEWORD& checked);

    std::optional<Widgets> widgets_;
};
