#pragma once

// The tournament's main window `PeakArenaMainUI` (`UI_PEAKARENA_MAINUI`, no arguments): one of four pages by
// the phase of the last accepted state (sign-up, audition standings, the matches of the round of 64 or 32,
// the bracket from the round of 16 to the champion). Every show asks for the state; every accepted state
// redraws the page of its phase and restarts the phase's countdown, whose end asks again. A fight's end
// (`BATTLE_OVER`, a replay) asks again too.

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/PeakArena/PeakArenaEvents.h"
#include "app/ui/PeakArena/PeakArenaRounds.h"
#include "app/ui/PeakArena/PeakArenaView.h"

#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PeakArenaMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "peakarena_MainLayer.csb";
    static constexpr int kHelpRow = 54;
    static constexpr const char* kTipAuditionRecord = "Vashtor，海选阶段无法查看战斗记录！";
    static constexpr const char* kTipBetRecord = "Vashtor，助威阶段无法查看战斗记录！";

    // Group names: rows 2i-1 and 2i of the round of 64 are group i's upper and lower half, row i of the
    // round of 32 is group i (A to P).
    static std::vector<std::string> getGroup64Desc();
    static std::vector<std::string> getGroup32Desc();

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void showPage();
    void updateChampion(const evt::PEAKARENA_UPDATE_CHAMPION& champion);

    // What a test reads.
    int pageIndex() const { return pageIndex_; }
    int maxBattledCount() const { return maxBattledCount_; }
    bool countdownRunning() const { return cdTimer_ != 0; }
    std::size_t matchRows() const { return pairs_.size(); }
    std::size_t auditionRows() const { return (audition_.size() + 1) / 2; }

    // A bracket slot as drawn.
    struct Slot {
        WidgetRef<engine::Node> node;
        PeakArenaView::Head head;
        WidgetRef<engine::ui::ImageView> line;
        // Only the third-place slots have a stand-in picture.
        std::optional<WidgetRef<engine::ui::Widget>> defaultImage;
        std::optional<PeakArenaRounds::Player> player{};
    };
    enum class ButtonState { Hidden, Grey, Active };
    const Slot& playerSlot(int i) const { return players_[static_cast<std::size_t>(i - 1)]; }
    const Slot& winnerSlot(int k) const { return winners_[static_cast<std::size_t>(k - 1)]; }
    const Slot& specialSlot(int i) const { return specials_[static_cast<std::size_t>(i - 1)]; }
    ButtonState likeButton(int k) const { return likeStates_[static_cast<std::size_t>(k - 1)]; }
    bool championGrey() const { return championGrey_; }

  private:
    struct Side {
        PeakArenaView::Head head;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> name;
        // The audition rows have a point, the match rows the win and cheer marks.
        std::optional<WidgetRef<engine::ui::Text>> point;
        std::optional<WidgetRef<engine::Node>> sheng;
        std::optional<WidgetRef<engine::Node>> bet;
        WidgetRef<engine::Node> node;
    };
    struct Cell {
        std::array<Side, 2> sides;
        // Only the match rows have a group.
        std::optional<WidgetRef<engine::ui::Text>> group{};
        std::size_t row = 0;
    };
    struct Page {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> cd;
    };
    // What the two knockout pages add.
    struct Round {
        WidgetRef<engine::ui::Text> cdTip;
        WidgetRef<engine::ui::Text> title;
    };

    struct Widgets {
        WidgetRef<engine::Node> topBar;
        // Sign-up, audition, the round of 64 or 32 and the bracket.
        std::vector<Page> pages;
        // The round of 64 or 32 and the bracket.
        std::vector<Round> rounds;
        // Sign-up page.
        WidgetRef<engine::ui::Text> signTip;
        WidgetRef<engine::ui::Text> prepare;
        WidgetRef<engine::ui::Text> signCount;
        WidgetRef<engine::Node> signPicture;
        // Audition page.
        WidgetRef<engine::ui::Text> myScore;
        WidgetRef<engine::ui::Text> winScore;
        // Bracket page.
        WidgetRef<engine::Node> bracket;
        std::array<WidgetRef<engine::ui::Button>, 14> likeButtons;
        WidgetRef<engine::ui::ImageView> champion;
        WidgetRef<engine::ui::Widget> championModel;
        WidgetRef<engine::ui::Text> championName;
        WidgetRef<engine::Node> championFinal;
        // The record buttons of the pages after the sign-up.
        std::vector<WidgetRef<engine::Node>> recordButtons;
    };

    void build() override;
    void teardown() override;
    void bindBracket(WidgetBinder& binder);
    Slot bindSlot(WidgetBinder& binder, const std::string& name, bool special);
    Side bindSide(engine::Node& node, const std::string& what);

    void createCDTimer(engine::ui::Text* label, std::uint32_t seconds);
    void stopCDTimer();
    void drawSignUp();
    void drawAudition();
    void drawMatches();
    void drawBracket();
    void drawSlot(Slot& slot, const std::optional<PeakArenaRounds::Player>& player);
    void markSlot(Slot& slot, int wins, const char* line, int battleState, bool revealed, bool thirdBeaten);
    void setSpecialWinner(Slot& slot, const PeakArenaRounds::Player& player);
    void setLikeButton(int k, ButtonState state);
    void openPower(const PeakArenaRounds::Player& one, const PeakArenaRounds::Player& two);
    void onRecordButton(int page);
    void onLikeButton(int k);
    void onChampionTouched();

    std::shared_ptr<Cell> makeAuditionCell(engine::Node& made);
    void fillAuditionCell(Cell& cell, std::size_t index);
    std::shared_ptr<Cell> makeMatchCell(engine::Node& made);
    void fillMatchCell(Cell& cell, std::size_t index);

    std::optional<Widgets> widgets_;
    int pageIndex_ = 0;
    std::uint32_t shownState_ = 0;
    int cdTimer_ = 0;
    std::int64_t cdLeft_ = 0;
    int maxBattledCount_ = 0;

    // Sign-up page.
    // Audition page.
    engine::ui::TableView::Ptr auditionTable_;
    std::shared_ptr<CellTable<std::shared_ptr<Cell>>> auditionCells_;
    std::vector<PeakArenaRounds::Player> audition_;
    engine::Node::Ptr auditionModel_;
    // Match list page.
    engine::ui::TableView::Ptr matchTable_;
    std::shared_ptr<CellTable<std::shared_ptr<Cell>>> matchCells_;
    std::vector<PeakArenaRounds::Pair> pairs_;
    std::vector<std::string> groupNames_;
    engine::Node::Ptr matchModel_;
    // Bracket page: 16 players, 14 winners and 3 third-place slots, bound when the window is built.
    std::vector<Slot> players_;
    std::vector<Slot> winners_;
    std::vector<Slot> specials_;
    std::array<ButtonState, 14> likeStates_{};
    std::vector<PeakArenaRounds::Player> r_, q_, s_, f_, t_;
    bool championGrey_ = true;
};
