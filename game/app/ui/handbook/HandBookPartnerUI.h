#pragma once

// The atlas camp window `HandBookPartnerUI` (`UI_HandBookPartnerUI`, the camp): five quality tabs, the grid
// of the quality's heroes (grey until collected), the progress towards the quality's collection reward, the
// chest that opens the reward popup, and the selected hero's pages: portrait, skills, combined attack (when
// the hero has one), fate and fragment (when it has one). It only reads the atlas; claims go through the
// reward popup.

#include "app/public/config/HeroTables.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class HandBookPartnerUI : public GameUI {
  public:
    static constexpr const char* kLayout = "handbookPartnerInfo.csb";
    static constexpr int kCellsPerRow = 5;
    static constexpr double kVoiceLockSeconds = 3;

    struct Args {
        std::int64_t camp = 1;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t selectedColor() const { return selectedColor_; }
    std::int64_t selectedHero() const { return selectedHero_; }
    // The labels of the pages now in the page view, in order.
    std::vector<std::string> pageLabels() const;
    std::size_t heroCellCount() const { return cells_.size(); }
    const std::string& chestImage() const { return chestImage_; }
    bool voiceLocked() const { return voiceLocked_; }
    // The number of combined-attack member slots shown and of fragment sources listed.
    int combinedMembersShown() const;
    std::size_t sourceRowCount() const;

    void selectTab(std::int64_t color);
    void selectHeroAt(std::size_t cell);
    void pressVoice();

  private:
    struct Tab {
        std::int64_t color = 0;
        WidgetRef<engine::ui::Layout> panel;
        WidgetRef<engine::Node> check;
        WidgetRef<engine::Node> uncheck;
        WidgetRef<engine::ui::ImageView> red;
    };
    struct Cell {
        engine::Node::Ptr node;
        std::int64_t defineid = 0;
    };
    struct Page {
        engine::Node::Ptr node;
        std::string label;
    };
    struct Member {
        WidgetRef<engine::ui::Layout> panel;
        WidgetRef<engine::ui::ImageView> back;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        // The first member has no plus before it.
        std::optional<WidgetRef<engine::ui::ImageView>> plus;
        std::int64_t heroId = 0;
    };
    struct Widgets {
        WidgetRef<engine::ui::ImageView> title;
        WidgetRef<engine::ui::ImageView> progressCaption;
        WidgetRef<engine::ui::Button> reward;
        WidgetRef<engine::ui::ScrollView> grid;
        WidgetRef<engine::ui::LoadingBar> progress;
        WidgetRef<engine::ui::Text> progressText;
        WidgetRef<engine::ui::PageView> pages;
        WidgetRef<engine::ui::Layout> labels;
        // portrait
        WidgetRef<engine::ui::Text> heroName;
        WidgetRef<engine::ui::ImageView> heroPicture;
        WidgetRef<engine::ui::ImageView> occupation;
        WidgetRef<engine::ui::ImageView> quality;
        WidgetRef<engine::ui::Text> aptitude;
        WidgetRef<engine::ui::Button> preview;
        // skills
        WidgetRef<engine::ui::Layout> skillHolder;
        // combined attack
        WidgetRef<engine::ui::Text> comboDesc;
        std::array<Member, 3> members;
        // fate
        WidgetRef<engine::ui::ImageView> fateBack;
        WidgetRef<engine::ui::ImageView> fateIcon;
        WidgetRef<engine::ui::ImageView> fateFrame;
        WidgetRef<engine::ui::Text> fateName;
        WidgetRef<engine::ui::Text> fateType;
        std::array<WidgetRef<engine::ui::Text>, 6> fateSlots;
        WidgetRef<engine::ui::ListView> fateList;
        // fragment
        WidgetRef<engine::ui::ImageView> fragBack;
        WidgetRef<engine::ui::ImageView> fragIcon;
        WidgetRef<engine::ui::ImageView> fragFrame;
        WidgetRef<engine::ui::Text> fragType;
        WidgetRef<engine::ui::Text> fragName;
        WidgetRef<engine::ui::Text> fragDesc;
        WidgetRef<engine::ui::Text> fragCount;
        WidgetRef<engine::ui::ListView> sources;
    };

    void build() override;
    void teardown() override;
    void bindPages(WidgetBinder& binder);
    void drawTabRedPoints();
    void drawChest();
    void fillGrid(std::int64_t color);
    void showHero(std::int64_t defineid);
    void placeOptionalPages(bool combined, bool fragment);
    void drawLabels();
    void drawPortrait(const gamedata::PartnerBaseRow& hero);
    void drawSkills(const gamedata::PartnerBaseRow& hero);
    bool drawCombined(const gamedata::PartnerBaseRow& hero);
    void drawFate(const gamedata::PartnerBaseRow& hero);
    bool drawFragment(const gamedata::PartnerBaseRow& hero);
    void openSources(std::int64_t defineid, std::int64_t showType);

    std::int64_t camp_ = 1;
    std::int64_t selectedColor_ = 0;
    std::int64_t selectedHero_ = 0;
    std::optional<Widgets> w_;
    std::vector<Tab> tabs_;
    engine::Node::Ptr selectFrame_;
    engine::Node::Ptr cellTemplate_;
    engine::Node::Ptr skillContent_;
    engine::Node::Ptr fateRowTemplate_;
    engine::Node::Ptr sourceRowTemplate_;
    engine::Node::Ptr labelTemplate_;
    std::vector<Cell> cells_;
    // All five pages in their places; the optional ones are in the view only while the hero needs them.
    std::array<Page, 5> allPages_{};
    std::array<bool, 5> pageIn_{true, true, true, true, true};
    engine::Armature::Ptr chestEffect_;
    std::string chestImage_;
    bool voiceLocked_ = false;
    std::size_t sourceRows_ = 0;
};

HG_WINDOW_ARGS(UI_HandBookPartnerUI, HandBookPartnerUI::Args);
