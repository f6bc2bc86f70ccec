/*
 * Declares the outfit window as a `GameUI` that keeps its selection, its current page and its
 * widget handles as separate state. Cards live in a vector that can be rebuilt apart from the
 * rest, while the fixed controls sit together in one optional struct. Public calls turn the
 * carousel, change the page or start a development action; the private draw methods take the
 * outfit record as a const reference, so they show model data without changing it. The worn,
 * strengthen, breakthrough and revert events each have their own handler.
 */
#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/dress/DressEvents.h"
#include "app/ui/dress/DressTypes.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The outfit window `UI_Dress`, child of the outfit hub: a row of outfit cards, the selected outfit's model
// and remaining time, and the page of the hub's tab: wear (1), strengthen (2), revert (3), breakthrough (5).
// The page number is also the list kind it asks the outfit model for. Every development request is checked
// here before it is sent; the pages redraw on the model's success events.
class DressUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dress_ListLayer_new";
    static constexpr double kRevertCost = 200;
    static constexpr std::int64_t kTextLevel = 110349;
    static constexpr std::int64_t kTextHeld = 110288;
    static constexpr std::int64_t kTextCap = 110618;
    static constexpr std::int64_t kTextNothingToRevert = 110616;
    static constexpr std::int64_t kTextSkillLimit = 110647;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // Stays 0 until a page is chosen, and 0 is none of the page numbers.
    int curPageType() const { return curPageType_; }
    // Counted from 1 and already 1 before there are cards, so a value here doesn't prove that a
    // card exists; compare it with `cardCount()` or test `selected()` for null.
    std::size_t curSelDressIndex() const { return curSelDressIndex_; }
    // Can be empty, unlike the selection, so test it before reading the value.
    std::optional<std::size_t> curDressIndex() const { return curDressIndex_; }
    std::size_t cardCount() const { return cards_.size(); }
    // The record at the selection, or null.
    const dress::DressRecord* selected() const;

    // Turning the carousel to card i (from 1).
    void selectCard(std::size_t index);
    // Page numbers have a gap, 1, 2, 3 and 5, so they can't serve directly as positions in a
    // four-element table.
    void switchPage(int page);
    // The controls of the pages.
    void wear();
    void strengthen();
    void breakthrough();
    void revertPreview();

  private:
    // The handles of one carousel card, kept with the `dressid` so that a card can be matched to
    // its outfit by id as well as by position. An id of 0 is the value before one is assigned.
    struct Card {
        engine::Node::Ptr node;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> levelBadge;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::Node> worn;
        WidgetRef<engine::Node> effect;
        std::array<WidgetRef<engine::ui::ImageView>, 5> stars;
        std::int64_t dressid = 0;
    };
    // Grouped in one struct so that the whole set can be present or absent at once. Arrays that
    // are filled side by side have equal lengths, such as four strengthen titles and four values;
    // change both sizes together.
    struct Widgets {
        WidgetRef<engine::Node> pageWear;
        WidgetRef<engine::Node> pageStreng;
        WidgetRef<engine::Node> pageRevert;
        WidgetRef<engine::Node> pageTupo;
        WidgetRef<engine::Node> scroll;
        WidgetRef<engine::Node> cardModel;
        WidgetRef<engine::ui::Widget> role;
        WidgetRef<engine::Node> timePanel;
        WidgetRef<engine::ui::Text> timeLeft;
        WidgetRef<engine::ui::Widget> get;
        WidgetRef<engine::ui::Widget> save;
        WidgetRef<engine::Node> nameBox;
        WidgetRef<engine::ui::Text> shortName;
        WidgetRef<engine::ui::Text> desc;
        WidgetRef<engine::Node> attrPanel;
        WidgetRef<engine::Node> ownLookPanel;
        std::array<WidgetRef<engine::ui::Text>, 2> baseTitle;
        std::array<WidgetRef<engine::ui::Text>, 2> baseValue;
        std::array<WidgetRef<engine::ui::Text>, 4> strengTitle;
        std::array<WidgetRef<engine::ui::Text>, 4> strengValue;
        std::array<WidgetRef<engine::ui::Widget>, 4> skillButtons;
        std::array<WidgetRef<engine::ui::ImageView>, 4> skillIcons;
        WidgetRef<engine::Node> skillPopup;
        WidgetRef<engine::ui::Text> skillName;
        WidgetRef<engine::ui::Text> skillDesc;
        WidgetRef<engine::ui::Text> skillLimit;
        // Strengthen page.
        WidgetRef<engine::ui::Text> strengCur;
        WidgetRef<engine::ui::Text> strengNext;
        std::array<WidgetRef<engine::ui::Text>, 4> strengCurValues;
        std::array<WidgetRef<engine::ui::Text>, 4> strengNextValues;
        WidgetRef<engine::ui::Text> talentTitle;
        WidgetRef<engine::ui::Text> talentName;
        WidgetRef<engine::ui::Text> strengBind;
        WidgetRef<engine::ui::Text> strengEssence;
        WidgetRef<engine::ui::Widget> preview;
        // Revert page.
        WidgetRef<engine::ui::Text> revertLevel;
        WidgetRef<engine::ui::Text> revertCost;
        // Breakthrough page.
        std::array<WidgetRef<engine::ui::Text>, 5> tupoCur;
        std::array<WidgetRef<engine::ui::Text>, 5> tupoNext;
        std::array<WidgetRef<engine::ui::ImageView>, 5> starsLeft;
        std::array<WidgetRef<engine::ui::ImageView>, 5> starsRight;
        WidgetRef<engine::Node> tupoBottom;
        WidgetRef<engine::Node> tupoRight;
        std::array<WidgetRef<engine::Node>, 2> tupoMax;
        std::array<WidgetRef<engine::ui::Text>, 2> materialName;
        std::array<WidgetRef<engine::ui::Text>, 2> materialCount;
        WidgetRef<engine::ui::Text> tupoBind;
    };

    void build() override;
    void teardown() override;
    void rebuildCarousel();
    // Takes an optional so that a caller can pass no position at all, which a plain index couldn't
    // express.
    void markWorn(std::optional<std::size_t> position);
    void setButtons();
    void drawModel(const dress::DressRecord& record);
    void tickTime();
    void drawPage();
    void drawWearPage(const dress::DressRecord& record);
    void drawStrengthenPage(const dress::DressRecord& record);
    void drawRevertPage(const dress::DressRecord& record);
    void drawBreakthroughPage(const dress::DressRecord& record);
    void showSkill(std::size_t slot);
    void onWornChanged(const evt::DRESS_UPDATE_STATUS& changed);
    void onStrengthened(const evt::DRESS_STRENG_SUCCESS& done);
    void onBrokenThrough(const evt::DRESS_TUPO_SUCCESS& done);
    void onReverted(const evt::DRESS_HUANYUAN_SUCCESS& done);
    // The card is a mutable reference into the row, while the record is only read.
    void drawCardLevels(Card& card, const dress::DressRecord& record);
    void openSources(const dress::DressRecord& record);

    // Empty at construction; dereferencing it in that state is undefined behaviour, so code that
    // can run without built widgets must check it first.
    std::optional<Widgets> widgets_;
    // Counted from 0, whereas `selectCard` counts from 1: card 3 is element 2. References to
    // elements don't survive clearing or growing the vector, so don't hold one across a rebuild.
    std::vector<Card> cards_;
    int curPageType_ = 0;
    std::size_t curSelDressIndex_ = 1;
    std::optional<std::size_t> curDressIndex_;
    // Optional so that no skill at all stays distinct from slot 0.
    std::optional<std::size_t> skillShown_;
};
