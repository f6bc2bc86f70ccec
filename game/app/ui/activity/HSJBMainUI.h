#pragma once

#include "app/ui/GameUI/WidgetRef.h"

// The monster treasure lottery page `HSJBMainUI`: the key balance, the countdown, the current jackpot rolling
// toward the server's value, the top prize in six character slots and the draw, locked 1.4 s after each
// request. Its state and messages are HSJBMsg.

#include "app/ui/activity/HSJBMsg.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>

class HSJBMainUI : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "activity_HSJBMainLayer";

    ~HSJBMainUI() override;
    void build();
    void reqJiangChiData();
    void updateInformation();
    void setMaxJackPotNum(std::int64_t value);
    void chcekTaskBtnRedPoint();
    void playGetGrandPrixAni();
    std::string getEndTime();
    void draw();
    // One frame of the page's update.
    void frame(double seconds);

    double drawLock() const { return drawLock_; }
    engine::ui::Button* drawButton() const { return widgets_ ? widgets_->draw.get() : nullptr; }
    engine::ui::Text* jackpotLabel() const { return widgets_ ? widgets_->jackpot.get() : nullptr; }
    engine::ui::Text* costLabel() const { return widgets_ ? widgets_->cost.get() : nullptr; }
    engine::ui::Text* endLabel() const { return widgets_ ? widgets_->end.get() : nullptr; }
    engine::Node* logButton() const { return widgets_ ? widgets_->log.get() : nullptr; }
    engine::Node* taskMark() const { return widgets_ ? widgets_->taskMark.get() : nullptr; }
    engine::Node* grandPrize() const { return widgets_ ? widgets_->grand.get() : nullptr; }
    engine::ui::Text* prizeSlot(int index) const {
        return widgets_ ? widgets_->slots.at(static_cast<std::size_t>(index - 1)).get() : nullptr;
    }
    engine::Node* prizePanel() const { return widgets_ ? widgets_->prizePanel.get() : nullptr; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> keys;
        WidgetRef<engine::ui::Text> jackpot;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::Text> end;
        WidgetRef<engine::Node> taskMark;
        WidgetRef<engine::Node> grand;
        WidgetRef<engine::Node> prizePanel;
        WidgetRef<engine::ui::Button> draw;
        WidgetRef<engine::ui::Widget> log;
        std::array<WidgetRef<engine::ui::Text>, 6> slots;
    };
    std::optional<Widgets> widgets_;
    double drawLock_ = 0;
    double refreshClock_ = 0;
    std::array<float, 6> slotHeights_{};
};

namespace HSJBMainPage {
HSJBMainUI* instance();
}  // namespace HSJBMainPage
