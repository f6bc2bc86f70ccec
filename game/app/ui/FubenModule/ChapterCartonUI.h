#pragma once

// The chapter book: `ChapterCartonUI` (`UI_CHAPTER`, the main line) and `EliteChapterUI`
// (`UI_ELITE_CHAPTER`). The chapters of the window's dungeon type stand on the pages of a book, eight to a
// page; the book opens on the page of the newest chapter, which carries the target marker. A tap on a
// chapter opens its checkpoint map (and, the first time a main-line chapter is entered from here, the start
// of its story); a swipe turns the page. A chapter that opened while the book was covered arrives at the
// next show. The book also starts and continues the dungeon auto-battle. Pages, their chapter widgets and
// hit polygons are built once, the first time a page is needed.

#include "app/ui/FubenModule/ChapterBook.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ChapterCartonUI : public GameUI {
  public:
    static constexpr const char* kLayout = "fuben_chapter_cartoon.csb";
    static constexpr const char* kTargetEffect = "effect_battle_target";
    static constexpr const char* kFoeEffect = "effect_jindi_baodong_new";
    static constexpr const char* kAllPassed = "Vashtor，已经全部通关。";
    static constexpr const char* kAllPassedTrustEnds = "Vashtor,已经全部通关, 关闭自动托管。";
    static constexpr const char* kNotDesigned = "本章节暂未开启，敬请期待";
    static constexpr const char* kPassPreviousFirst = "通关前一个章节先";
    // A closed chapter that waits for the player's level: its caption under the grey picture, and the tip of
    // a tap on it.
    static std::string opensAtLevel(std::int64_t level) { return std::to_string(level) + "级开启"; }
    static std::string reachLevelFirst(std::int64_t level) {
        return "达到" + std::to_string(level) + "级开启本章节";
    }
    static constexpr int kStoryFunction = 17;
    static constexpr int kEliteFunction = 37;
    static constexpr int kTopBarStyle = 6;
    // Touch thresholds of the book, in design units.
    static constexpr float kDragStart = 25;
    static constexpr float kTurnAcross = 200;
    static constexpr float kTurnUpDown = 120;
    static constexpr float kCancelAcross = 250;
    static constexpr float kCancelUpDown = 150;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // The guide points at the first main-line chapter through ":getMapField(11001)".
    engine::Node* getMapField(std::int64_t chapterId);

    // Trust hooks.
    bool isPassedAllCheckpoints() const;
    // With nothing left to fight trust mode ends with its tip; true when it did.
    bool endTrustWhenAllPassed();
    void showChapterTrusting();
    void openChapterTrust();
    void startChapterTrust(std::int64_t chapterId);

    // Page turning.
    void tryTurnPage(ChapterBook::TurnDirection direction);
    std::optional<int> pickWidget(engine::Vec2 worldPoint) const;

    // State the tests read.
    std::int64_t curShowDupType() const { return curShowDupType_; }
    int curPageIndex() const { return curPageIndex_; }
    bool isTurning() const { return isTurning_; }
    bool isPageBuilt(int page) const { return mapCach.contains(page); }
    bool isPageVisible(int page) const;
    // The chapter index whose slot carries the target marker, or 0.
    int markerIndex() const { return markerIndex_; }
    bool hasFoeIcon(std::int64_t chapterId) const { return enemyTable.contains(chapterId); }
    std::size_t foeIconCount() const { return enemyTable.size(); }
    // The page-number bar's labels, left to right, and the highlighted one (1-based).
    const ChapterBook::PageBar& pageBar() const { return pageBar_; }
    // The world point at the centre of a built slot's hit polygon.
    std::optional<engine::Vec2> slotCentre(int page, int slot) const;
    bool isChapterGrey(int chapterIndex) const;
    bool isRedDotShown(int chapterIndex) const;
    bool isPassStampShown(int chapterIndex) const;
    // The chapter number and name texts of a built slot, empty where hidden.
    std::pair<std::string, std::string> chapterTitle(int chapterIndex) const;

  protected:
    // Elite overrides.
    virtual void initFuben() {}
    virtual void onManLineClicked() {}
    virtual void onEliteClicked();
    virtual void afterShow() {}
    virtual void onFoeListUpdated() {}
    virtual void updateEnemyInfo(std::int64_t chapterId);
    void build() override;
    void teardown() override;
    void removeEnemyIcon(std::int64_t chapterId);

    std::int64_t curShowDupType_ = gamedata::eDupType::DT_Normal;

    // What the elite book changes (its initFuben swaps the two buttons and their captions).
    struct Buttons {
        WidgetRef<engine::ui::Widget> dungeon;
        WidgetRef<engine::ui::Widget> elite;
        WidgetRef<engine::ui::ImageView> dungeonName;
        WidgetRef<engine::ui::ImageView> eliteName;
        WidgetRef<engine::ui::ImageView> book;
    };
    std::optional<Buttons> buttons_;

  private:
    struct ChapterWidgets {
        WidgetRef<engine::ui::ImageView> image;
        WidgetRef<engine::ui::Sprite> border;
        WidgetRef<engine::Node> qipao;
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::Text> textChapter;
        WidgetRef<engine::ui::Text> textChapterName;
        WidgetRef<engine::Node> panelStar;
        WidgetRef<engine::ui::Text> labelStar;
        WidgetRef<engine::Node> redDot;
        WidgetRef<engine::Node> imgPass;
    };
    struct Page {
        WidgetRef<engine::ui::Widget> node;
        WidgetRef<engine::ui::Widget> block;
        std::array<ChapterWidgets, ChapterBook::kSlotsPerPage> slots;
        std::array<std::vector<engine::Vec2>, ChapterBook::kSlotsPerPage> polygons{};
    };

    void initView();
    // The page and whether this call built it; nothing for a page outside the open ones.
    std::optional<std::pair<Page*, bool>> getOrCreatePage(int page);
    void initPageContent(Page& page, int pageNumber);
    void initOneChapter(int chapterIndex, const ChapterDataPool::ChapterInfo& record, bool isNewest);
    void initNotOpenChapter(int chapterIndex);
    ChapterWidgets* getChapterWidgets(int chapterIndex);
    void drawChapterOfType(const ChapterDataPool::ChapterInfo& record);
    void updateChapterView(std::int64_t chapterId);
    bool isChapterPassed(const ChapterDataPool::ChapterInfo& record) const;
    void moveTargetTo(int chapterIndex);
    void removeTarget();
    void addEnemyIcon(std::int64_t chapterId, int chapterIndex);
    void updateEnemyList();
    void updateRedPoint(std::int64_t type, bool on);
    void playNewOpenAnim();
    void showCheckpointUI(std::int64_t type, std::int64_t chapterId, int chapterIndex);
    void openCheckpointUI(std::int64_t type, std::int64_t chapterId, std::optional<int> chapterIndex);
    void onJump(const evt::FUBEN_OPEN_CHECKPOINTINFO& jump);
    void completeJump(std::int64_t chapterId, std::optional<std::int64_t> checkpointId);
    void watchCheckpointClose();
    void onTouchPage(engine::ui::Widget* block, engine::ui::TouchEventType type);
    void onTap(int slot);
    void movePage(Page& moving, ChapterBook::TurnDirection direction);
    void updatePageShow();
    const Page* shownPage() const;
    const std::map<std::int64_t, std::int64_t>& orderChapters();
    // The level a closed chapter of that index waits for, when the player is below it.
    std::optional<std::int64_t> levelStillNeeded(int chapterIndex);

    std::map<int, Page> mapCach;
    struct Widgets {
        WidgetRef<engine::Node> nodePage;
        WidgetRef<engine::Node> nodeYema;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Widget> trustButton;
        WidgetRef<engine::ui::Widget> foeTemplate;
        // The dungeon kinds' red dots on their tabs.
        std::map<std::int64_t, WidgetRef<engine::Node>> redPoint;
    };
    std::optional<Widgets> widgets_;
    engine::Vec2 centre_;
    std::map<std::int64_t, engine::Node::Ptr> enemyTable;
    std::map<std::int64_t, std::int64_t> orderChapters_;
    bool ordered_ = false;
    int curPageIndex_ = 0;
    int maxDesignPage_ = 0;
    bool viewBuilt_ = false;
    bool hasNewChapter = false;
    std::optional<ChapterDataPool::ChapterInfo> newOpenChapteInfo;
    std::optional<std::int64_t> taskChapterId;
    std::optional<std::int64_t> taskCheckpointId;
    bool watchingCheckpointClose_ = false;
    engine::Armature::Ptr targetAnim;
    int markerIndex_ = 0;
    ChapterBook::PageBar pageBar_;
    engine::Node::Ptr panelPage;

    // Touch and turn state.
    bool dragFlag = false;
    std::optional<int> pickIndex;
    engine::Vec2 touchBeginPoint;
    engine::Vec2 touchMovePoint;
    ChapterBook::TurnDirection turnDirection = ChapterBook::TurnDirection::TPD_None;
    bool isTurning_ = false;
    bool moveSeen_ = false;
};

class EliteChapterUI : public ChapterCartonUI {
  public:
    void init(const UIArgs& args) override;

  protected:
    void initFuben() override;
    void onManLineClicked() override;
    void onEliteClicked() override {}
    void afterShow() override { showEnemyUI(); }
    void onFoeListUpdated() override { showEnemyUI(); }
    void updateEnemyInfo(std::int64_t chapterId) override;
    void teardown() override;

  private:
    void showEnemyUI();
};
