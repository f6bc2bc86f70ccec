/*
 * Filters the fetched server list into the current tab, cuts it into pages and connects to the
 * server the player picks. `openChooseServer` is the central step: it rebuilds `tabList_`, the
 * page titles, the rows, the recent buttons and the tab look, and it runs on build, on a tab
 * switch and on each `CONNECT`. `rows_` holds 1-based positions in `tabList_`, which the table's
 * cells look up when they are filled, so the two must change together. A pressed button carries
 * its server id as its tag to `CallBackSelectServer`, which connects and announces the choice.
 */
#include "app/ui/LoginModule/LoginChoseServer.h"

#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/scene/GameScene.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LoginModule/LoginServerEvents.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

HG_REGISTER_WINDOW(LoginChoseServer);

// The exact complement of `__isVBServerData`, so an id belongs to one tab and never to both: 1000
// and 3000 fall here, 1001 and 2999 there. Zero and negative ids land here too.
bool LoginChoseServer::__isKVRServerData(std::int64_t serverid) {
    return serverid <= 1000 || serverid >= 3000;
}

bool LoginChoseServer::__isVBServerData(std::int64_t serverid) {
    return serverid >= 1001 && serverid <= 2999;
}

void LoginChoseServer::build() {
    registMember<&LoginChoseServer::onConnect>(EVT::CONNECT);
    WidgetBinder binder = bindLayout(kLayout);
    std::vector<TabButton> tabs;
    const char* tabNames[] = {"//Button_KVR", "//Button_VB"};
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value and shifted, as tabs are numbered from 1 while `tabs` is
        // indexed from 0.
        auto& button = binder.onClickRef<engine::ui::Button>(tabNames[i], [this, i] { switchTab(i + 1); });
        WidgetBinder tab = binderFor(button, binder.layout() + " tab");
        tabs.push_back(TabButton{
            .button = button,
            .check = tab.ref<engine::Node>("Label_check"),
            .uncheck = tab.ref<engine::Node>("Label_uncheck"),
            .disable = tab.ref<engine::Node>("Label_disable"),
        });
    }
    std::vector<RecentButton> recents;
    for (std::size_t i = 0; i < 4; ++i) {
        auto& button = binder.ref<engine::ui::Button>(fmt::format("//Panel_recent/Button_{}", i + 1));
        WidgetBinder recent = binderFor(button, binder.layout() + " recent server");
        recents.push_back(RecentButton{
            ServerButton{
                .button = button,
                .name = recent.ref<engine::ui::Text>("Label_name"),
                .icon = recent.ref<engine::ui::ImageView>("Image_icon"),
            },
            recent.ref<engine::ui::Text>("Label_name_0"),
        });
    }
    widgets_ = Widgets{
        .tabs = std::move(tabs),
        .titles = binder.ref<engine::ui::ListView>("//ListView_title"),
        .recent = std::move(recents),
    };
    binder.onClick("//Panel_3", [this] { close(); });
    if (Config::get().ISPL_PACKAGE) {
        // The second tab is hidden rather than left out, because `drawTabs` indexes both entries.
        widgets_->tabs[1].button->setVisible(SdkMgr::getChannelId() == "appstore-j");
    }
    engine::Node* titleModel = binder.need<engine::Node>("//Panel_model");
    // The layout's sample title is kept as a detached clone and removed from view;
    // `openChooseServer` clones it again for each page. The row sample below is treated the same
    // way.
    titleModel_ = titleModel->clone();
    titleModel->removeFromParent();
    binder.need<engine::ui::Text>("//ver")->setString("ver" + LoginState::get().clientVersion);

    auto* panel = binder.need<engine::Node>("//Panel_datalist");
    engine::Node* rowModel = binder.need<engine::Node>("//Panel_datalist//Panel_35");
    rowModel_ = rowModel->clone();
    rowModel->removeFromParent();
    // A cell keeps its row's widgets and is refilled, not rebuilt.
    cells_ = CellTable<Row>::of(*this, std::string(kLayout) + " row", *rowModel_,
                                {.count = [this] { return rows_.size(); },
                                 .bind = [](WidgetBinder& parts) { return bindRow(parts); },
                                 .fill =
                                     [this](Row& halves, std::size_t index) {
                                         // Positions are 1-based, hence the subtraction, and 0 on
                                         // the right means no server. The row (5, 0) shows
                                         // `tabList_[4]` on the left and hides the right button.
                                         const auto [left, right] = rows_[index];
                                         fillCell(halves.left, &tabList_[left - 1]);
                                         fillCell(halves.right, right == 0 ? nullptr : &tabList_[right - 1]);
                                     }});
    table_ = GlobalFun::addTableView(panel);
    table_->setDelegate(cells_);
    // Comes last, because it needs the widgets, the title model and the table with its delegate in
    // place.
    openChooseServer();
}

