#pragma once

// The growth material chooser `ChooseHeroUI` (`UI_ChooseHeroUI`), shared by the hero level-up tab and the
// treasure and soul-tool developments: the caller shows it with its kind and then raises `OPEN_CHOOSE`(its
// choice, target, needed experience, most entries). OK delivers the choice (`OPEN_WJCZ_BYCHOOSE` for heroes,
// `OPEN_TREASURE_BYCHOOSE` for treasures, `HQ_SOULTOOL_CHOOSE` for soul tools) and closes; return closes and
// delivers nothing.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ChooseHeroUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroStrengthen_ChooseHero.csb";
    static constexpr std::int64_t kDefaultMax = 5;
    static constexpr std::int64_t kFullText = 110067;
    static constexpr std::int64_t kCapText = 110141;

    using Args = growth::ChooseArgs;

    // What a row shows of an entry and how the choice counts it.
    struct EntryView {
        std::string uuid;
        std::int64_t defineid = 0;
        std::string name;
        std::int64_t color = 0;
        std::int64_t level = 0;
        std::int64_t tplevel = 0;
        std::int64_t exp = 0;
        // Purple or higher and not an experience item: OK asks first.
        bool rare = false;
    };
    static EntryView viewOf(const bag::HeroRecord& hero);
    static EntryView viewOf(const bag::FabaoRecord& treasure);
    static EntryView viewOf(const bag::SoulToolRecord& tool);

    void init(const UIArgs& args) override;

    // Toggles candidate n (from 1), as a tap on its row does.
    void toggle(std::size_t n);
    void confirm();
    engine::Node* getObjectBtn(std::size_t n) const;
    engine::ui::Button* getBtn() const { return widgets_ ? widgets_->ok.get() : nullptr; }

    std::size_t chosenCount() const;
    std::size_t candidateCount() const;
    // The hero kind's lists (empty for another kind).
    const std::vector<bag::HeroPtr>& chosen() const;
    const std::vector<bag::HeroPtr>& candidates() const;
    // The views of the candidates, in row order.
    const std::vector<EntryView>& rows() const { return views_; }

  private:
    struct Row {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::CheckBox> check;
    };

    void build() override;
    void fill();
    void add(std::size_t n);
    void deliver();
    std::int64_t totalExp() const;
    bool isChosen(const std::string& uuid) const;

    Args args_;
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Button> ok;
        WidgetRef<engine::ui::Text> needLabel;
        WidgetRef<engine::ui::Text> totalLabel;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr template_;
    std::vector<Row> rows_;
    // Both hold lists of the window's kind.
    ChooseList chosen_;
    ChooseList candidates_;
    std::vector<EntryView> views_;
    std::string target_;
    std::int64_t needExp_ = 0;
    std::int64_t max_ = kDefaultMax;
};
