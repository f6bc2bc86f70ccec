#pragma once

// The demon list `MoShenLayer` (`UI_MOSHEN`): pages of three risen demons, the player's merit and ranks, and
// the entries to the rankings, merit rewards, merit shop, sweep settings, friend suggestions, the world boss
// and help. Opened by the list reply.

#include "app/public/WorldBossPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"

#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class MoShenLayer : public GameUI {
  public:
    static constexpr const char* kLayout = "moshen_MoShenLayer";
    static constexpr std::size_t kPerPage = 3;

    void onShow(const UIArgs& args) override;
    void updateData();
    void updateSortTop(const pkt::SC_MonsterUpGetSortListRet& reply);
    std::size_t pageCount() const;
    const pkt::SC_MonsterUpGetSortListRet& lastRanking() const { return ranking_; }

  private:
    void build() override;
    void teardown() override;
    engine::Node::Ptr makePage(const std::vector<const GlMonsterUpRecord*>& demons, std::size_t first);
    void updateItem(WidgetBinder& part, const GlMonsterUpRecord& demon);

    struct Widgets {
        WidgetRef<engine::Node> empty;
        WidgetRef<engine::Node> pages;
        WidgetRef<engine::ui::PageView> pageView;
        WidgetRef<engine::ui::Text> meritRank;
        WidgetRef<engine::ui::Text> damageRank;
        WidgetRef<engine::ui::Text> merit;
        WidgetRef<engine::Node> awardRed;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr pageModel_;
    pkt::SC_MonsterUpGetSortListRet ranking_{};
};

// The prompt of a demon risen for the player `MoShenAppearDialog` (`UI_MOSHENTIPS`, opened with its record).
class MoShenAppearDialog : public GameUI {
  public:
    static constexpr const char* kLayout = "moshen_MoShenAppearDialog";
    using Args = GlMonsterUpRecord;

    // "英雄，发现%s的%s（%s级），是否前往攻打？" with the colour word, the name and the level.
    static std::string question(const GlMonsterUpRecord& demon);

    void init(const UIArgs& args) override;

  private:
    void build() override;

    Args args_;
};
