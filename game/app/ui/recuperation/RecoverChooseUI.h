#pragma once

// The recycling picker `RecoverChooseUI` (`UI_RecoverChoose`, opened with `Args`): the candidates of one
// recycle kind in a table view. Decompose kinds tick up to five and confirm; rebirth kinds and wing gems take
// one with the cell's own button. The result goes out as `HUISHOU_UPDATE_CHECKBOXLIST` with the kind; the
// back button closes without a result.

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/recuperation/RecycleData.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class RecoverChooseUI : public GameUI {
  public:
    static constexpr const char* kLayout = "recycle_selectKnightLayer.csb";

    struct Args {
        int kind = RecycleType::WuJiangFenJie;
        RecycleSelection choice{};
    };

    // The bottom bar's prompt of a kind; none for the kinds without the bar.
    static std::optional<std::string> promptOf(int kind);
    // The tip that refuses a sixth pick of a decompose kind.
    static std::string refusalOf(int kind);
    static bool ticks(int kind);

    ~RecoverChooseUI() override;
    void init(const UIArgs& args) override;

    // Toggles the candidate at index (from 0) as a touch on its cell does.
    void toggle(std::size_t index);
    // Takes the candidate at index as its get button does.
    void take(std::size_t index);
    void confirm();

    const RecycleSelection& workingSelection() const { return tempChooseList_; }
    const RecycleSelection& candidateList() const { return data_; }
    engine::Node* getCheckBtn(int n) const;
    engine::Node* getBtn() const { return widgets_->confirm; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Button> confirm;
    };

    void build() override;
    void teardown() override;
    // A cell's widgets, bound once; held behind a pointer, as its buttons' handlers keep its address.
    struct CellWidgets {
        WidgetRef<engine::Node> row;
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> info1;
        WidgetRef<engine::ui::Text> info2;
        WidgetRef<engine::ui::Text> info3;
        WidgetRef<engine::ui::Button> check;
        WidgetRef<engine::Node> tick;
        WidgetRef<engine::ui::Button> get;
        std::size_t index = 0;
    };
    std::shared_ptr<CellWidgets> bindCell(WidgetBinder& binder);
    void fillCell(const CellWidgets& widgets, std::size_t index);
    bool isTicked(const RecycleEntry& entry) const;
    void drawCount();

    Args args_;
    RecycleSelection tempChooseList_;
    RecycleSelection data_;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr cellTemplate_;
    engine::ui::TableView::Ptr table_;
    std::shared_ptr<CellTable<std::shared_ptr<CellWidgets>>> cells_;
};

HG_WINDOW_ARGS(UI_RecoverChoose, RecoverChooseUI::Args);
