/*
 * Shows a ranking list and the player's own standing, all from one reply. The reply reaches the
 * window as an event: the static opener creates the window and then sends the list, which the
 * handler registered during init receives. That handler stores a copy, updates the own line and
 * reloads the recycled rows, which read the copy by index. A rank is not read from an entry; it is
 * the entry's position in the list plus one, so the list's order must be kept.
 */
#include "app/ui/shenjinzhidi/SJZDSortUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjinzhidi/ShenjinzhidiWindowIds.h"
#include "engine/base/WholeNumber.h"

#include <cmath>

HG_REGISTER_WINDOW(sjzdsortUI);

namespace {

std::string sortValueText(double value) {
    return gamedata::getConsStr(sjzdsortUI::kTextValue, {engine::roundWhole(value)});
}

}  // namespace

// The window is opened before the event is sent, because the list travels only in that event and
// the handler exists only once init has run.
void sjzdsortUI::open(const pkt::SC_GetSortData& reply) {
    openWindow(eUI::UI_SJZDSort);
    EventManager::sendEvent(evt::SJZD_SortData{reply});
}

// Callers use the empty result as the switch between the two displays: a path means the crown
// picture is shown, an empty string means the rank is written as a number.
std::string sjzdsortUI::crownOf(std::int64_t rank) {
    if (rank < 1 || rank > 3) {
        return {};
    }
    return std::string(config::dirRes::txt) + "phb_" + std::to_string(rank) + "st.png";
}

void sjzdsortUI::init(const UIArgs& args) {
    GameUI::init(args);
    registMember<&sjzdsortUI::onSortData>();
}

void sjzdsortUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .row = binder.ref<engine::Node>("//Panel_row"),
    };
    own_ = Own{.name = binder.ref<engine::ui::Text>("//Label_ownName"),
               .value = binder.ref<engine::ui::Text>("//Label_ownValue"),
               .rank = binder.ref<engine::ui::Text>("//Label_ownRank"),
               .crown = binder.ref<engine::ui::ImageView>("//Image_ownCrown"),
               .notRanked = binder.ref<engine::Node>("//Image_notRanked")};
    // Until a list arrives the own line shows nothing but the not-ranked mark; onSortData then
    // reveals the name and value, and fillOwnRank picks the crown, the number or the mark.
    for (engine::Node* hidden :
         {static_cast<engine::Node*>(own_->name), static_cast<engine::Node*>(own_->value),
          static_cast<engine::Node*>(own_->rank), static_cast<engine::Node*>(own_->crown)}) {
        hidden->setVisible(false);
    }
    own_->notRanked->setVisible(true);
    const auto dismiss = [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); };
    binder.onClick("//Button_close", dismiss);
    binder.onClick("//Button_ok", dismiss);
    binder.onClick("//Panel_bg", dismiss);
    widgets_->row->setVisible(false);
    // The count and draw callbacks look at sortlist_ when they are called, so replacing the list
    // takes effect through reload(). bind gathers the widgets of one cell, and draw then fills
    // them for whichever index the cell is showing.
    rows_.create(*this, binder.ref<engine::Node>("//Panel_list"), widgets_->row->sharedPtr(),
                 {.count = [this] { return sortlist_.size(); },
                  .bind =
                      [](WidgetBinder& parts) {
                          return std::make_shared<Cell>(
                              Cell{.name = parts.ref<engine::ui::Text>("//Label_name"),
                                   .value = parts.ref<engine::ui::Text>("//Label_value"),
                                   .rank = parts.ref<engine::ui::Text>("//Label_rank"),
                                   .crown = parts.ref<engine::ui::ImageView>("//Image_crown")});
                      },
                  .draw = [this](Cell& cell, std::size_t index) { fillCell(cell, index); }});
}

void sjzdsortUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void sjzdsortUI::onSortData(const evt::SJZD_SortData& message) {
    sortlist_ = message.reply.sortlist;
    own_->name->setVisible(true);
    own_->name->setString(PlayerData::get().name);
    own_->value->setVisible(true);
    fillOwnRank();
    rows_.reload();
    // The old tower's own record, whatever the list says.
    const auto& record = PlayerData::get().sjzd;
    // This must stay after fillOwnRank, which writes the list's value into the same label for a
    // ranked player. A missing record and a missing star total both show as 0.
    own_->value->setString(sortValueText(static_cast<double>(record ? record->todaystar.value_or(0) : 0)));
}

// Searches by player id and stops at the first match. Index 0 gives rank 1 and a crown; index 3
// gives rank 4, for which crownOf is empty, so the number is shown.
void sjzdsortUI::fillOwnRank() {
    const std::string& guid = PlayerData::get().guid;
    for (std::size_t i = 0; i < sortlist_.size(); ++i) {
        if (sortlist_[i].playerid != guid) {
            continue;
        }
        const auto rank = static_cast<std::int64_t>(i) + 1;
        own_->notRanked->setVisible(false);
        own_->value->setString(sortValueText(sortlist_[i].value));
        const std::string crown = crownOf(rank);
        own_->crown->setVisible(!crown.empty());
        own_->rank->setVisible(crown.empty());
        if (crown.empty()) {
            own_->rank->setString(std::to_string(rank));
        } else {
            own_->crown->loadTexture(crown);
        }
        return;
    }
    // Reached when no entry carries the player's id, an empty list included. Crown and number are
    // hidden again in case an earlier list had ranked the player.
    own_->notRanked->setVisible(true);
    own_->crown->setVisible(false);
    own_->rank->setVisible(false);
}

void sjzdsortUI::fillCell(Cell& cell, std::size_t index) const {
    if (index >= sortlist_.size()) {
        return;
    }
    const pkt::SortData& entry = sortlist_[index];
    const auto rank = static_cast<std::int64_t>(index) + 1;
    cell.name->setString(entry.name);
    cell.value->setString(sortValueText(entry.value));
    const std::string crown = crownOf(rank);
    // Cells are reused for other indices, so both visibilities are set on each draw; otherwise a
    // cell that last showed rank 2 would keep its crown when drawn for rank 5.
    cell.crown->setVisible(!crown.empty());
    cell.rank->setVisible(crown.empty());
    if (crown.empty()) {
        cell.rank->setString(std::to_string(rank));
    } else {
        cell.crown->loadTexture(crown);
    }
}
