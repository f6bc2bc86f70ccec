#pragma once

#include "app/ui/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/EditBox.h"

// The create-role window (`UI_Login_CreateRole`): the player names the character and picks its sex, draws a
// random name with the dice and sends the create request. The server judges the name; its refusals come
// back as a message box and the window stays for another try. It has no close control.
class LoginCreateRole : public GameUI {
  public:
    void build() override;
    void onShow(const UIArgs& args) override;

    // 1 male, 0 female.
    int sex() const { return sex_; }
    void selectMale();
    void selectFemale();
    void onDice();
    void onCreate();

  private:
    void onRandomName(const EventArgs& args);

    int sex_ = 1;
    engine::ui::EditBox* name_ = nullptr;
    engine::ui::CheckBox* male_ = nullptr;
    engine::ui::CheckBox* female_ = nullptr;
    engine::Node* maleFigure_ = nullptr;
    engine::Node* femaleFigure_ = nullptr;
};
