#pragma once

#include "app/public/TeamPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/dragonlegend/DragonEvents.h"
#include "app/ui/dragonlegend/DragonTables.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The team battle's honour ranking `DragonRankUI` (`UI_DRAGON_RANKUI`): the rank rewards by band, the honour
// titles with their requirements and bonuses, and the ranking list, each tab with the player's own area.
class DragonRankUI : public GameUI {
  public:
    static constexpr const char* kLayout = "dragon_RankList.csb";
    enum Tab { Rewards = 0, Titles = 1, Ranking = 2 };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onTouchTop(Tab tab);
    Tab tab() const { return tab_; }

    // Table readers.
    static std::vector<const gamedata::TeamPvpEncRow*> getPvpEnc();
    static std::size_t getTeamNum();
    static std::optional<std::vector<gamedata::TeamPvpEncEntry>> getItemBySort(std::int64_t rank);
    static std::int64_t getMuBiaoLevel(std::int64_t mysort);
    // The title a titles-tab cell k (from 0) shows: row 1001 + k, or the base row when that one is missing.
    static std::int64_t titleOfCell(std::size_t k);
    // The next title above a row: none (0) above 1001.
    static std::int64_t nextTitle(std::int64_t id);

  private:
    struct TabParts {
        engine::ui::Widget* button = nullptr;
        engine::ui::Text* caption = nullptr;
        engine::Node* panel = nullptr;
        engine::Node* item = nullptr;
        engine::Node* selfArea = nullptr;
        engine::ui::TableView::Ptr table;
        std::shared_ptr<engine::ui::TableViewCallbacks> delegate;
    };

    void build() override;
    void onUpdateInfo(const evt::DRAGON_TEAMSORT& reply);
    void makeTable(Tab tab, std::function<std::size_t()> count,
                   std::function<void(WidgetBinder&, std::size_t)> fill, const char* cellName);
    void redraw();
    void updateJiangLi();
    void updateChengHao();
    void updatePaiHang();
    void setSelfJL();
    void setSelfCH();
    void setSelfPH();
    void fillJiangLiCell(WidgetBinder& cell, std::size_t index);
    void fillChengHaoCell(WidgetBinder& cell, std::size_t index);
    void fillPaiHangCell(WidgetBinder& cell, std::size_t index);

    struct Slot {
        engine::Node* root = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::ImageView* frame = nullptr;
        engine::ui::ImageView* background = nullptr;
        engine::ui::Text* count = nullptr;
    };
    struct NamedReward {
        engine::ui::Text* name = nullptr;
        engine::ui::Text* count = nullptr;
    };
    struct SelfParts {
        engine::ui::Text* jlRank = nullptr;
        std::array<Slot, 2> jlSlots{};
        engine::Node* target = nullptr;
        engine::ui::Text* targetRank = nullptr;
        std::array<Slot, 2> targetSlots{};
        engine::ui::Text* chName = nullptr;
        engine::Node* chAttr = nullptr;
        engine::Node* chNoBonus = nullptr;
        engine::ui::Text* nextName = nullptr;
        engine::Node* nextAttr = nullptr;
        engine::ui::Text* phRank = nullptr;
        std::array<NamedReward, 2> phRewards{};
    };

    static Slot bindSlot(WidgetBinder& binder, const std::string& path);
    static void fillSlot(const Slot& slot, const gamedata::TeamPvpEncEntry& reward, bool touchable);
    static void drawRankLabel(WidgetBinder& cell, std::int64_t rank, const std::string& text);
    static void drawBonuses(engine::Node* holder, const gamedata::TeamTitleRow* row);

    std::array<TabParts, 3> tabs_{};
    SelfParts self_;
    Tab tab_ = Rewards;
    pkt::SC_TeamSortSelect reply_{};
};
