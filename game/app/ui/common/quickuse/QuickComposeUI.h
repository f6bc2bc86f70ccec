#pragma once

// The quick compose dialog `QuickComposeUI` (`UI_QuickCompose`, opened with (item kind, definition id)):
// composes several whole items in one request, from hero, equipment, wing or soul-weapon fragments, from a
// treasure's fragment set, or from hidden-weapon pieces. The count never passes how many the held fragments
// make nor the room left in the target bag.

#include "app/global/EventArgs.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/shop/DialogParts.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>

class QuickComposeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "common_quickCompose.csb";
    static constexpr std::int64_t kSoulWeaponFragments = 60;

    // Any kind but wingsp, fabao, equipmentsp, partnersp, soulwpsp and aq is the caller's error: ScriptError
    // "类型错误。", no dialog.
    struct Args {
        // The fragment's (or treasure's) show type.
        std::int64_t kind = 0;
        std::int64_t defineid = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t target() const { return target_; }
    std::int64_t composable() const { return composable_; }
    std::int64_t cap() const { return cap_; }
    std::int64_t count() const { return count_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> composable;
        DialogParts::ItemHead head{};
    };

    void build() override;
    void computeFragments(std::int64_t perItem);
    void step(std::int64_t delta);
    void ok();
    void closeAnimated();
    void onComposed(const EventArgs& args);

    std::int64_t kind_ = 0;
    std::int64_t defineid_ = 0;
    std::int64_t target_ = 0;
    std::int64_t targetKind_ = 0;
    std::int64_t composable_ = 0;
    std::int64_t cap_ = 0;
    std::int64_t count_ = 1;
    bool filled_ = false;

    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_QuickCompose, QuickComposeUI::Args);
