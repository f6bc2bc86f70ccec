#pragma once

// The growth material chooser `ChooseHeroUI` (`UI_ChooseHeroUI`): the caller shows it with its kind and then
// raises `OPEN_CHOOSE`(its choice, target, needed experience, most entries). OK delivers the choice
// (`OPEN_WJCZ_BYCHOOSE` for heroes) and closes; return closes and delivers nothing. Heroes are the kind the
// level-up tab feeds.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

class ChooseHeroUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroStrengthen_ChooseHero.csb";
    static constexpr std::int64_t kDefaultMax = 5;
    static constexpr std::int64_t kFullText = 110067;
    static constexpr std::int64_t kCapText = 110141;

    struct Args {
        std::int64_t kind = ItemShowType::partner;
    };

    void init(const UIArgs& args) override;

    // Toggles candidate n (from 1), as a tap on its row does.
    void toggle(std::size_t n);
    void confirm();
    engine::Node* getObjectBtn(std::size_t n) const;
    engine::ui::Button* getBtn() const { return ok_; }

    const std::vector<bag::HeroPtr>& chosen() const { return chosen_; }
    const std::vector<bag::HeroPtr>& candidates() const { return candidates_; }

  private:
    struct Row {
        engine::Node* node = nullptr;
        engine::ui::CheckBox* check = nullptr;
    };

    void build() override;
    void fill();
    void add(const bag::HeroPtr& hero, std::size_t n);
    void deliver();
    std::int64_t totalExp() const;

    Args args_;
    engine::ui::ListView* list_ = nullptr;
    engine::Node::Ptr template_;
    engine::ui::Button* ok_ = nullptr;
    engine::ui::Text* needLabel_ = nullptr;
    engine::ui::Text* totalLabel_ = nullptr;
    std::vector<Row> rows_;
    std::vector<bag::HeroPtr> chosen_;
    std::vector<bag::HeroPtr> candidates_;
    std::string target_;
    std::int64_t needExp_ = 0;
    std::int64_t max_ = kDefaultMax;
};
