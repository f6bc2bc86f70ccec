#pragma once

// The monster treasure lottery page `HSJBMainUI`: the key balance, the countdown, the current jackpot rolling
// toward the server's value, the top prize in six character slots and the draw, locked 1.4 s after each
// request. Its state and messages are HSJBMsg.

#include "app/ui/activity/HSJBMsg.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <array>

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
    engine::ui::Button* drawButton() const { return drawButton_; }
    engine::ui::Text* jackpotLabel() const { return jackpot_; }
    engine::ui::Text* costLabel() const { return cost_; }
    engine::ui::Text* endLabel() const { return end_; }
    engine::Node* logButton() const { return logButton_; }
    engine::Node* taskMark() const { return taskMark_; }
    engine::Node* grandPrize() const { return grand_; }
    engine::ui::Text* prizeSlot(int index) const { return slots_[static_cast<std::size_t>(index - 1)]; }
    engine::Node* prizePanel() const { return prizePanel_; }

  private:
    double drawLock_ = 0;
    double refreshClock_ = 0;
    engine::ui::Button* drawButton_ = nullptr;
    engine::ui::Text* keys_ = nullptr;
    engine::ui::Text* jackpot_ = nullptr;
    engine::ui::Text* cost_ = nullptr;
    engine::ui::Text* end_ = nullptr;
    engine::Node* logButton_ = nullptr;
    engine::Node* taskMark_ = nullptr;
    engine::Node* grand_ = nullptr;
    engine::Node* prizePanel_ = nullptr;
    std::array<engine::ui::Text*, 6> slots_{};
    std::array<float, 6> slotHeights_{};
};

namespace HSJBMainPage {
HSJBMainUI* instance();
}  // namespace HSJBMainPage
