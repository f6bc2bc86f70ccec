/*
 * Lists guilds page by page and lets the player search for one by name, apply to a guild or
 * withdraw the application. Requests go out through LegionMsg and answers come back as events: a
 * page adds rows above the more-guilds row, a search result fills a second list shown in place of
 * the first. Both lists build their rows with makeRow, which records each row in rows_ by node
 * address. Pressing a button stores the row's position in pressed_, and updateItem uses it to
 * redraw that row when the change is announced.
 */
#include "app/ui/legion/LegionSerch.h"

#include "app/global/EventManager.h"
#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionMsg.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(LegionSerch);

namespace {

constexpr int kSerchTopBarStyle = 1;
constexpr std::int64_t kNoDeclaration = 110308;

using legion::actor;

// Optional row parts are held as optional references; this turns an absent one into null for the
// DialogParts helpers.
template <class T>
T* orNull(const std::optional<WidgetRef<T>>& part) {
    return part ? part->get() : nullptr;
}

}  // namespace

void LegionSerch::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .input = GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>("//TextField_search")),
        .list = binder.ref<engine::ui::ListView>("//ListView_legion"),
        .result = binder.ref<engine::ui::ListView>("//ListView_result"),
        .backList = binder.onClickRef("//Button_backList", [this] { backToList(); }),
    };
    binder.onClick("//Button_search", [this] { search(); });
    binder.onClick("//Button_create", [this] { showUI(eUI::UI_LegionCreateUI); });
    binder.onClick("//Button_back", [this] { close(); });

    if (engine::Node::Ptr rows = GlobalFun::loadUI(kRowLayout)) {
        rowModel_ = rows;
    } else {
        engine::log::error("guild list: the row layout {} is missing", kRowLayout);
    }
    moreRow_ = GlobalFun::loadUI(kMoreLayout);
    if (!moreRow_) {
        engine::log::error("guild list: the more-guilds row {} is missing", kMoreLayout);
        // An empty layout stands in for the missing row, so the list still has an end marker that
        // showMoreLegion can insert in front of.
        moreRow_ = engine::ui::Layout::create();
    }
    widgets_->result->setVisible(false);
    widgets_->backList->setVisible(false);
    widgets_->list->pushBackCustomItem(moreRow_);
    showingResult_ = false;
    widgets_->list->addEventListener(engine::ui::ScrollView::EventCallback(
        [this](engine::ui::ScrollView*, engine::ui::ScrollEventType type) {
            // The window's own jump to the end is no scroll of the player's.
            if (type == engine::ui::ScrollEventType::ScrollToBottom && !jumping_) {
                scrolledToBottom();
            }
        }));

    registEvent(EventHandler([this](const evt::LEGION_LIST_PAGE& page) { showMoreLegion(page.guilds); }),
                this);
    registEvent(
        EventHandler([this](const evt::LEGION_SEARCH_RESULT& found) { showSearchResult(found.guild); }),
        this);
    registEvent(EVT::LEGION_LIST_ROW_CHANGED, EventHandler([this](const EventArgs&) { updateItem(); }), this);
    registEvent(EVT::LEGION_LIST_END, EventHandler([this](const EventArgs&) { removeMoreTips(); }), this);
    registEvent(EVT::CLOSE_SEARCH_CREATE_UI, EventHandler([this](const EventArgs&) { close(); }), this);

    // Only this first request clears the list's start; the later ones from scrolledToBottom leave
    // it as it stands.
    actor().clearListBegin();
    LegionMsg::getLegionList();
}

void LegionSerch::teardown() {
    rowModel_.reset();
    // The keys are raw node addresses, so the entries are dropped with the window and cannot be
    // matched against other nodes later.
    rows_.clear();
}

void LegionSerch::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kSerchTopBarStyle, true);
}

void LegionSerch::scrolledToBottom() {
    // Reaching the bottom can be reported several times while a page is on its way; the flag lets
    // one request through until showMoreLegion clears it.
    if (pageAsked_) {
        return;
    }
    pageAsked_ = true;
    LegionMsg::getLegionList();
}

engine::Node::Ptr LegionSerch::makeRow(const pkt::OneFaction& guild, std::size_t position) {
    // Without a row model the guild still takes up an empty row, so positions in the list stay in
    // step with the guilds received.
    engine::Node::Ptr row = rowModel_ ? rowModel_->clone() : engine::ui::Layout::create();
    row->setVisible(true);
    WidgetBinder parts = binderFor(*row, std::string(kRowLayout) + " row");
    const RowData& data =
        rows_
            .insert_or_assign(row.get(),
                              RowData{
                                  .position = position,
                                  .guildId = guild.facid,
                                  .apply = parts.maybeRef<engine::ui::Widget>("//Button_apply"),
                                  .unapply = parts.maybeRef<engine::ui::Widget>("//Button_unapply"),
                                  .full = parts.maybeRef<engine::Node>("//Image_full"),
                              })
            .first->second;
    setLegionItemInfo(*row, parts, data, guild);
    return row;
}

