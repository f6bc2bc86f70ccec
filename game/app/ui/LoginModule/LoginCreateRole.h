#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/LoginModule/LoginEvents.h"

#include "engine/ui/Controls.h"
#include "engine/ui/EditBox.h"

// The create-role window (`UI_Login_CreateRole`): the player names the character and picks its sex, draws a
// random name with the dice and sends the create request. The server judges the name; its refusals come
// back as a message box and the window stays for another try. It has no close control.
class LoginCreateRole : public GameUI {
  public:
    static constexpr const char* kLayout = "createrole_CreateRoleLayer.csb";

    void onShow(const UIArgs& args) override;

    // 1 male, 0 female.
    int sex() const { return sex_; }
    void selectMale();
    void selectFemale();
    void onDice();
    void onCreate();

  private:
    struct Widgets {
        engine::ui::EditBox* name = nullptr;
        engine::ui::CheckBox* male = nullptr;
        engine::ui::CheckBox* female = nullptr;
        // The figures show and hide through these holders.
        engine::Node* maleFigure = nullptr;
        engine::Node* femaleFigure = nullptr;
    };

    void build() override;
    void onRandomName(const evt::LOGIN_RANDOM_NAME& random);
    void showSex(int sex);

    int sex_ = 1;
    Widgets widgets_;
};
