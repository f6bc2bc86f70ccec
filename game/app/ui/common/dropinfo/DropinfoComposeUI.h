#pragma once

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/dropinfo/DropinfoComposeData.h"
#include "app/ui/common/dropinfo/DropinfoView.h"
#include "app/ui/common/transition/TransitionManager.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The awakening compose window `UI_DropinfoCompose` (root defineid, enter type). It shows one level of the
// root item's material tree at a time: a composable level with its materials and price, any other level with
// its sources. Touching a material walks down to it, touching an earlier head of the level row (or the back
// button of the sources) climbs back. The levels live in the compose stack, which holds exactly the levels
// from the root to the current one.
//
// Enter type 1: opened for a hero slot; composing the root closes the window and turns the info window to its
// equip page, composing a material climbs back to the level that needed it. Enter type 2: opened from a
// browsing window; composing stays on the level.
class DropinfoComposeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dropinfo_DropInfoCompose.csb";
    static constexpr std::size_t kMaxSlots = 4;

    struct Args {
        // The awakening item the chain starts from.
        std::int64_t rootId = 0;
        int enterType = 1;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::size_t curItemIndex() const { return curItemIndex_; }
    int enterType() const { return enterType_; }
    std::size_t headCount() const;
    const TransitionManager::GetWayList& sources() const { return sources_; }

    // Whether the current level can be composed now: materials held and soul coins enough.
    bool isComposeWithCommoditys() const;

  private:
    struct Slot {
        WidgetRef<engine::Node> root;
        DropinfoView::ItemHead head;
        WidgetRef<engine::ui::Text> count;
    };
    struct SlotRow {
        WidgetRef<engine::Node> root;
        std::vector<Slot> slots;
    };
    // A level head of the chain, kept in the head's user data.
    struct Head {
        DropinfoView::ItemHead item;
        WidgetRef<engine::Node> selected;
    };

    void build() override;
    void teardown() override;
    void bindCompose(WidgetBinder& panel);
    void bindSources(WidgetBinder& panel);
    void bindHead(engine::Node* head, std::size_t level);
    ComposeView* current();
    void displayLevel();
    void drawHeads();
    void drawCompose(const ComposeView& view);
    void drawSources(const ComposeView& view);
    void drawMark(const ComposeView& view);
    std::vector<std::int64_t> shownMaterials(const ComposeView& view) const;
    void walkDown(std::size_t slot);
    void popTo(std::size_t level);
    void compose();
    void onComposeResult();
    void toggleMark();
    void onMarkNotice(bool marked);
    void closeAnimated(std::function<void()> then);

    std::int64_t rootId_ = 0;
    int enterType_ = 1;
    std::size_t curItemIndex_ = 0;
    TransitionManager::GetWayList sources_;

    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ListView> levels;
        WidgetRef<engine::Node> composePanel;
        WidgetRef<engine::ui::Text> composeCount;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::Node> sourcePanel;
        WidgetRef<engine::Node> extraCaption;
        WidgetRef<engine::Node> rowTemplate;
        WidgetRef<engine::ui::CheckBox> mark;
        WidgetRef<engine::ui::Text> markLabel;
        DropinfoView::ItemHead composeHead;
        DropinfoView::ItemHead sourceHead;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr headTemplate_;
    std::optional<SlotRow> row3_;
    std::optional<SlotRow> row4_;
    engine::ui::TableView::Ptr table_;
    std::shared_ptr<CellTable<DropinfoView::SourceRow>> rows_;
};

HG_WINDOW_ARGS(UI_DropinfoCompose, DropinfoComposeUI::Args);
