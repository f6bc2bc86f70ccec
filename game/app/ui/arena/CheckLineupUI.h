#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/arena/CheckLineupDataPool.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a viewed hero looks like: its name, quality colour, faction and occupation, its face and picture.
struct CheckLineupLook {
    std::string name;
    std::int64_t color = 0;
    std::int64_t faction = 0;
    std::int64_t occupation = 0;
    std::int64_t face = 0;
    std::int64_t model = 0;
    // The `partnerbase` row's gold-promotion model; 0 for robots and heroes without one.
    std::int64_t goldmodelID = 0;
};

// The lineup viewer `UI_CheckLineupUI` (no arguments): another player's name, up to six heroes with their
// pictures, equipment, hidden weapon and promotion title, and the player's own hidden weapon. Read-only:
// touching a hero or the hidden weapon only selects it. It rebuilds itself on `CHECKLINEUP_UPDATELIST` from
// CheckLineupDataPool.
class CheckLineupUI : public GameUI {
  public:
    static constexpr const char* kLayout = "arena_ArenaZhenRong.csb";
    static constexpr std::size_t kMaxHeroes = 6;
    static constexpr const char* kHiddenWeaponPage = "AQPage";
    static constexpr int kGoldColour = 7;
    static constexpr int kRedColour = 6;
    static constexpr int kOrangeColour = 5;
    // The seven equipment slots, in slot order.
    static constexpr std::array<const char*, 7> kSlotPositions{"weapon",   "body",     "head", "gridle",
                                                               "atkfabao", "deffabao", "wing"};

    // The look of a viewed hero: robots from `MonsterDefine`; others from `partnerbase` by breakthrough and
    // deification, the main hero of a real player in the costume it wears. Nothing for a missing row.
    static std::optional<CheckLineupLook> lookOf(const CheckLineupHero& hero, bool mainHero,
                                                 const CheckLineupPlayer& player);
    // The frame colour of a strip cell and the colour of a hero's name.
    static int stripColour(const CheckLineupHero& hero, const CheckLineupLook& look);
    static int nameColour(const CheckLineupHero& hero, const CheckLineupLook& look);
    // The level badge background of an equipment colour.
    static std::string levelBadge(std::int64_t colour);

    void initView(const EventArgs& args = {});

    // Selection: the hero (1-based) or nothing while the hidden weapon is selected.
    std::optional<std::size_t> selectedHero() const { return selectedHero_; }
    bool hiddenWeaponSelected() const { return hiddenWeaponSelected_; }
    engine::ui::PageView* pages() const { return widgets_->pages; }
    engine::ui::ScrollView* strip() const { return widgets_->strip; }
    // The strip cells in order (heroes 2.., then the hidden-weapon cell).
    std::vector<engine::Node::Ptr> cells() const;

  private:
    // An equipment slot of the info panel.
    struct Slot {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::ImageView> badge;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> frame;
    };
    struct Head {
        WidgetRef<engine::ui::ImageView> face;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::Node> mark;
    };
    // A strip cell, cloned when the lineup is drawn, and its selection mark.
    struct StripCell {
        engine::Node::Ptr node;
        WidgetRef<engine::Node> mark;
    };
    struct Widgets {
        WidgetRef<engine::ui::Text> playerName;
        WidgetRef<engine::ui::ScrollView> strip;
        WidgetRef<engine::Node> heroTemplate;
        WidgetRef<engine::Node> weaponTemplate;
        WidgetRef<engine::ui::PageView> pages;
        Head mainHead;
        WidgetRef<engine::ui::ImageView> country;
        WidgetRef<engine::ui::ImageView> occupation;
        WidgetRef<engine::ui::Text> jinjieLevel;
        WidgetRef<engine::ui::Text> knightName;
        std::array<Slot, 7> equipSlots;
        Slot weaponSlot;
        WidgetRef<engine::ui::ImageView> title;
        WidgetRef<engine::ui::Text> titleName;
    };

    void build() override;
    Slot bindSlot(WidgetBinder& info, const std::string& name);
    // A strip cell cloned from the template, bound as it is made; it is kept with its selection mark.
    WidgetBinder addCell(const engine::Node& cellTemplate, float x);
    void setMainHero(const CheckLineupHero& hero);
    void setModelInfo(std::size_t index, const CheckLineupHero& hero, float x);
    void setAQModelInfo(float x);
    void createPage(std::size_t index, const CheckLineupHero& hero);
    void createAQPage();
    void selectMainHero();
    void selectHero(std::size_t index);
    void selectHiddenWeapon();
    // Marks the strip cell, or the main hero's head for none.
    void showSelectMark(const engine::Node* owner);
    void onPageTurned();
    void showHeroInfo(const CheckLineupHero& hero, bool mainHero);
    void showAQInfo();
    void fillEquipSlot(const Slot& slot, const CheckLineupHero::Equip* equip, std::size_t slotIndex);
    void fillHiddenWeaponSlot(const pkt::OneAQ& aq);
    void setIcon(engine::ui::ImageView* image, const std::string& path, bool hideWhenEmpty = true);

    std::optional<Widgets> widgets_;
    std::vector<CheckLineupHero> heroes_;
    std::vector<StripCell> cells_;
    std::optional<std::size_t> selectedHero_;
    bool hiddenWeaponSelected_ = false;
    // The hidden weapon's page while the pager holds one: which page a turn lands on.
    const engine::Node* hiddenWeaponPage_ = nullptr;
};
