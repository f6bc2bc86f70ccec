#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/sevenDay/SevenDayEvents.h"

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
        engine::ui::Widget* panel = nullptr;
        engine::ui::ImageView* iconBg = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::ImageView* heroFrame = nullptr;
        engine::ui::ImageView* qualityFrame = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* num = nullptr;
        engine::ui::CheckBox* check = nullptr;
    };

    void build() override;
    void onEnter(const evt::SEVEN_CHOISEENTER& enter);
    void fillSlot(std::size_t position, const ChoiceReward& option, std::size_t optionCount);
    void select(int position);
    void onOk();

    struct Widgets {
        WidgetRef<engine::Node> popPanel;
        WidgetRef<engine::Node> area;
    };
    std::optional<Widgets> widgets_;
    std::array<Slot, kSlots> slots_{};
    ChoiceKey uiType_ = std::int64_t{0};
    int index_ = 1;
    std::size_t shown_ = 0;
};
