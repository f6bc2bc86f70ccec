#pragma once

// The daily dungeon window `VipChapterUI` (`UI_VIP_CHAPTER`): the groups of `dup_daliy` as head cells and
// one page each with its guardian, the stamina cost and whether the group was won today; the challenge
// opens the difficulty window. Each group opens on some weekdays from a player level and is won once a day.
// The group order is worked out once per window: a group that opens meanwhile keeps its place.

#include "app/public/config/DungeonTables.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CommonEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class VipChapterUI : public GameUI {
  public:
    static constexpr const char* kLayout = "vip_fightLayer.csb";
    static constexpr const char* kWonToday = "今日%s副本已通关~";
    static constexpr const char* kNotFought = "今日还未挑战";
    static constexpr const char* kLevelSuffix = "级";
    static constexpr std::int64_t kHelpId = 14;

    // Why a group is closed: `isOpened` answers (false, one of these), or (true, 0).
    enum ClosedBy { CB_WeekDay = 1, CB_Level = 2 };

    // The weekday of the server time, 1 Monday to 7 Sunday.
    static std::int64_t getWeekDay();
    static std::pair<bool, int> isOpened(const gamedata::DailyGroup& group, std::int64_t weekday);
    static std::int64_t getGroupOpenLevel(const gamedata::DailyGroup& group);
    // "周一、三、五"; empty without an open day.
    static std::string getOpenDayStr(const std::map<std::int64_t, std::int64_t>& openWeekDay);

    const std::vector<const gamedata::DailyGroup*>& getDupDaily();
    const gamedata::DailyGroup* getDupDailyGroup(std::size_t index);
    bool checkRedPoint(const gamedata::DailyGroup& group) const;
    void showCheckpointByIndex(std::optional<int> index);

    int currentIndex() const { return curIndex_; }
    // The new-player guide's locators.
    engine::Node* getHeadBtn(int index) const;
    engine::ui::Button* getBtn() const { return widgets_->challenge; }

  private:
    struct Head {
        engine::Node::Ptr node;
        WidgetRef<engine::ui::Text> map;
        WidgetRef<engine::ui::ImageView> hero;
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::Node> tips;
        WidgetRef<engine::Node> lock;
        WidgetRef<engine::ui::Text> lockText;
    };
    struct Page {
        engine::Node::Ptr node;
        WidgetRef<engine::Node> bubble;
        WidgetRef<engine::ui::Text> talk;
        WidgetRef<engine::ui::Widget> hero;
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::ListView> heads;
        WidgetRef<engine::ui::PageView> pages;
        WidgetRef<engine::ui::Button> challenge;
        WidgetRef<engine::Node> fightMark;
        WidgetRef<engine::Node> vipMark;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::Node> costLabel;
        WidgetRef<engine::Node> costIcon;
        WidgetRef<engine::ui::Text> times;
    };

    void build() override;
    void teardown() override;
    void onShow(const UIArgs& args) override;

    void initView();
    void initHeadCell(Head& head, const gamedata::DailyGroup& group);
    void initPageCell(Page& page, const gamedata::DailyGroup& group);
    void selectHead(int index);
    void onPageTurned(int index);
    void showCostInfo();
    void updateChallengeTime();
    bool wonToday(const gamedata::DailyGroup& group) const;

    void onProperty(const evt::UPDATE_PRO& changed);
    void onAttackTime(const evt::FUBEN_UPDATE_ATTACK_TIME& changed);
    void onCheckpoints(const evt::FUBEN_INIT_CHECKPOINT& arrived);
    void onChapters(const evt::FUBEN_INIT_CHAPTER_MAP& arrived);

    std::optional<Widgets> widgets_;
    engine::Node::Ptr headTemplate_;
    engine::Node::Ptr pageTemplate_;
    std::optional<std::vector<const gamedata::DailyGroup*>> order_;
    std::vector<Head> heads_;
    std::vector<Page> pages_;
    int curIndex_ = 1;
    std::optional<int> selected_;
    bool askedForCheckpoints_ = false;
};
