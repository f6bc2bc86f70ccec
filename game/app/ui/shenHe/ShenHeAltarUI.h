#pragma once

#include "app/public/ShenHePacket.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>

// The altar `ShenHeAltarUI` (`UI_SHENHE_ALTAR_UI`): single and five-fold summons for diamonds, the single
// one free while the server's flag is set. The pressed button stays untouchable until the summon effect ends
// or the server refuses.
class ShenHeAltarUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_Altar.csb";
    static constexpr const char* kEffect = "effect_shenhe_zhaojiang";
    static constexpr std::int64_t kSinglePrice = 1888;
    static constexpr std::int64_t kFivePrice = 6888;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void summonOne();
    void summonFive();
    bool buttonsTouchable() const;

  private:
    void build() override;
    void updateShow();
    void drawChartPoint();
    void playSummon(const pkt::SC_ShenHe_ZhaoJiangRet& reply);
    void giveButtonsBack();

    struct Widgets {
        engine::Node* top = nullptr;
        engine::Node* anim = nullptr;
        engine::Node* topPanel = nullptr;
        engine::Node* bottomPanel = nullptr;
        engine::Node* free = nullptr;
        engine::Node* singlePrice = nullptr;
        engine::ui::Text* douhun = nullptr;
        engine::ui::Text* times = nullptr;
        engine::Node* hint1 = nullptr;
        engine::Node* hint2 = nullptr;
        engine::Node* chartPoint = nullptr;
        engine::ui::Button* one = nullptr;
        engine::ui::Button* five = nullptr;
    };
    Widgets w_;
};