LoginChoseServer::Row LoginChoseServer::bindRow(WidgetBinder& binder) {
    const auto half = [&binder](const std::string& name) {
        return ServerButton{
            .button = binder.ref<engine::ui::Button>(name),
            .name = binder.ref<engine::ui::Text>(name + "/Label_name"),
            .icon = binder.ref<engine::ui::ImageView>(name + "/Image_icon"),
        };
    };
    return Row{.left = half("Button_bg"), .right = half("Button_bg2")};
}

// Cuts the two ways back into a closed window: the flag stops a late connect callback from closing
// it again, and the table loses the delegate whose lambdas use this window's rows.
void LoginChoseServer::teardown() {
    *alive_ = false;
    if (table_) {
        table_->setDelegate(static_cast<engine::ui::TableViewDelegate*>(nullptr));
    }
}

void LoginChoseServer::onConnect(const EventArgs&) {
    openChooseServer();
}

// Has no effect once the login window is gone. Otherwise the new tab opens on its highest page.
void LoginChoseServer::switchTab(int tab) {
    if (!LoginWindows::find(eUI::UI_LOGIN)) {
        return;
    }
    tab_ = tab;
    openChooseServer();
}

// Returns without touching the window when no list has been fetched yet; a later `CONNECT` calls
// it again.
void LoginChoseServer::openChooseServer() {
    const LoginState& state = LoginState::get();
    if (!state.serverListPacket.serverlist) {
        return;
    }
    tabList_.clear();
    const bool white = state.isShowWhiteName();
    for (const ServerEntry& entry : *state.serverListPacket.serverlist) {
        // White-name accounts see hidden servers as well; others see those marked visible.
        const bool listed = white || entry.visible == 1;
        const bool inTab = tab_ == 1 ? __isKVRServerData(entry.serverid) : __isVBServerData(entry.serverid);
        if (listed && inTab) {
            tabList_.push_back(entry);
        }
    }
    const std::size_t n = tabList_.size();
    // Rounds up: 250 servers give (250 + 99) / 100 = 3 pages, and an empty tab gives 0.
    pageCount_ = (n + kPageSize - 1) / kPageSize;
    pageTitles_.clear();
    widgets_->titles->removeAllItems();
    // Runs downwards so the highest page is listed first; the index is unsigned, and stopping at 1
    // keeps it from wrapping. For 250 servers the titles are "201-250", "101-200" and "1-100".
    for (std::size_t page = pageCount_; page >= 1; --page) {
        const std::string title =
            fmt::format("{}-{}", kPageSize * (page - 1) + 1, std::min(kPageSize * page, n));
        pageTitles_.push_back(title);
        auto item = titleModel_->clone();
        binderFor(*item, std::string(kLayout) + " page title")
            .need<engine::ui::Text>("//Label_name")
            ->setString(title);
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(item.get())) {
            widget->setTouchEnabled(true);
            widget->addClickEventListener([this, page](engine::ui::Widget*) { onClickBtn(page); });
        }
        widgets_->titles->pushBackCustomItem(item);
    }
    // Opens the page listed first. With no servers this passes 0, which empties the table.
    onClickBtn(pageCount_);
    fillRecent();
    drawTabs();
}

// Titles count from the end of the list, so the highest page shows its beginning. With 250
// servers, page 3 ("201-250") covers positions 1 to 50, page 2 covers 51 to 150 and page 1 covers
// 151 to 250.
void LoginChoseServer::onClickBtn(std::size_t page) {
    rows_.clear();
    const std::size_t n = tabList_.size();
    if (page >= 1 && page <= pageCount_) {
        // The sizes are unsigned, so the comparison avoids a subtraction below zero on the page
        // that isn't full. The page check above does the same for `last`.
        const std::size_t first = n > kPageSize * page ? n - kPageSize * page + 1 : 1;
        const std::size_t last = n - kPageSize * (page - 1);
        for (std::size_t position = first; position <= last; position += 2) {
            // Pairs neighbours two to a row; a page of five gives (1, 2), (3, 4) and (5, 0).
            rows_.emplace_back(position, position + 1 <= last ? position + 1 : 0);
        }
    }
    table_->reloadData();
}

