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

    int curPageType() const { return curPageType_; }
    std::size_t curSelDressIndex() const { return curSelDressIndex_; }
    std::optional<std::size_t> curDressIndex() const { return curDressIndex_; }
    std::size_t cardCount() const { return cards_.size(); }
    // The record at the selection, or null.
    const dress::DressRecord* selected() const;

    // Turning the carousel to card i (from 1).
    void selectCard(std::size_t index);
    void switchPage(int page);
    // The controls of the pages.
    void wear();
    void strengthen();
    void breakthrough();
    void revertPreview();

  private:
    struct Card {
        engine::Node::Ptr node;
        engine::ui::ImageView* picture = nullptr;
        engine::ui::Text* name = nullptr;
        engine::Node* levelBadge = nullptr;
        engine::ui::Text* level = nullptr;
        engine::Node* worn = nullptr;
        engine::Node* effect = nullptr;
        std::array<engine::ui::ImageView*, 5> stars{};
        std::int64_t dressid = 0;
    };
    struct Widgets {
        engine::Node* pageWear = nullptr;
        engine::Node* pageStreng = nullptr;
        engine::Node* pageRevert = nullptr;
        engine::Node* pageTupo = nullptr;
        engine::Node* scroll = nullptr;
        engine::Node* cardModel = nullptr;
        engine::ui::Widget* role = nullptr;
        engine::Node* timePanel = nullptr;
        engine::ui::Text* timeLeft = nullptr;
        engine::ui::Widget* get = nullptr;
        engine::ui::Widget* save = nullptr;
        engine::Node* nameBox = nullptr;
        engine::ui::Text* shortName = nullptr;
        engine::ui::Text* desc = nullptr;
        engine::Node* attrPanel = nullptr;
        engine::Node* ownLookPanel = nullptr;
        std::array<engine::ui::Text*, 2> baseTitle{};
        std::array<engine::ui::Text*, 2> baseValue{};
        std::array<engine::ui::Text*, 4> strengTitle{};
        std::array<engine::ui::Text*, 4> strengValue{};
        std::array<engine::ui::Widget*, 4> skillButtons{};
        std::array<engine::ui::ImageView*, 4> skillIcons{};
        engine::Node* skillPopup = nullptr;
        engine::ui::Text* skillName = nullptr;
        engine::ui::Text* skillDesc = nullptr;
        engine::ui::Text* skillLimit = nullptr;
        // Strengthen page.
        engine::ui::Text* strengCur = nullptr;
        engine::ui::Text* strengNext = nullptr;
        std::array<engine::ui::Text*, 4> strengCurValues{};
        std::array<engine::ui::Text*, 4> strengNextValues{};
        engine::ui::Text* talentTitle = nullptr;
        engine::ui::Text* talentName = nullptr;
        engine::ui::Text* strengBind = nullptr;
        engine::ui::Text* strengEssence = nullptr;
        engine::ui::Widget* preview = nullptr;
        // Revert page.
        engine::ui::Text* revertLevel = nullptr;
        engine::ui::Text* revertCost = nullptr;
        // Breakthrough page.
        std::array<engine::ui::Text*, 5> tupoCur{};
        std::array<engine::ui::Text*, 5> tupoNext{};
        std::array<engine::ui::ImageView*, 5> starsLeft{};
        std::array<engine::ui::ImageView*, 5> starsRight{};
        engine::Node* tupoBottom = nullptr;
        engine::Node* tupoRight = nullptr;
        std::array<engine::Node*, 2> tupoMax{};
        std::array<engine::ui::Text*, 2> materialName{};
        std::array<engine::ui::Text*, 2> materialCount{};
        engine::ui::Text* tupoBind = nullptr;
    };

    void build() override;
    void teardown() override;
    void rebuildCarousel();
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
    void drawCardLevels(Card& card, const dress::DressRecord& record);
    void openSources(const dress::DressRecord& record);

    Widgets widgets_;
    std::vector<Card> cards_;
    int curPageType_ = 0;
    std::size_t curSelDressIndex_ = 1;
    std::optional<std::size_t> curDressIndex_;
    std::optional<std::size_t> skillShown_;
};
