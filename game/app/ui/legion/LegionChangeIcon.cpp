/*
 * Lets a member pick an emblem and a border for the guild and sends the pair on saving. build
 * starts from the guild's current icon and wires the taps to chooseEmblem and chooseBorder, which
 * check the pick, store it and let mark redraw the check marks. Nothing leaves the dialog before
 * save, so cancelling simply drops the picks.
 */
#include "app/ui/legion/LegionChangeIcon.h"

#include "app/global/EVT.h"
#include "app/global/helper/Openers.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionMsg.h"

#include <algorithm>

HG_REGISTER_WINDOW(LegionChangeIcon);

namespace {

constexpr std::int64_t kLockedText = 110098;
constexpr const char* kNoRightsTip = "只有团长能修改";

}  // namespace

// Both the lock marks and chooseBorder take their limits from here, so the two agree. Values other
// than 2 and 3 need level 1.
std::uint32_t LegionChangeIcon::borderLevel(int border) {
    switch (border) {
        case 2:
            return 3;
        case 3:
            return 5;
        default:
            return 1;
    }
}

void LegionChangeIcon::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Builds the path of a mark inside its choice; slots count from 0 and the layout's names from
    // 1, so emblem slot 0 gives "//Image_emblem1//Image_check".
    const auto choice = [&binder](const char* kind, std::size_t slot, const char* mark) -> engine::Node& {
        return binder.ref<engine::Node>(std::string("//Image_") + kind + std::to_string(slot + 1) + "//" +
                                        mark);
    };
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Image_bg"),
        .emblemChecks = refsOf<engine::Node, kChoices>(
            [&](std::size_t slot) -> engine::Node& { return choice("emblem", slot, "Image_check"); }),
        .borderChecks = refsOf<engine::Node, kChoices>(
            [&](std::size_t slot) -> engine::Node& { return choice("border", slot, "Image_check"); }),
        .borderLocks = refsOf<engine::Node, kChoices>(
            [&](std::size_t slot) -> engine::Node& { return choice("border", slot, "Image_lock"); }),
    };
    const auto [emblem, border] = g_getLegionActor().getIcon();
    // An icon number outside the choices is pulled into range, 0 to 1 and 7 to 3, so that mark
    // always finds one choice to tick.
    emblem_ = static_cast<int>(std::clamp<std::int64_t>(emblem, 1, kChoices));
    border_ = static_cast<int>(std::clamp<std::int64_t>(border, 1, kChoices));
    const std::uint32_t level = g_getLegionActor().getLv();
    for (int k = 1; k <= kChoices; ++k) {
        const auto slot = static_cast<std::size_t>(k - 1);
        const std::string n = std::to_string(k);
        binder.onClick("//Image_emblem" + n, [this, k] { chooseEmblem(k); });
        // Locked borders keep their tap handler, so that a tap can explain which level is needed.
        binder.onClick("//Image_border" + n, [this, k] { chooseBorder(k); });
        widgets_->borderLocks[slot]->setVisible(level < borderLevel(k));
    }
    binder.onClick("//Button_save", [this] { save(); });
    binder.onClick("//Button_cancel", [this] { close(); });
    binder.onClick("//Button_close", [this] { close(); });
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
    mark();
}

void LegionChangeIcon::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

// Redraws all the ticks from emblem_ and border_, so the old tick clears without being tracked.
// Call it after either field changes.
void LegionChangeIcon::mark() {
    for (int k = 1; k <= kChoices; ++k) {
        const auto slot = static_cast<std::size_t>(k - 1);
        widgets_->emblemChecks[slot]->setVisible(k == emblem_);
        widgets_->borderChecks[slot]->setVisible(k == border_);
    }
}

void LegionChangeIcon::chooseEmblem(int emblem) {
    if (emblem < 1 || emblem > kChoices) {
        return;
    }
    emblem_ = emblem;
    mark();
}

void LegionChangeIcon::chooseBorder(int border) {
    if (border < 1 || border > kChoices) {
        return;
    }
    // At guild level 4, border 3 needs 5: the tip names that level and the earlier pick stays.
    if (g_getLegionActor().getLv() < borderLevel(border)) {
        GlobalFun::showTips(kLockedText, {static_cast<std::int64_t>(borderLevel(border))});
        return;
    }
    border_ = border;
    mark();
}

void LegionChangeIcon::save() {
    // Rights are checked only here; a refusal keeps the dialog open with its picks.
    if (!g_getLegionActor().isOwnerOrDeputy()) {
        GlobalFun::showErroTips(kNoRightsTip);
        return;
    }
    LegionMsg::changeLegionIcon(static_cast<std::uint32_t>(emblem_), static_cast<std::uint32_t>(border_));
    // Closes at once, without waiting for the server's answer to the request.
    close();
}
