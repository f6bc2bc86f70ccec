#pragma once

// The strengthen-master window `StrengthenMasterUI` (`UI_StrengthenMaster`, a lineup position): for the hero
// of that position the five strengthen-master categories as tabs, the pieces that count with their progress
// towards the next master level, and the bonus of the current and the next level. A piece leads to the
// development window tab that raises it.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/knight/StrengthenMasterData.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class StrengthenMasterUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "knight_strengthEquip.csb";
    static constexpr int kTabs = 5;
    static constexpr std::int64_t kTemperLevel = 60;

    struct Args {
        int position = 1;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void onFuncEvent(int index) override;
    std::optional<std::vector<bool>> onStatusEvent() override;

    int pageIndex() const { return pageIndex_; }
    // The piece buttons now shown.
    std::size_t piecesShown() const;
    const std::string& leftText() const { return widgets_->left->getString(); }
    const std::string& rightText() const { return widgets_->right->getString(); }
    void pressPiece(std::size_t index);

  private:
    struct Piece {
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> progress;
    };

    void build() override;
    void loadData();
    void drawPage();
    void closeAnimated();

    int partnerPos_ = 1;
    int pageIndex_ = 1;
    MasterShowData equipShowData_;
    MasterShowData faBaoShowData_;
    bool activeFaBao_ = false;
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::Text> desc;
        WidgetRef<engine::ui::Text> descTitle;
        WidgetRef<engine::ui::Text> left;
        WidgetRef<engine::ui::Text> right;
        std::array<Piece, 4> pieces;
    };
    std::optional<Widgets> widgets_;
    // The item each piece opens; empty for a hidden piece.
    std::array<std::string, 4> pieceUuids_{};
    std::shared_ptr<CheckPageUI> tabs_;
};

HG_WINDOW_ARGS(UI_StrengthenMaster, StrengthenMasterUI::Args);
