/*
 * Splits the well's log into helpers and thieves and shows one of the two lists at a time. `build`
 * prepares both lists once from the stored arguments; `onFuncEvent` empties the list view and
 * refills it whenever another tab is chosen. A row's button sends the matching request for that
 * player and closes the window.
 */
#include "app/ui/mystery/well/MysteryWellLogUI.h"

#include "app/public/MysteryWellPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/mystery/well/MysteryWellMsg.h"
#include "app/ui/mystery/well/WellRows.h"

#include "engine/ui/ImageView.h"

#include <algorithm>

HG_REGISTER_WINDOW(MysteryWellLogUI);

// Filters by kind first and then drops repeats, so a player who both helped and stole appears once
// in each list. Steals by A, B, A give A, B: the first entry wins and the log's order is kept.
std::vector<pkt::OneLogPlayer> MysteryWellLogUI::listOf(const std::vector<pkt::OneLogPlayer>& logs,
                                                        bool helps) {
    std::vector<pkt::OneLogPlayer> list;
    for (const pkt::OneLogPlayer& entry : logs) {
        // `logtype` 0 is a help; every other value counts as a steal.
        if ((entry.logtype == 0) != helps) {
            continue;
        }
        const bool known = std::any_of(list.begin(), list.end(), [&entry](const pkt::OneLogPlayer& one) {
            return one.playerid == entry.playerid;
        });
        if (!known) {
            list.push_back(entry);
        }
    }
    return list;
}

void MysteryWellLogUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void MysteryWellLogUI::build() {
    // Both lists have to exist before a page is shown, as the rows are made from them.
    helps_ = listOf(args_.logs, true);
    steals_ = listOf(args_.logs, false);
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView"),
        .model = binder.ref<engine::Node>("//Panel_model"),
    };
    // Only a pattern for `WellRows::addRow`, so it isn't shown itself.
    widgets_->model->setVisible(false);
    std::vector<CheckPageBtn> buttons;
    for (int i = 1; i <= 2; ++i) {
        const std::string tab = "//CheckBox_" + std::to_string(i);
        buttons.push_back({binder.need<engine::ui::Widget>(tab),
                           binder.need<engine::Node>(tab + "/Label_check"),
                           binder.need<engine::Node>(tab + "/Label_uncheck")});
    }
    tabs_ = CheckPageUI::create(this, std::move(buttons));
    // Stays last: filling the first page needs the lists and the bound widgets.
    tabs_->setShowPage(1);
}

void MysteryWellLogUI::onFuncEvent(int index) {
    // Choosing the open tab again does nothing. `tab_` starts at 0, which matches neither tab, so
    // the first choice of tab 1 gets through.
    if (index == tab_) {
        return;
    }
    tab_ = index;
    // Rows of the previous tab go first; otherwise the new ones would be added below them.
    widgets_->list->removeAllItems();
    const bool helps = index == 1;
    for (const pkt::OneLogPlayer& entry : helps ? helps_ : steals_) {
        const std::string text = helps ? "帮你的结晶进行了灌溉" : "在你不在的时候，偷取了你的结晶";
        WidgetBinder row =
            WellRows::addRow(*this, *widgets_->list, *widgets_->model, WellRows::line(entry.playername, text),
                             [this, id = entry.playerid, help = entry.logtype == 0] {
                                 if (help) {
                                     MysteryWellMsg::sendYhzjGoWater(id);
                                 } else {
                                     MysteryWellMsg::sendYhzjLogSteal(id);
                                 }
                                 close();
                             });
        UIExtends::setImage(row.need<engine::ui::ImageView>("//Button_jiaoguan/Image_13"),
                            helps ? "mystery/go_help.png" : "mystery/ruqing.png", false);
    }
    // Called once after the loop, so the layout is refreshed with all rows in place.
    widgets_->list->refreshView();
}
