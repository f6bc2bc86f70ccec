#pragma once

// The reinforcement-domain window `KnightLingYu` (`UI_KnightLingYu`): the six reinforcement heroes with their
// progress towards the next domain level, the bonus of the current level and of the next. A hero leads to
// its level-up, an empty position to the hero picker. A level change shows the attribute popup, at once or,
// after the player left to level a hero, when this window is back on top.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class KnightLingYu : public GameUI {
  public:
    static constexpr const char* kLayout = "knight_lingyu.csb";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t curlevel() const { return curlevel_; }
    std::int64_t nextlevel() const { return nextlevel_; }
    bool gotoLevelUp() const { return gotoLevelUp_; }
    bool needattrtips() const { return needattrtips_; }
    void pressItem(std::size_t index);

  private:
    static constexpr std::size_t kItems = 6;
    struct Item {
        WidgetRef<engine::ui::Layout> hero;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::LoadingBar> exp;
        WidgetRef<engine::ui::ImageView> add;
    };
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        // One per reinforcement place, filled from the list's items once the list is bound.
        std::vector<Item> items;
        WidgetRef<engine::ui::RichText> curTitle;
        WidgetRef<engine::ui::RichText> nextTitle;
        WidgetRef<engine::ui::Text> curLife;
        WidgetRef<engine::ui::Text> curAtk;
        WidgetRef<engine::ui::Text> curDef;
        WidgetRef<engine::ui::Text> curMdef;
        WidgetRef<engine::Node> next;
        WidgetRef<engine::ui::Text> nextLife;
        WidgetRef<engine::ui::Text> nextAtk;
        WidgetRef<engine::ui::Text> nextDef;
        WidgetRef<engine::ui::Text> nextMdef;
        WidgetRef<engine::Node> topNotice;
        WidgetRef<engine::Node> lowQuality;
    };

    void build() override;
    void teardown() override;
    void computeLevels();
    void onDomainUpdate();
    void drawHeroes();
    void drawBonuses();
    void openPopup();

    std::int64_t curlevel_ = 0;
    std::int64_t nextlevel_ = 1;
    bool gotoLevelUp_ = false;
    bool needattrtips_ = false;
    std::optional<Widgets> w_;
};
