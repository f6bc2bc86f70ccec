#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/LoginModule/LoginEvents.h"

#include "engine/ui/Controls.h"
#include "engine/ui/EditBox.h"

#include <optional>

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
        WidgetRef<engine::ui::EditBox> name;
        WidgetRef<engine::ui::CheckBox> male;
        WidgetRef<engine::ui::CheckBox> female;
        // The figures show and hide through these holders.
        WidgetRef<engine::Node> maleFigure;
        WidgetRef<engine::Node> femaleFigure;
    };

    void build() override;
    void onRandomName(const evt::LOGIN_RANDOM_NAME& random);
    void showSex(int sex);

    int sex_ = 1;
    std::optional<Widgets> widgets_;
};
