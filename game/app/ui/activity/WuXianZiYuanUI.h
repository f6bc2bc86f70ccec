#pragma once

// The unlimited-resources window `WuXianZiYuanUI` (`UI_WUXIANZIYUAN_UI`): the pass bought through a recharge
// (recharge goods `idmark` 37), then claimed from at most once a second. Only the server's state message
// moves it from the buy to the claim controls.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Button.h"

void SendCS_InfiniteUnbindMain();
void SendCS_InfiniteUnbindGe();

class WuXianZiYuanUI : public GameUI {
  public:
    static constexpr const char* kLayout = "WuXianZiYuan";
    static constexpr int kPassMark = 37;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;
    void redraw();
    void buy();
    void claim();

    engine::ui::Button* buyButton() const { return buy_; }
    engine::ui::Button* claimButton() const { return claim_; }

  protected:
    void build() override;

  private:
    engine::Node* topBar_ = nullptr;
    engine::ui::Button* buy_ = nullptr;
    engine::ui::Button* claim_ = nullptr;
    engine::Node* claimPanel_ = nullptr;
    engine::Node* activation_ = nullptr;
    engine::Action* reenable_ = nullptr;
};
