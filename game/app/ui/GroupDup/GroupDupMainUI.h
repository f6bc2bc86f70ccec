#pragma once

#include "app/public/TeamDupPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/GroupDup/GroupDupEvents.h"
#include "app/ui/GroupDup/GroupDupTables.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace groupdup {

// Today's open difficulties and pages: up to one above the `difficult` of the base info's `dupid`, and one
// locked page previewing the next difficulty while any is left. `dupid` 0, or an id that is not one of
// today's rows, opens difficulty 1. Pages never outnumber today's rows.
struct DayPages {
    int highestOpen = 1;
    int totalPage = 0;
    // The highest open difficulty's page, from 0.
    int pageIndex = 0;
};
DayPages dayPages(const std::vector<const gamedata::GongzhanshenjieRow*>& today, std::uint32_t dupid);

}  // namespace groupdup

// The team dungeon's main window `GroupDupMainUI` (`UI_GROUPDUP_MAINUI`): today's dungeon as one page per
// difficulty, the week, the score, soul crystals and reward times, and the single challenge, automatic
// matching, room creation, purchases, ranking, invitations, lineup and help. Every base info redraws it and
// turns the page view back to the highest open difficulty.
class GroupDupMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "GroupDupMainLayer.csb";
    static constexpr const char* kLocked = "Vashtor，章节未解锁无法挑战。";
    static constexpr std::int64_t kHelpId = 59;
    static constexpr int kDays = 7;
    static constexpr float kTodayScale = 1.3f;
    static constexpr double kScrollDelay = 0.2;
    static constexpr float kPopupSeconds = 0.2f;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void updateUI();
    // Turns to a page as the arrows do.
    void turnPage(int delta);

    const groupdup::DayPages& pages() const { return pages_; }
    int pageIndex() const { return pageIndex_; }
    bool isLocked() const;
    const gamedata::GongzhanshenjieRow* selectedCfg() const { return selectedCfg_; }
    engine::ui::PageView* pageView() const { return widgets_->pageView; }
    engine::ui::Button* weekButton(int day) const { return widgets_->weeks.at(day - 1); }

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::PageView> pageView;
        WidgetRef<engine::ui::Widget> pageTemplate;
        WidgetRef<engine::Node> prev;
        WidgetRef<engine::Node> next;
        WidgetRef<engine::Node> mark;
        WidgetRef<engine::Node> popup;
        WidgetRef<engine::ui::Text> score;
        WidgetRef<engine::ui::Text> hunjing;
        WidgetRef<engine::ui::Text> times;
        std::array<WidgetRef<engine::ui::Button>, kDays> weeks;
        std::array<WidgetRef<engine::ui::ImageView>, kDays> weekImages;
    };

    // A reward slot of a difficulty page; `shown` is what a tap on its icon opens (id, kind).
    struct PageReward {
        WidgetRef<engine::ui::Widget> slot;
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> count;
        std::optional<std::pair<std::int64_t, std::optional<std::int64_t>>> shown;
    };
    // A difficulty page's content, cloned from the template into the page and bound once.
    struct PageCell {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> locked;
        WidgetRef<engine::Node> info;
        WidgetRef<engine::ui::Text> difdes;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::Layout> hero;
        WidgetRef<engine::ui::Text> lockedText;
        WidgetRef<engine::ui::Text> trait;
        WidgetRef<engine::ui::Text> heroes;
        std::array<PageReward, 2> rewards;
    };

    void build() override;
    PageCell& pageCell(engine::Node& page);
    void updatePage();
    void updateArrows(int count);
    void updateWeek();
    void onSingle();
    void onMatch();
    void onCreate();
    void togglePopup();
    void hidePopup();

    pkt::SC_TeamDupMain data_;
    std::vector<const gamedata::GongzhanshenjieRow*> currentCfg_;
    groupdup::DayPages pages_;
    int pageIndex_ = 0;
    const gamedata::GongzhanshenjieRow* selectedCfg_ = nullptr;
    std::optional<Widgets> widgets_;
    // By page: the pager's pages stay as long as the window.
    std::map<const engine::Node*, PageCell> pageCells_;
};

// The auto-match window `GroupDupAutoMatchUI` (`UI_GROUPDUP_AUTOMATCHUI`, with the difficulty to seek):
// sends one seek when it opens and counts the whole seconds until a match event closes it.
class GroupDupAutoMatchUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dragon_automatic.csb";
    static constexpr const char* kSeekFailed = "加入匹配队列失败";
    static constexpr const char* kCancelFailed = "离开匹配队列失败";

    // The `defineid` to seek; 0 seeks difficulty 1.
    using Args = std::uint32_t;

    void init(const UIArgs& args) override;
    void heartbeat(double seconds) override;

    std::uint32_t dupid() const { return dupid_; }
    double elapsed() const { return elapsed_; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> time;
    };

    void build() override;
    void onSuccess(const evt::GROUPDUP_MATCH_SUCCESS& success);
    void onFailed(const evt::GROUPDUP_MATCH_FAILED& failed);

    std::uint32_t dupid_ = 1;
    double elapsed_ = 0;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_GROUPDUP_AUTOMATCHUI, GroupDupAutoMatchUI::Args);
