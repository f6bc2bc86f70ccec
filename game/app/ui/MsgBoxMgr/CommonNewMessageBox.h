#pragma once

#include "app/ui/GameUI.h"

// The second message box `UI_CommonNewMessage`: (text, kind = 1, confirm). Yes and confirm run the callback
// at once and then close with the animation; no only closes with the animation.
class CommonNewMessageBox : public GameUI {
  public:
    static constexpr const char* kLayout = "common_NewMessageBox.csb";

    void init(const UIArgs& args) override;
    void build() override;
    void onShow(const UIArgs& args) override;

  private:
    void closeAnimated();

    std::string text_;
    int kind_ = 1;
    UICallback confirm_;
    engine::Node* panel_ = nullptr;
};
