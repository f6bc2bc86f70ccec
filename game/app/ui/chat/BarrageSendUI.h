#pragma once

// The barrage send window `BarrageSendUI` (`UI_BARRAGE_SEND`, no arguments): the block switch, the face
// palette (faces 1 to 34) and the text to send. The text goes through the server's word check first; the
// same text may go out at most twice in a row.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/LoginModule/LoginEvents.h"
#include "app/ui/chat/ChatBarrageEvents.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>

class BarrageSendUI : public GameUI {
  public:
    static constexpr const char* kLayout = "ui_Barrage_Setting.csb";
    static constexpr int kRows = 7;
    static constexpr int kColumns = 5;

    void pressSwitch();
    void pressSend();
    void pickFace(int face);
    engine::ui::EditBox* input() const { return input_; }
    const std::string& displayedText() const;
    bool switchTicked() const;
    // The cell of face k (1 to 35) and whether its marks show.
    engine::ui::Widget* cell(int k) const { return cells_[static_cast<std::size_t>(k - 1)]; }
    bool cellMarked(int k) const;

  private:
    void build() override;
    void onFace(const evt::BARRAGE_SET_ICON& event);
    void onChecked(const evt::SENSITTIVEWORD& checked);
    void onEditing(engine::ui::EditBoxEventType type);
    void showFace(int face);

    engine::ui::ImageView* tick_ = nullptr;
    engine::ui::ImageView* chosen_ = nullptr;
    engine::ui::Widget* palette_ = nullptr;
    engine::ui::EditBox* input_ = nullptr;
    engine::ui::Text* hint_ = nullptr;
    engine::ui::Text* display_ = nullptr;
    std::array<engine::ui::Widget*, kRows * kColumns> cells_{};
    // Word checks this window asked for and has not had answered: other windows' answers are not ours.
    int checksOut_ = 0;
};
