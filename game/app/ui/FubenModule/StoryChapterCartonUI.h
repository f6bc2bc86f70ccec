#pragma once

// The story chapter map `StoryChapterCartonUI` (`UI_STORY_CHAPTER`): the story chapters as a picture book of
// three cards a page, each card with an optional branch to its side story; pages turn by dragging sideways.
// Every chapter and checkpoint state is read from the chapter data pool; the window keeps drawing state only.
// Pages are built when first shown and kept until the window goes.

#include "app/public/config/DungeonTables.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class StoryChapterCartonUI : public GameUI {
  public:
    static constexpr const char* kLayout = "fuben_story_chapter_cartoon.csb";
    static constexpr int kChaptersPerPage = 3;
    static constexpr int kCardTemplates = 10;
    static constexpr const char* kLockTipHead = "通关《";
    static constexpr const char* kLockTipTail = "》后开启";
    static constexpr const char* kPageBarGap = "···";

    enum TurnPageDirection { TPD_Previous = 1, TPD_Next = 2, TPD_None = 3 };

    // One item of the page-number strip.
    struct PageBarItem {
        std::string text;
        bool highlighted = false;
        bool operator==(const PageBarItem&) const = default;
    };
    // The strip for page `current` of `total`: the first three pages, the last three, or the current page
    // between its neighbours, with "···" where pages are left out.
    static std::vector<PageBarItem> pageBarItems(int current, int total);
    // By the screen's width over its height.
    static float getPageScale(float widthOverHeight);
    // The story chapters' place keys; each names one card template.
    static std::optional<int> cardTemplateOf(const std::string& showMapId);
    // The chapter to finish before the story chapter `row` (the `index`-th) opens, or none.
    static const gamedata::DupChapterRow* lockingChapter(const gamedata::DupChapterRow& row, int index);

    void onShow(const UIArgs& args) override;

    int currentPage() const { return curPage_; }
    bool isTurning() const { return turning_; }
    int getMaxDesignPage();
    // The last page holding an open chapter; 0 with none open.
    int lastOpenPage() const;
    // The card of a chapter index on a built page; null otherwise.
    engine::Node* cardNode(int index) const;

  private:
    struct Card {
        engine::Node::Ptr node;
        WidgetRef<engine::ui::ImageView> city;
        WidgetRef<engine::ui::ImageView> body;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> lock;
        WidgetRef<engine::Node> stamp;
        WidgetRef<engine::Node> flagPanel;
        std::array<WidgetRef<engine::ui::ImageView>, 4> flags;
        WidgetRef<engine::Node> tips;
        // The branch the card keeps: "line_right" on odd indexes, "line_left" on even ones.
        WidgetRef<engine::Node> branch;
        WidgetRef<engine::ui::Button> battle;
        WidgetRef<engine::ui::Text> battleName;
        WidgetRef<engine::Node> pass;
        // The opening effect on the tale's battle button while it waits to be fought.
        engine::Node::Ptr effect;
        const gamedata::DupChapterRow* row = nullptr;
        const gamedata::DupChapterRow* taleRow = nullptr;
        std::int64_t taleId = 0;
    };
    struct Page {
        engine::Node::Ptr node;
        WidgetRef<engine::ui::Widget> inner;
        std::array<std::optional<Card>, kChaptersPerPage> cards;
    };
    struct ChapterRows {
        const gamedata::DupChapterRow* row = nullptr;
        const gamedata::DupChapterRow* tale = nullptr;
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> attempts;
        WidgetRef<engine::Node> storyTips;
        WidgetRef<engine::Node> mainTips;
        WidgetRef<engine::Node> eliteTips;
        WidgetRef<engine::Node> pages;
        WidgetRef<engine::Node> pageBar;
        WidgetRef<engine::Node> center;
    };

    void build() override;
    void teardown() override;

    void initView();
    ChapterRows getChapterCfgByIndex(int index) const;
    ChapterRows getChapterCfgFunc(int index) const;
    Page* getOrCreatePage(int page);
    void createPage(int page);
    std::optional<Card> createCard(int index, const ChapterRows& rows);
    void initPageContent(int page);
    void drawCard(int index);
    void initMapView(Card& card, int index, const ChapterDataPool::ChapterInfo& record);
    void initNotOpenChapter(Card& card);
    void initSpecialMapView(Card& card, const ChapterDataPool::ChapterInfo& tale);
    void initNotOpenSpecialChapter(Card& card);
    void showFigure(Card& card, bool gray);
    Card* cardAt(int index);

    void onTouchPage(engine::ui::Widget* panel, engine::ui::TouchEventType type);
    int pickWidget(engine::Vec2 worldPoint);
    void pressSlot(int slot, float scale);
    void tryTurnPage();
    void movePage(int target);
    void createPagePanel();
    void updateChallengeTime();
    void enterChapter(int index);
    void showCheckpointUI(std::int64_t chapterId, std::optional<std::int64_t> checkpointId);
    void openCheckpointUI(std::int64_t chapterId, std::optional<std::int64_t> checkpointId);

    void onChapterMap(const evt::FUBEN_INIT_CHAPTER_MAP& arrived);
    void onCheckpoints(const evt::FUBEN_INIT_CHECKPOINT& arrived);
    void onChapterStar(const evt::FUBEN_UPDATE_CHAPTER_STAR& changed);
    void onNewChapter(const evt::FUBEN_NEW_CHAPTER_OPEN& opened);
    void onRedPoint(const evt::FUBEN_UPDATE_REDPOINT& changed);
    void onAttackTime(const evt::FUBEN_UPDATE_ATTACK_TIME& changed);
    void onOpenCheckpoint(const evt::FUBEN_OPEN_CHECKPOINTINFO& jump);
    void onWindowClosed(const evt::UI_CLOSE& closed);

    std::optional<Widgets> widgets_;
    engine::Node::Ptr pageTemplate_;
    std::array<engine::Node::Ptr, kCardTemplates> cardTemplates_{};
    std::map<int, Page> pages_;
    int curPage_ = 0;
    std::optional<int> maxDesignPage_;
    bool viewDrawn_ = false;

    // Drag state.
    engine::Vec2 touchStart_{};
    engine::Vec2 lastMove_{};
    int pickedSlot_ = 0;
    bool dragging_ = false;
    TurnPageDirection direction_ = TPD_None;
    bool turning_ = false;

    // A chapter (and checkpoint) whose list was asked for.
    struct PendingOpen {
        std::int64_t chapterId = 0;
        std::optional<std::int64_t> checkpointId;
        bool jump = false;
    };
    std::optional<PendingOpen> pending_;
    bool watchingCloses_ = false;
};
