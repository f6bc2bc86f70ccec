#include "app/ui/LoginModule/LoginCreateRole.h"

#include "app/Game.h"
#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/ui/LoginModule/LoginMsg.h"
#include "app/ui/LoginModule/LoginWindows.h"
#include "app/ui/LoginModule/MainMsg.h"
#include "app/ui/UIFactory.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Clock.h"
#include "engine/ui/LayoutLoader.h"

HG_REGISTER_WINDOW(LoginCreateRole);

namespace {

// The figures are shown and hidden through their parent nodes.
void showFigure(engine::Node* figure, bool shown) {
    engine::Node* holder = figure != nullptr ? figure->getParent() : nullptr;
    if (holder != nullptr) {
        holder->setVisible(shown);
    } else if (figure != nullptr) {
        figure->setVisible(shown);
    }
}

}  // namespace

void LoginCreateRole::build() {
    registMember<&LoginCreateRole::onRandomName>(EVT::LOGIN_RANDOM_NAME);
    const engine::Node::Ptr root = GlobalFun::loadUI("createrole_CreateRoleLayer.csb");
    if (!root) {
        return;
    }
    addCCNode(root);
    const engine::Node* r = root.get();
    const engine::Size screen{Game::get().visibleSize.width, Game::get().visibleSize.height};
    for (const char* name : {"//Panel_20", "//createrole_bg"}) {
        if (auto* panel = engine::ui::findByName(r, name)) {
            panel->setContentSize(screen);
        }
    }
    if (auto* container = engine::ui::findByName(r, "//Panel_container");
        container && GlobalFun::isWideScene()) {
        container->setScale(0.88f);
    }
    name_ = GlobalFun::replaceTextField(GlobalFun::findUIObject<engine::ui::Widget>(r, "//Textview_name"),
                                        false, "common/empty.png");
    if (name_ != nullptr) {
        name_->setText("");
    }
    male_ = GlobalFun::findUIObject<engine::ui::CheckBox>(r, "//CheckBox_male");
    female_ = GlobalFun::findUIObject<engine::ui::CheckBox>(r, "//CheckBox_female");
    maleFigure_ = engine::ui::findByName(r, "//role_aminan");
    femaleFigure_ = engine::ui::findByName(r, "//role_aminv");
    for (auto [box, male] : {std::pair{male_, true}, {female_, false}}) {
        if (box != nullptr) {
            box->setTouchEnabled(true);
            box->addEventListener([this, male = male](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) {
                male ? selectMale() : selectFemale();
            });
        }
    }
    GlobalFun::BindClickEvent(r, "//Button_tuozi", [this] { onDice(); });
    GlobalFun::BindClickEvent(r, "//Button_create", [this] { onCreate(); });
    showFigure(maleFigure_, true);
    showFigure(femaleFigure_, false);
    engine::Random::seed(static_cast<std::uint32_t>(engine::Clock::nowSeconds()));
    engine::Random::intBetween(1, 2) == 1 ? selectMale() : selectFemale();
}

void LoginCreateRole::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (LoginWindows::find(eUI::UI_WAITINGTIPS)) {
        LoginWindows::close(eUI::UI_WAITINGTIPS);
    }
}

void LoginCreateRole::selectMale() {
    showFigure(femaleFigure_, false);
    showFigure(maleFigure_, true);
    sex_ = 1;
    // The chosen box in its normal style, the other highlighted.
    if (male_ != nullptr) {
        male_->setSelected(true);
        male_->setHighlighted(false);
    }
    if (female_ != nullptr) {
        female_->setSelected(false);
        female_->setHighlighted(true);
    }
}

void LoginCreateRole::selectFemale() {
    showFigure(maleFigure_, false);
    showFigure(femaleFigure_, true);
    sex_ = 0;
    if (female_ != nullptr) {
        female_->setSelected(true);
        female_->setHighlighted(false);
    }
    if (male_ != nullptr) {
        male_->setSelected(false);
        male_->setHighlighted(true);
    }
}

void LoginCreateRole::onDice() {
    CSCreateRandom(sex_);
}

void LoginCreateRole::onCreate() {
    const std::string name = name_ != nullptr ? name_->getText() : "";
    if (name.empty()) {
        LoginWindows::showTip("请输入角色名字");
        return;
    }
    CSCreateRole(name, sex_);
    isNewPlayer() = true;
}

void LoginCreateRole::onRandomName(const EventArgs& args) {
    if (name_ != nullptr) {
        name_->setText(args.get<std::string>(0));
    }
}
