/*
 * Lets the player join one of four camps, asking for confirmation before the choice goes anywhere.
 * The opening arguments supply the damage bonus, which fills the button labels and the question
 * and also decides who receives the confirmed camp: the crossserver port or the camp request.
 * Pressing a camp button only opens the message box.
 */
#include "app/ui/crossserver/SelectCampUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/Crossserver.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

HG_REGISTER_WINDOW(SelectCampUI);

void SelectCampUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void SelectCampUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Panel_bg", [this] { close(); });
    for (int camp = 1; camp <= 4; ++camp) {
        const std::string suffix = std::to_string(camp);
        binder.onClick("//Button_camp" + suffix, [this, camp] { chooseCamp(camp); });
        binder.need<engine::ui::Text>("//Text_camp" + suffix)
            ->setString(crossServerCampName(camp) + "伤害+" + std::to_string(args_.bonus) + "%");
    }
}

void SelectCampUI::chooseCamp(int camp) {
    const std::string name = crossServerCampName(camp);
    const int bonus = args_.bonus;
    const std::string text =
        "确定加入" + name + "阵营？加入后所有" + name + "英雄伤害加成" + std::to_string(bonus) + "%";
    // The camp window goes first; the box's answer must not reach a window that is gone.
    std::weak_ptr<GameUI> self = weak_from_this();
    // Camp and bonus are captured by value, so a confirmed choice is still delivered when the
    // window is already gone; only the close depends on the lock.
    showUI(eUI::UI_CommonNewMessage,
           CommonNewMessageBox::Args{.text = text, .kind = 2, .confirm = [self, camp, bonus] {
                                         if (auto window = self.lock()) {
                                             window->close();
                                         }
                                         // The bonus doubles as the caller's mark: 300 goes to the
                                         // world boss formation, while 10 falls through to the
                                         // request.
                                         if (bonus == kWorldBossBonus) {
                                             crossserver::ports().selectWorldBossFormation(camp);
                                         } else {
                                             reqChooseCamp(camp);
                                         }
                                     }});
}
