#pragma once

#include "app/public/config/AvatarTables.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/LoginModule/LoginModule.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <vector>

// The avatar and frame chooser `UI_SELECT_HEAD_TIP`: the player picks the head picture shown for them (the
// main hero's own face or a special avatar) and the avatar frame drawn about it, on two tabs. It asks for the
// avatar list when created; the player state changes only on the server's answers (`SET_HEAD_STATE`,
// `SELECT_HEAD`), which the chooser shows as tips.
class SelectHeadTipsUI : public GameUI {
  public:
    static constexpr const char* kLayout = "common_SelectHeadTipsUI.csb";
    static constexpr int kHeadsTab = 1;
    static constexpr int kFramesTab = 2;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // Read-outs.
    int tab() const { return tab_; }
    // The frame number the confirm would send (0: none).
    std::int64_t selectedFrame() const { return frameNumber_; }
    // The selected head row's avatar id, or nothing.
    std::optional<std::int64_t> selectedHead() const;
    std::size_t headRowCount() const { return heads_.size(); }
    engine::Node* headRow(std::size_t index) const { return heads_.at(index).widgets.cell.get(); }
    std::int64_t headRowAvatar(std::size_t index) const;
    std::size_t frameRowCount() const { return frames_.size(); }
    engine::Node* frameRow(std::size_t index) const { return frames_.at(index).widgets.cell.get(); }

  private:
    // A row copied from the template, bound once when it is made.
    struct Row {
        engine::Node::Ptr cell;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> content;
        WidgetRef<engine::ui::Button> select;
        WidgetRef<engine::ui::Button> gopay;
        WidgetRef<engine::ui::Button> jihuo;
        WidgetRef<engine::Node> tipsNot;
        // The selection mark.
        WidgetRef<engine::Node> tick;
    };
    struct FrameRow {
        Row widgets;
        std::int64_t number = 0;
    };
    struct HeadRow {
        Row widgets;
        const gamedata::AvatarRow* row = nullptr;
        std::int64_t state = 0;
    };
    struct Tab {
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::ui::Text> caption;
    };
    struct Widgets {
        WidgetRef<engine::Node> panel;
        Tab headTab;
        Tab frameTab;
        WidgetRef<engine::ui::ListView> headList;
        WidgetRef<engine::ui::ListView> frameList;
    };

    void build() override;
    void selectTab(int tab);
    void buildFrameRows();
    void onFrameSelect(std::size_t index);
    void onHeadList(const evt::GET_HEAD_STATE& heads);
    void onHeadSelect(std::size_t index);
    void onConfirm();
    void onHeadAnswer(const evt::SET_HEAD_STATE& answer);
    void onFrameAnswer(const evt::SELECT_HEAD& answer);
    void closeWithBarrage();
    Row newRow();

    int tab_ = kHeadsTab;
    std::int64_t frameNumber_ = 0;
    std::optional<std::size_t> frameSelected_;
    bool frameOn_ = true;
    std::optional<std::size_t> headSelected_;
    std::vector<FrameRow> frames_;
    std::vector<HeadRow> heads_;

    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowTemplate_;
};