void LegionSerch::setLegionItemInfo(engine::Node& row, WidgetBinder& parts, const RowData& data,
                                    const pkt::OneFaction& guild) {
    DialogParts::setText(parts.maybe<engine::ui::Text>("//Label_name"), guild.facname);
    DialogParts::setText(parts.maybe<engine::ui::Text>("//Label_owner"), guild.facmastername);
    DialogParts::setText(parts.maybe<engine::ui::Text>("//Label_num"), std::to_string(guild.facnum));
    DialogParts::setText(parts.maybe<engine::ui::Text>("//Label_level"), std::to_string(guild.faclevel));
    if (auto* emblem = parts.maybe<engine::ui::ImageView>("//Image_icon")) {
        // The icon number holds both pictures: 307 gives emblem 3 here and border 7 below.
        emblem->loadTexture(LegionActor::getLegionIconPath(guild.facicon / 100));
    }
    if (auto* border = parts.maybe<engine::ui::ImageView>("//Image_border")) {
        border->loadTexture(LegionActor::getLegionIconBorderPath(guild.facicon % 100));
    }
    DialogParts::setText(parts.maybe<engine::ui::Text>("//Label_xuanyan"),
                         guild.facxuanyan.empty() ? GlobalFun::getConsStr(kNoDeclaration) : guild.facxuanyan);
    // The full mark is hidden first and shown again only in the branch below, so its visibility
    // can later tell updateItem whether the guild was full.
    DialogParts::setVisible(orNull(data.full), false);
    // The limit depends on the guild's level and study level. With a limit of 30, a guild of 30 is
    // full: both buttons are hidden and the return skips their click handlers.
    if (static_cast<std::int64_t>(guild.facnum) >= actor().getMaxMemCnt(guild.faclevel, guild.studylevel)) {
        DialogParts::setVisible(orNull(data.apply), false);
        DialogParts::setVisible(orNull(data.unapply), false);
        DialogParts::setVisible(orNull(data.full), true);
        return;
    }
    drawButtons(data);
    // The id is copied because the handlers run long after the guild reference passed to this
    // method may have ended.
    const std::uint32_t guildId = guild.facid;
    // The row's place is read when pressed: search rows and list rows keep their own.
    const auto press = [this, &row, guildId](bool apply) {
        if (const auto found = rows_.find(&row); found != rows_.end()) {
            // Remembered before the request is sent, because the event announcing the change
            // carries no row and updateItem has only this position to go by.
            pressed_ = found->second.position;
        }
        if (apply) {
            LegionMsg::applyLegion(guildId);
        } else {
            LegionMsg::unApplyLegion(guildId);
        }
    };
    DialogParts::onClick(orNull(data.apply), [press] { press(true); });
    DialogParts::onClick(orNull(data.unapply), [press] { press(false); });
}

void LegionSerch::drawButtons(const RowData& data) {
    // The state is asked from the actor by guild id each time, so calling this again is enough to
    // swap the buttons after a change.
    const bool applied = actor().checkIsApply(data.guildId);
    DialogParts::setVisible(orNull(data.apply), !applied);
    DialogParts::setVisible(orNull(data.unapply), applied);
}

void LegionSerch::showMoreLegion(const std::vector<pkt::OneFaction>& guilds) {
    for (const pkt::OneFaction& guild : guilds) {
        // Looked up anew for each guild because every insertion moves the marker down: with the
        // marker at 10, the guild goes to 10 and the marker to 11. Once the marker has been
        // removed the index is negative and guilds are appended. Earlier rows do not move, so
        // their stored positions stay valid.
        const long more = widgets_->list->getIndex(moreRow_.get());
        const std::size_t at = more < 0 ? widgets_->list->getItemCount() : static_cast<std::size_t>(more);
        widgets_->list->insertCustomItem(makeRow(guild, at), at);
    }
    widgets_->list->refreshView();
    // The flag surrounds the jump so that a bottom event raised by it is not taken for the
    // player's scrolling and does not ask for yet another page.
    jumping_ = true;
    widgets_->list->setInnerContainerPosition({widgets_->list->getInnerContainerPosition().x, 0});
    jumping_ = false;
    pageAsked_ = false;
}

void LegionSerch::showSearchResult(const pkt::OneFaction& guild) {
    widgets_->list->setVisible(false);
    widgets_->result->setVisible(true);
    widgets_->backList->setVisible(true);
    // The old result rows are forgotten while the list can still name them; after removeAllItems
    // their addresses could no longer be looked up here.
    for (const engine::Node::Ptr& old : widgets_->result->getItems()) {
        rows_.erase(old.get());
    }
    widgets_->result->removeAllItems();
    // Position 0 is the row's index in the result list, which holds just this one guild.
    widgets_->result->pushBackCustomItem(makeRow(guild, 0));
    widgets_->result->refreshView();
    showingResult_ = true;
}

void LegionSerch::updateItem() {
    // The more-guilds row is no guild row.
    const engine::Node* row = (showingResult_ ? widgets_->result : widgets_->list)->getItem(pressed_);
    // A null row, the more-guilds row or any other unrecorded node is not found, and the call ends
    // without drawing.
    const auto data = rows_.find(row);
    if (data == rows_.end()) {
        return;
    }
    // A full guild keeps both buttons hidden; drawButtons would make one of them visible again.
    if (!data->second.full || !(*data->second.full)->isVisible()) {
        drawButtons(data->second);
    }
}

void LegionSerch::removeMoreTips() {
    const long more = widgets_->list->getIndex(moreRow_.get());
    // The marker may already be gone, so a repeated end event does nothing.
    if (more >= 0) {
        widgets_->list->removeItem(static_cast<std::size_t>(more));
    }
}

void LegionSerch::search() {
    const std::string name = widgets_->input->getText();
    // An empty name is answered with a tip on the spot and no request is sent.
    if (name.empty()) {
        GlobalFun::showErroTips("请输入要搜索的公会名称");
        return;
    }
    LegionMsg::searchLegion(name);
}

// Only visibility changes, so the guild rows loaded so far are still there. Clearing
// showingResult_ makes updateItem resolve pressed_ in the main list again; the old result row
// stays until the next search replaces it.
void LegionSerch::backToList() {
    widgets_->list->setVisible(true);
    widgets_->result->setVisible(false);
    widgets_->backList->setVisible(false);
    showingResult_ = false;
}
