#pragma once

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/hunqi/Hunqi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// `HQChooseUI` (`UI_HQChooseUI`): the unworn soul tools of one kind, by tag. Mode 1 picks up to five for
// decomposition and hands them back on confirm; mode 2 puts the chosen one into a hero's slot. The list is
// taken when a tab is selected and not refreshed by later inventory changes.
class HQChooseUI : public GameUI {
  public:
    static constexpr const char* kLayout = "hqselectKnightLayer";
    static constexpr int kDecomposeMode = hunqi::kDecomposeMode;
    static constexpr int kWearMode = hunqi::kWearMode;
    static constexpr std::size_t kMostPicks = 5;
    static constexpr int kTags = 5;

    using Args = hunqi::ChooseArgs;

    // The lineup slot number of `soultool1` to `soultool9`; 0 for another name.
    static int formationSlotOf(const std::string& formationPos);

    void init(const UIArgs& args) override;

    int mode() const { return args_.mode; }
    int tag() const { return tag_; }
    const std::vector<bag::SoulToolPtr>& list() const { return list_; }
    const std::vector<bag::SoulToolPtr>& picks() const { return picks_; }
    const std::array<std::string, kTags>& tabNames() const { return tabNames_; }
    // A cell's lines as drawn: the name, then up to four extra-attribute rows.
    std::vector<std::string> cellLines(std::size_t row) const;
    bool isPicked(const std::string& uuid) const;
    void selectTag(int tag);
    // 1 ascending, 2 descending.
    void sortBy(int order);
    void tapCell(std::size_t row);
    void choose(std::size_t row);
    void confirm();
    engine::ui::ListView* listView() const { return widgets_->list; }

  private:
    struct Widgets {
        std::array<WidgetRef<engine::Node>, kTags> checks;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Text> count;
    };
    // A list cell, cloned from the model on each reload.
    struct CellParts {
        WidgetRef<engine::ui::CheckBox> tick;
    };

    void build() override;
    void reload();
    void updateCount();

    Args args_;
    int tag_ = 0;
    int order_ = 1;
    std::vector<bag::SoulToolPtr> list_;
    std::vector<bag::SoulToolPtr> picks_;
    std::array<std::string, kTags> tabNames_;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr cellModel_;
    // The list's cells, in row order.
    std::vector<CellParts> cells_;
};
