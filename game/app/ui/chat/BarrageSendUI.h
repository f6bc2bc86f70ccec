#pragma once

// The barrage send window `BarrageSendUI` (`UI_BARRAGE_SEND`, no arguments): the block switch, the face
// palette (faces 1 to 34) and the text to send. The text goes through the server's word check first; the
// same text may go out at most twice in a row.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/MsgBoxEvents.h"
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
    engine::ui::EditBox* input() const { return widgets_->input; }
    const std::string& displayedText() const;
    bool switchTicked() const;
    // The cell of face k (1 to 35) and whether its marks show.
    engine::ui::Widget* cell(int k) const {
        const std::optional<FaceCell>& face = cells_[static_cast<std::size_t>(k - 1)];
        return face ? face->button.get() : nullptr;
    }
    bool cellMarked(int k) const;

  private:
    // A face of the palette: its button and the marks over the chosen one, which a cell may lack.
    struct FaceCell {
        WidgetRef<engine::ui::Widget> button;
        // Marks some faces lack.
        std::optional<WidgetRef<engine::Node>> cover;
        std::optional<WidgetRef<engine::Node>> selected;
    };
    struct Widgets {
        WidgetRef<engine::ui::ImageView> tick;
        WidgetRef<engine::ui::ImageView> chosen;
        WidgetRef<engine::ui::Widget> palette;
        WidgetRef<engine::ui::EditBox> input;
        WidgetRef<engine::ui::Text> hint;
        WidgetRef<engine::ui::Text> display;
    };
    void build() override;
    void onFace(const evt::BARRAGE_SET_ICON& event);
    void onChecked(const evt::SENSITTIVEWORD& checked);
    void onEditing(engine::ui::EditBoxEventType type);
    void showFace(int face);

    std::optional<Widgets> widgets_;
    // Row by row; a row the palette could not copy has none.
    std::array<std::optional<FaceCell>, kRows * kColumns> cells_{};
    // Word checks this window asked for and has not had answered: other windows' answers are not ours.
    int checksOut_ = 0;
};
