/*
 * Lets the player pick a sex and a name, then sends the create request. The sex goes through
 * `showSex`, which keeps `sex_`, the figures and both check boxes in step, and `sex_` goes out
 * with the dice and create requests. A drawn name comes back as `LOGIN_RANDOM_NAME` and replaces
 * the text in the field.
 */
#include "app/ui/LoginModule/LoginCreateRole.h"

#include "app/Game.h"
#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LoginModule/LoginMsg.h"
#include "app/ui/LoginModule/MainMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Clock.h"

HG_REGISTER_WINDOW(LoginCreateRole);

void LoginCreateRole::build() {
    registMember<&LoginCreateRole::onRandomName>();
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .name = *GlobalFun::replaceTextField(binder.need<engine::ui::TextField>("//Textview_name"), false,
                                             "common/empty.png"),
        .male = binder.ref<engine::ui::CheckBox>("//CheckBox_male"),
        .female = binder.ref<engine::ui::CheckBox>("//CheckBox_female"),
        .maleFigure = binder.ref<engine::Node>("//Node_male"),
        .femaleFigure = binder.ref<engine::Node>("//Node_female"),
    };
    binder.onClick("//Button_tuozi", [this] { onDice(); });
    binder.onClick("//Button_create", [this] { onCreate(); });
    for (auto [box, male] : {std::pair{widgets_->male, true}, {widgets_->female, false}}) {
        box->setTouchEnabled(true);
        // The event type is ignored, so tapping the box that is already chosen selects it again
        // instead of clearing both. The init-capture gives the lambda its own copy of the loop's
        // value.
        box->addEventListener([this, male = male](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) {
            male ? selectMale() : selectFemale();
        });
    }

    const engine::Size screen{Game::get().visibleSize.width, Game::get().visibleSize.height};
    binder.need<engine::Node>("//Panel_20")->setContentSize(screen);
    binder.need<engine::Node>("//createrole_bg")->setContentSize(screen);
    if (GlobalFun::isWideScene()) {
        binder.need<engine::Node>("//Panel_container")->setScale(0.88f);
    }
    widgets_->name->setText("");
    widgets_->maleFigure->setVisible(true);
    widgets_->femaleFigure->setVisible(false);
    // Seeded from the clock so that the starting sex varies between openings; the choice then sets
    // the figures and boxes through `showSex`.
    engine::Random::seed(static_cast<std::uint32_t>(engine::Clock::nowSeconds()));
    engine::Random::intBetween(1, 2) == 1 ? selectMale() : selectFemale();
}

void LoginCreateRole::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // The waiting layer is taken down here, once the window is shown, or it would stay up with the
    // create form.
    if (LoginWindows::find(eUI::UI_WAITINGTIPS)) {
        LoginWindows::close(eUI::UI_WAITINGTIPS);
    }
}

void LoginCreateRole::selectMale() {
    showSex(1);
}

void LoginCreateRole::selectFemale() {
    showSex(0);
}

// The one place that changes `sex_`. Both boxes are rewritten each time, which undoes whatever the
// tap did to them.
void LoginCreateRole::showSex(int sex) {
    sex_ = sex;
    const bool male = sex == 1;
    widgets_->maleFigure->setVisible(male);
    widgets_->femaleFigure->setVisible(!male);
    // The chosen box in its normal style, the other highlighted.
    widgets_->male->setSelected(male);
    widgets_->male->setHighlighted(!male);
    widgets_->female->setSelected(!male);
    widgets_->female->setHighlighted(male);
}

void LoginCreateRole::onDice() {
    CSCreateRandom(sex_);
}

void LoginCreateRole::onCreate() {
    const std::string name = widgets_->name->getText();
    // Only an empty name is stopped locally.
    if (name.empty()) {
        LoginWindows::showTip("请输入角色名字");
        return;
    }
    CSCreateRole(name, sex_);
    // Marked as soon as the request is sent, without waiting for the answer.
    isNewPlayer() = true;
}

void LoginCreateRole::onRandomName(const evt::LOGIN_RANDOM_NAME& random) {
    widgets_->name->setText(random.name);
}
