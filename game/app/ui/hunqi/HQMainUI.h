#pragma once

#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/knight/Knight.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// `HQMainUI` (`UI_HQmainUI`): the nine soul-tool slots of one lineup hero, the worn tools' attributes and the
// hero's set bonus. A filled slot opens the tool's info window, an empty one the chooser in wear mode; it
// redraws on every show and on every lineup change.
class HQMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HunqiMainUI";
    static constexpr std::int64_t kHelpEntry = 83;
    static constexpr int kRecyclePage = 13;
    using Args = LineupOpen::Position;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    int position() const { return position_; }
    const std::array<std::string, 9>& slots() const { return slots_; }
    void touchSlot(int slot);
    // The lines of the two lists as drawn: "name:value" per row, two rows to a line.
    const std::vector<std::string>& baseRows() const { return baseRows_; }
    const std::vector<std::string>& setRows() const { return setRows_; }
    std::size_t baseLines() const;
    std::size_t setLines() const;

  private:
    struct SlotWidgets {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> kind;
        WidgetRef<engine::Node> levelBg;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::Node> add;
    };
    struct Widgets {
        std::vector<SlotWidgets> slots;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::ListView> baseList;
        WidgetRef<engine::ui::ListView> setList;
    };

    void build() override;
    void redraw();
    void fillList(engine::ui::ListView* list, std::vector<std::string>& rows,
                  const gamedata::AttrMap& values);

    int position_ = 1;
    std::array<std::string, 9> slots_;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr lineModel_;
    std::vector<std::string> baseRows_;
    std::vector<std::string> setRows_;
};
