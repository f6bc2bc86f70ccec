/*
 * Fills the list with one row per player in the pool's water list. build reads that list once, has
 * WellRows::addRow clone the hidden model panel for each player, then greys out the button where
 * canwater is 0. A press sends the player's id and closes the window, so rows are not redrawn
 * after a request.
 */
#include "app/ui/mystery/well/MysteryWellWaterUI.h"

#include "app/public/MysteryWellPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/mystery/well/MysteryWellDataPool.h"
#include "app/ui/mystery/well/MysteryWellMsg.h"
#include "app/ui/mystery/well/WellRows.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

#include <cstddef>

HG_REGISTER_WINDOW(MysteryWellWaterUI);

void MysteryWellWaterUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    auto* list = binder.need<engine::ui::ListView>("//ListView");
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    model->setVisible(false);
    const auto& players = MysteryWellDataPool::get().getWaterListData();
    const std::size_t shown = engine::ui::ListView::shownRows(players.size(), "well waterers");
    for (std::size_t i = 0; i < shown; ++i) {
        const pkt::OneWaterPlayer& player = players[i];
        // The callback copies playerid: the reference points into the pool's list, which may have
        // changed by the time of the press.
        WidgetBinder row = WellRows::addRow(*this, *list, *model,
                                            WellRows::line(player.playername, "正在培养结晶，希望你帮忙浇灌"),
                                            [this, id = player.playerid] {
                                                MysteryWellMsg::sendYhzjGoWater(id);
                                                close();
                                            });
        // addRow has just made this button touchable, so disabling it must come afterwards.
        auto* button = row.need<engine::ui::Button>("//Button_jiaoguan");
        if (player.canwater == 0) {
            button->setEnabled(false);
            button->setGrayed(true);
            button->setTouchEnabled(false);
        }
    }
    list->refreshView();
}
