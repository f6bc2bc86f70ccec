#pragma once

// The twin ranking windows of the season arena: the season ranking (`GenericArenaSeasonRank`) and the power
// sprint list (`GenericArenaSprintList`). Each asks for its ranking on every show, keeps the last reply
// (whatever its ranktype) and shows three tabs: the rank rewards, the previous ranking and the current one,
// in an order of its own. The own line names the player's grade, value and place in the current ranking.

#include "app/public/KFArenaPacket.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/genericArena/GenericArenaEvents.h"
#include "app/ui/genericArena/GenericArenaTables.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GenericArenaRankBase : public GameUI {
  public:
    static constexpr const char* kNotRanked = "未上榜";
    static constexpr std::int64_t kTextSingleRank = 110341;
    static constexpr std::int64_t kTextRankRange = 110342;

    enum class Content { Rewards, Last, Current };
    struct Kind {
        const char* layout;
        std::uint8_t ranktype;
        int startTab;
        std::array<Content, 3> tabs;
        // Combat power, or arena points.
        bool combatValue;
        const char* valueWidget;
        // The power sprint list redraws its reward tab on a reply too.
        bool rewardsFollowReply;
        std::vector<gamedata::RankRewardBand> (*bands)();
    };

    // The band's text: 110341 with the rank for a one-rank band, else 110342 with the best, then the worst.
    static std::string bandText(const gamedata::RankRewardBand& band);

    // What the window shows; public for the tests.
    int currentTab() const { return tab_; }
    void checkBoxEvent(int tab);
    const pkt::SC_GetArenaRankData& reply() const { return reply_; }

  protected:
    explicit GenericArenaRankBase(Kind kind) : kind_(kind) {}

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> rewardPage;
        WidgetRef<engine::Node> listPage;
        WidgetRef<engine::Node> currentPanel;
        WidgetRef<engine::Node> lastPanel;
        WidgetRef<engine::ui::Text> ownGrade;
        WidgetRef<engine::ui::Text> ownValue;
        WidgetRef<engine::ui::Text> ownRank;
        std::array<WidgetRef<engine::ui::CheckBox>, 3> boxes;
    };
    struct RowParts {
        WidgetRef<engine::ui::ImageView> head;
        WidgetRef<engine::ui::ImageView> headFrame;
        WidgetRef<engine::ui::ImageView> vipFrame;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::ImageView> crown;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> server;
        WidgetRef<engine::ui::Text> value;
        WidgetRef<engine::ui::ImageView> grade;
        std::size_t position = 0;
    };
    struct BandParts {
        WidgetRef<engine::ui::Text> band;
        WidgetRef<engine::ui::ScrollView> items;
    };
    // One list of the window: its table and what it lists.
    struct List {
        engine::ui::TableView::Ptr table;
        std::shared_ptr<engine::ui::TableViewDelegate> delegate;
    };

    void build() override;
    void onShow(const UIArgs& args) override;
    void update(const evt::GENERICARENA_UPDATE_RANKUI& arrived);
    void setOwerInfoPanel();
    void setModel(RowParts& cell, std::size_t position, const pkt::KFArenaRankData& row);
    void setModelInfo(BandParts& cell, const gamedata::RankRewardBand& band);
    void closeAnimated();
    List makeRankList(engine::Node* panel, bool last);
    List makeRewardList(engine::Node* panel);
    const std::vector<pkt::KFArenaRankData>& rows(bool last) const {
        return last ? reply_.lastranklist : reply_.ranklist;
    }
    Content contentOf(int tab) const { return kind_.tabs[static_cast<std::size_t>(tab - 1)]; }
    void reload(Content content);

    Kind kind_;
    int tab_ = 0;
    pkt::SC_GetArenaRankData reply_;
    std::vector<gamedata::RankRewardBand> bands_;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowTemplate_;
    engine::Node::Ptr bandTemplate_;
    engine::Node::Ptr itemTemplate_;
    List current_;
    List last_;
    List rewards_;
};
