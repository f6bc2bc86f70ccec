#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/sevenDay/SevenDay.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The pick-one reward chooser `UI_SevenDayChoiseUI` (no arguments). The caller sends `SEVEN_CHOISEENTER`
// (key, list of ChoiceReward) right after opening it; up to four options show, the first one ticked. OK
// answers `SEVEN_CHOISERESULT` (key, chosen position from 1) once the window has closed; close answers
// nothing. The key is what the caller recognises its answer by (ChoiceKey), handed back as it came.
class SevenDayChoiseUI : public GameUI {
  public:
    static constexpr const char* kLayout = "day7_Choise.csb";
    static constexpr std::size_t kSlots = 4;

    void onShow(const UIArgs& args) override;

    // The selected position (1-based) and the number of options shown.
    int selected() const { return index_; }
    std::size_t shownOptions() const { return shown_; }
    const ChoiceKey& key() const { return uiType_; }

  private:
    struct Slot {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::ImageView> iconBg;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> heroFrame;
        WidgetRef<engine::ui::ImageView> qualityFrame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> num;
        WidgetRef<engine::ui::CheckBox> check;
    };

    void build() override;
    void onEnter(const evt::SEVEN_CHOISEENTER& enter);
    void fillSlot(std::size_t position, const ChoiceReward& option, std::size_t optionCount);
    void select(int position);
    void onOk();

    struct Widgets {
        WidgetRef<engine::Node> popPanel;
        WidgetRef<engine::Node> area;
        std::array<Slot, kSlots> slots;
    };
    std::optional<Widgets> widgets_;
    ChoiceKey uiType_ = std::int64_t{0};
    int index_ = 1;
    std::size_t shown_ = 0;
};
