#include "app/ui/FubenModule/CleanupExSet2UI.h"

#include "app/ui/FubenModule/CleanupExDataPool.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/CleanupExMsg.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include <string>

HG_REGISTER_WINDOW(CleanupExSet2UI);

void CleanupExSet2UI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_.panel = binder.need<engine::Node>("//Panel_wind");
    for (std::size_t level = 0; level < kLevels; ++level) {
        for (std::size_t box = 0; box < 2; ++box) {
            const std::string suffix = std::to_string(level + 1) + "_" + std::to_string(box + 1);
            engine::ui::CheckBox* check = binder.need<engine::ui::CheckBox>("//CheckBox_group" + suffix);
            widgets_.levels[level][box] = check;
            // A tap on a box flips it; a pair always keeps exactly one selected.
            check->addEventListener([this, level, box](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) {
                choose(level, box);
            });
            binder.onClick("//Image_touch" + suffix, [this, level, box] { choose(level, box); });
        }
    }
    widgets_.cost = binder.need<engine::ui::CheckBox>("//CheckBox_cost");
    binder.onClick("//Image_touchCost", [this] { widgets_.cost->setSelected(!widgets_.cost->isSelected()); });
    binder.onClick("//Button_ok", [this] { confirm(); });
    binder.onClick("//Button_close", [this] { close(); });
    draw();

    if (!CleanupExDataPool::get().getInfoData()) {
        registEvent(CleanupExEvents::kSettingArrived, EventHandler([this](const EventArgs&) { draw(); }),
                    this);
        CleanupExMsg::sendGetCleanupSettingEvent();
    }
}

void CleanupExSet2UI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_.panel);
}

void CleanupExSet2UI::draw() {
    const auto& settings = CleanupExDataPool::get().getInfoData();
    for (std::size_t level = 0; level < kLevels; ++level) {
        const bool strong = settings && level < settings->Strength.size() && settings->Strength[level] != 0;
        choose(level, strong ? 1 : 0);
    }
    widgets_.cost->setSelected(!settings || settings->AutoUse == 0);
}

void CleanupExSet2UI::choose(std::size_t level, std::size_t box) {
    widgets_.levels[level][box]->setSelected(true);
    widgets_.levels[level][1 - box]->setSelected(false);
}

void CleanupExSet2UI::confirm() {
    const auto strong = [this](std::size_t level) -> std::uint32_t {
        return widgets_.levels[level][1]->isSelected() ? 1 : 0;
    };
    CleanupExMsg::sendSetCleanupSettingEvent(strong(0), strong(1), strong(2),
                                             widgets_.cost->isSelected() ? 0 : 1);
    close();
}
