/*
 * Lays out the state behind a ladder that is drawn, fought over and then rearranged by animation.
 * Widget references live in an optional beside a vector of row records, while a few plain flags
 * and numbers remember what the window is in the middle of. The public methods redraw from pool
 * data or answer a touch; the private ones split a swap into a start that works on row positions
 * and a finish that is handed two node copies.
 */
#pragma once

#include "app/public/CrossServerPacket.h"
#include "app/public/KFPacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The championship arena `CrossServerArenaUI` (`UI_CROSS_SERVER_ARENA`): a ladder of up to 22 entries
// around the player, challenges of better-ranked players, purchases, and the rank swap after a won
// challenge, whose every step runs from an action's completion on this window's nodes.
class CrossServerArenaUI : public GameUI {
  public:
    static constexpr const char* kLayout = "cross_server_arena.csb";
    static constexpr const char* kSwapEffect = "effect_jjc_tisheng";
    // Counts ladder entries, not elements of `rows_`: the cap takes index 0, so entries sit at 1
    // to 22 and the vector holds 23.
    static constexpr std::size_t kLadderRows = 22;
    static constexpr std::uint32_t kTopRanks = 10;
    static constexpr std::uint32_t kTopChallengerRank = 20;
    static constexpr std::uint32_t kDefaultModel = 22161;
    static constexpr int kTopBarStyle = 1;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void heartbeat(double seconds) override;
    void updateList();
    void setInfo();
    void touchObject(std::size_t position);
    void tryBuyTimes();
    void showBattleResult();
    void updateRedpoint();
    // Dereferences `widgets_` directly, so it may be called only while that optional holds a
    // value.
    engine::Node* getShopBtn() const { return widgets_->shop; }

    bool isFight() const { return isFight_; }
    bool isAnim() const { return isAnim_; }

  private:
    // Kept together in one optional, so the references exist all at once or not at all.
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> time;
        WidgetRef<engine::ui::ImageView> rankImage;
        WidgetRef<engine::ui::Text> rankNumber;
        WidgetRef<engine::Node> challengePanel;
        WidgetRef<engine::ui::Text> arenaTimes;
        WidgetRef<engine::Node> infoPanel;
        WidgetRef<engine::Node> bottomBar;
        WidgetRef<engine::Node> rewardRed;
        WidgetRef<engine::ui::ScrollView> ladder;
        WidgetRef<engine::ui::Widget> rankButton;
        WidgetRef<engine::ui::Widget> shop;
    };
    // Carries its own state next to the references: a fresh row has style 1 and no figure made.
    struct LadderRow {
        WidgetRef<engine::Node> root;
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::Widget> banner;
        WidgetRef<engine::ui::ImageView> bannerImage;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::Widget> figurePanel;
        WidgetRef<engine::ui::ImageView> figure;
        int style = 1;
        bool figureMade = false;
    };

    void build() override;
    void teardown() override;
    void initView();
    void setModelInfo(LadderRow& row, const pkt::KFArenaItem& entry, int style);
    void placeRowSide(LadderRow& row, bool left);
    void showAnim();
    void jumpRowToBottom(std::size_t tag, float seconds = 0);
    // `result` is borrowed for the call. A step that runs later, from an action's completion,
    // needs its own copy, because the result stored in the pool can be replaced or reset in
    // between.
    void swapRows(std::size_t own, std::size_t target, const pkt::SC_KFArenaUpdateRank& result);
    void finishSwap(engine::Node::Ptr ownCopy, engine::Node::Ptr targetCopy);
    void onBuy(double total, std::int64_t count);
    bool isOwn(const pkt::KFArenaItem& entry) const;

    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowTemplate_;
    // kLadderRows + 1 rows once built, the cap first.
    std::vector<LadderRow> rows_;
    float rowHeight_ = 100;
    std::size_t drawn_ = 0;
    bool challengeHidden_ = false;
    bool isFight_ = false;
    bool isAnim_ = false;
    bool isRight_ = true;
};
