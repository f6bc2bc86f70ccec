#pragma once

// Quick-use window one `QuickUseTypeOneUI` (`UI_QuickUseTypeOne`, opened with the item's definition id): how
// many stamina items, energy items or campaign orders to use, in one request. The cap keeps the resource
// within its over-limit (stamina 25 and energy 10 per item) and within what the player owns.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/shop/DialogParts.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <optional>

class QuickUseTypeOneUI : public GameUI {
  public:
    static constexpr const char* kLayout = "quickuse_type_1.csb";
    // The kind table `TYPE`.
    enum class TYPE { TILI = 1, JINGLI = 2, ZTL = 3 };
    static constexpr std::int64_t kStaminaPerItem = 25;
    static constexpr std::int64_t kEnergyPerItem = 10;

    // The kind of a definition id; nothing for an item this window does not serve.
    static std::optional<TYPE> kindOf(std::int64_t defineid);

    struct Args {
        // The stamina, energy or war-token item.
        std::int64_t defineid = 0;
    };

    // Another item than the three is the caller's error: ScriptError "不支持的批量使用类型！", no dialog.
    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t count() const { return count_; }
    std::int64_t cap() const { return cap_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> count;
        DialogParts::ItemHead head{};
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> own;
        WidgetRef<engine::Node> plusTen;
        WidgetRef<engine::Node> max;
        WidgetRef<engine::ui::Text> tip;
    };

    void build() override;
    void plusOne();
    void plusTen();
    void toMax();
    void minus(std::int64_t step);
    void ok();
    void closeAnimated();
    void redraw();

    std::int64_t defineid_ = 0;
    TYPE kind_ = TYPE::TILI;
    std::optional<std::int64_t> showType_;
    std::int64_t owned_ = 0;
    std::int64_t cap_ = 0;
    std::int64_t count_ = 1;
    bool filled_ = false;

    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_QuickUseTypeOne, QuickUseTypeOneUI::Args);