void LoginChoseServer::fillCell(const ServerButton& cell, const ServerEntry* entry) {
    // Set both ways, because a reused cell may have been hidden by its previous row.
    cell.button->setVisible(entry != nullptr);
    if (entry == nullptr) {
        return;
    }
    cell.name->setString(entry->name);
    // Any status other than new gets the hot icon.
    cell.icon->loadTexture(entry->status == GameStatus_New ? "login/new.png" : "login/hot.png");
    cell.button->setTag(static_cast<int>(entry->serverid));
    cell.button->setTouchEnabled(true);
    GlobalFun::minMoveClick(cell.button,
                            [this](engine::ui::Widget* pressed) { CallBackSelectServer(pressed->getTag()); });
}

void LoginChoseServer::fillRecent() {
    for (const RecentButton& recent : widgets_->recent) {
        // All buttons start hidden, so fewer matches than last time leave no stale server behind.
        recent.button->setVisible(false);
    }
    recent_.clear();
    const LoginState& state = LoginState::get();
    if (!state.loginedList) {
        return;
    }
    const bool white = state.isShowWhiteName();
    for (const auto& role : *state.loginedList) {
        if (recent_.size() == widgets_->recent.size()) {
            break;
        }
        const ServerEntry* entry = state.userFindServerAreaExist(role.Gsid);
        // Roles on servers that are missing from the list or hidden from this account are skipped
        // without using up a button.
        if (entry == nullptr || !(white || entry->visible == 1)) {
            continue;
        }
        // The size of `recent_` is the next free button, so the shown ones stay without gaps: if
        // the first role is skipped, the second takes button 1.
        const RecentButton& recent = widgets_->recent[recent_.size()];
        recent_.push_back(*entry);
        recent.button->setVisible(true);
        recent.name->setString(entry->name);
        recent.role->setString(fmt::format("{}({}级)", role.PlayerName, role.level));
        recent.icon->setVisible(false);
        recent.button->setTag(static_cast<int>(entry->serverid));
        GlobalFun::minMoveClick(
            recent.button, [this](engine::ui::Widget* pressed) { CallBackSelectServer(pressed->getTag()); });
    }
}

void LoginChoseServer::drawTabs() {
    for (int i = 0; i < 2; ++i) {
        const TabButton& tab = widgets_->tabs[static_cast<std::size_t>(i)];
        const bool current = tab_ == i + 1;
        // The current tab can't be pressed again, which avoids a needless rebuild.
        tab.button->setTouchEnabled(!current);
        tab.button->setBright(!current);
        tab.check->setVisible(current);
        tab.uncheck->setVisible(!current);
        tab.disable->setVisible(false);
    }
}

void LoginChoseServer::CallBackSelectServer(std::int64_t serverid) {
    LoginState& state = LoginState::get();
    const ServerEntry* found = state.userFindServerAreaExist(serverid);
    if (found == nullptr) {
        return;
    }
    // Copied because the connect callback needs the entry later, when the list behind the pointer
    // may have been replaced.
    const ServerEntry entry = *found;
    bool hasRole = false;
    if (state.loginedList) {
        for (const auto& role : *state.loginedList) {
            hasRole = hasRole || role.Gsid == entry.serverid;
        }
    }
    // Closed registration stops an account known not to be white that has no role on this server.
    // Existing players still get in, and so does an account whose white status is not set.
    if (state.isWhiteAccoutnt && *state.isWhiteAccoutnt == 0 && entry.regStatus == 1 && !hasRole) {
        openWindow(eUI::UI_CommonNewMessage,
                   CommonNewMessageBox::Args{
                       .text = "该服务器竞争过于激烈，已关闭注册，请前往最新服务器获得最优游戏体验！"});
        return;
    }
    LoginWindows::showWaitingLayer();
    // The address and the selected area are set before the connection is started.
    LoginState::useLoginAddress(entry);
    state.selectArea(entry);
    std::weak_ptr<bool> alive = alive_;
    ConnectLoginServer(
        [this, alive, entry] {
            // The choice is announced even if this window has closed meanwhile; `this` is used
            // only once the flag proves the window is still open.
            EventManager::sendEvent(evt::LOGIN_SELECT_SERVER{entry});
            if (auto window = alive.lock(); window && *window) {
                close();
            }
            LoginWindows::closeWaitingLayer();
        },
        true);
}
