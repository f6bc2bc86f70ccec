#pragma once

#include "app/ui/GameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The message box `UI_CommonUIMsgBox`: (text, kind = 1, confirm, cancel). Kind 2 has yes and no; any other
// kind one confirm button. Yes and confirm close with the animation and then run the confirm callback; no
// runs the cancel callback and closes at once, or without one only closes with the animation.
class CommonUIMsBox : public GameUI {
  public:
    static constexpr const char* kLayout = "CommonUI_MessageBox.csb";

    void init(const UIArgs& args) override;
    void onAdd(GameScene& scene) override;
    void onShow(const UIArgs& args) override;

  private:
    void onYes();
    void onNo();

    std::string text_;
    int kind_ = 1;
    UICallback confirm_;
    UICallback cancel_;
    engine::Node* panel_ = nullptr;
};
