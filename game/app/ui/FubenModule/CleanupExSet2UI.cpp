/*
 * Shows the demon-attack settings held in CleanupExDataPool as three pairs of check boxes and a
 * cost box, and on confirm turns the boxes back into numbers for CleanupExMsg. build has to fill
 * widgets_ before it calls draw, since draw and choose work through it. While the pool has no
 * settings, the window shows defaults, requests the settings and draws again on kSettingArrived.
 */
#include "app/ui/FubenModule/CleanupExSet2UI.h"

#include "app/ui/FubenModule/CleanupExDataPool.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/CleanupExMsg.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

HG_REGISTER_WINDOW(CleanupExSet2UI);

void CleanupExSet2UI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    engine::Node& panel = binder.ref<engine::Node>("//Panel_wind");
    // Indexes count from 0 but layout names from 1: level 0, box 1 is CheckBox_group1_2, with
    // Image_touch1_2 as its touch area.
    const auto pair = [&binder, this](std::size_t level) {
        return refsOf<engine::ui::CheckBox, 2>([&binder, this,
                                                level](std::size_t box) -> engine::ui::CheckBox& {
            const std::string suffix = std::to_string(level + 1) + "_" + std::to_string(box + 1);
            engine::ui::CheckBox& check = binder.ref<engine::ui::CheckBox>("//CheckBox_group" + suffix);
            // A tap on a box flips it; a pair always keeps exactly one selected.
            check.addEventListener([this, level, box](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) {
                // The event type is ignored, so a tap that unticks the selected box ticks it
                // again.
                choose(level, box);
            });
            binder.onClick("//Image_touch" + suffix, [this, level, box] { choose(level, box); });
            return check;
        });
    };
    std::array<std::array<WidgetRef<engine::ui::CheckBox>, 2>, kLevels> levels = [&]<std::size_t... I>(
        std::index_sequence<I...>) {
        return std::array<std::array<WidgetRef<engine::ui::CheckBox>, 2>, kLevels>{pair(I)...};
    }
    (std::make_index_sequence<kLevels>{});
    widgets_ = Widgets{
        .panel = panel,
        .levels = levels,
        .cost = binder.ref<engine::ui::CheckBox>("//CheckBox_cost"),
    };
    binder.onClick("//Image_touchCost",
                   [this] { widgets_->cost->setSelected(!widgets_->cost->isSelected()); });
    binder.onClick("//Button_ok", [this] { confirm(); });
    binder.onClick("//Button_close", [this] { close(); });
    draw();

    // The handler is registered before the request goes out, so the reply finds it. That redraw
    // replaces whatever was ticked in the meantime.
    if (!CleanupExDataPool::get().getInfoData()) {
        registEvent(CleanupExEvents::kSettingArrived, EventHandler([this](const EventArgs&) { draw(); }),
                    this);
        CleanupExMsg::sendGetCleanupSettingEvent();
    }
}

void CleanupExSet2UI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void CleanupExSet2UI::draw() {
    const auto& settings = CleanupExDataPool::get().getInfoData();
    for (std::size_t level = 0; level < kLevels; ++level) {
        // Missing settings or a short list count as 0: with Strength {0, 1}, level 1 selects box
        // 1, and levels 0 and 2 select box 0.
        const bool strong = settings && level < settings->Strength.size() && settings->Strength[level] != 0;
        choose(level, strong ? 1 : 0);
    }
    // The box is the inverse of AutoUse: ticked means 0. confirm inverts it again.
    widgets_->cost->setSelected(!settings || settings->AutoUse == 0);
}

void CleanupExSet2UI::choose(std::size_t level, std::size_t box) {
    // box must be 0 or 1, because 1 - box picks the partner to clear.
    widgets_->levels[level][box]->setSelected(true);
    widgets_->levels[level][1 - box]->setSelected(false);
}

void CleanupExSet2UI::confirm() {
    const auto strong = [this](std::size_t level) -> std::uint32_t {
        return widgets_->levels[level][1]->isSelected() ? 1 : 0;
    };
    CleanupExMsg::sendSetCleanupSettingEvent(strong(0), strong(1), strong(2),
                                             widgets_->cost->isSelected() ? 0 : 1);
    close();
}
