#include "app/ui/LoginModule/LoginChoseServer.h"

#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/scene/GameScene.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/LoginModule/LoginWindows.h"
#include "app/ui/UIFactory.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

HG_REGISTER_WINDOW(LoginChoseServer);

namespace {

void setText(engine::Node* parent, std::string_view name, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(parent, name))) {
        label->setString(text);
    }
}

void drawIcon(engine::Node* parent, int status) {
    if (auto* icon = dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(parent, "Image_icon"))) {
        icon->loadTexture(status == GameStatus_New ? "login/new.png" : "login/hot.png");
    }
}

}  // namespace

bool LoginChoseServer::__isKVRServerData(std::int64_t serverid) {
    return serverid <= 1000 || serverid >= 3000;
}

bool LoginChoseServer::__isVBServerData(std::int64_t serverid) {
    return serverid >= 1001 && serverid <= 2999;
}

void LoginChoseServer::build() {
    registMember<&LoginChoseServer::onConnect>(EVT::CONNECT);
    const engine::Node::Ptr root = GlobalFun::loadUI("login_ServerListLayer.csb");
    if (!root) {
        return;
    }
    addCCNode(root);
    root_ = root.get();
    GlobalFun::BindClickEvent(root_, "//Panel_3", [this] { close(); });
    const char* tabNames[] = {"Button_KVR", "Button_VB"};
    for (int i = 0; i < 2; ++i) {
        tabButtons_[i] = GlobalFun::findUIObject<engine::ui::Button>(root_, std::string("//") + tabNames[i]);
        GlobalFun::BindClickEventWithCtrl(tabButtons_[i], [this, i] { switchTab(i + 1); });
    }
    if (Config::get().ISPL_PACKAGE && tabButtons_[1] != nullptr) {
        tabButtons_[1]->setVisible(SdkMgr::getChannelId() == "appstore-j");
    }
    titles_ = GlobalFun::findUIObject<engine::ui::ListView>(root_, "//ListView_title");
    if (auto* model = GlobalFun::findUIObject<engine::Node>(root_, "//Panel_model")) {
        titleModel_ = model->clone();
        model->removeFromParent();
    }
    if (auto* panel = GlobalFun::findUIObject<engine::Node>(root_, "//Panel_datalist")) {
        if (auto* row = engine::ui::findByName(panel, "//Panel_35")) {
            rowModel_ = row->clone();
            row->removeFromParent();
        }
        delegate_ = std::make_shared<engine::ui::TableViewCallbacks>();
        delegate_->numberOfCells = [this](engine::ui::TableView*) { return rows_.size(); };
        delegate_->cellSize = [this](engine::ui::TableView*, std::size_t) {
            return rowModel_ ? rowModel_->getContentSize() : engine::Size{560, 80};
        };
        delegate_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {
            // A cell keeps its row template under a fixed tag and is refilled, not rebuilt.
            engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
            if (!cell) {
                cell = engine::ui::TableViewCell::create();
                if (rowModel_) {
                    auto row = rowModel_->clone();
                    row->setTag(kRowTag);
                    row->setPosition(0, 0);
                    cell->addChild(row);
                }
            }
            engine::Node* row = cell->getChildByTag(kRowTag);
            if (row != nullptr && index < rows_.size()) {
                const auto [left, right] = rows_[index];
                fillCell(engine::ui::findByName(row, "Button_bg"), &tabList_[left - 1]);
                fillCell(engine::ui::findByName(row, "Button_bg2"),
                         right == 0 ? nullptr : &tabList_[right - 1]);
            }
            return cell;
        };
        table_ = GlobalFun::addTableView(panel);
        if (table_) {
            table_->setDelegate(delegate_);
        }
    }
    for (std::size_t i = 0; i < recentButtons_.size(); ++i) {
        recentButtons_[i] =
            engine::ui::seek<engine::ui::Button>(root_, fmt::format("//Panel_recent/Button_{}", i + 1));
    }
    if (auto* ver = GlobalFun::findUIObject<engine::ui::Text>(root_, "//ver")) {
        ver->setString("ver" + LoginState::get().clientVersion);
    }
    openChooseServer();
}

void LoginChoseServer::teardown() {
    *alive_ = false;
    if (table_) {
        table_->setDelegate(static_cast<engine::ui::TableViewDelegate*>(nullptr));
    }
}

void LoginChoseServer::onConnect(const EventArgs&) {
    openChooseServer();
}

void LoginChoseServer::switchTab(int tab) {
    if (!LoginWindows::find(eUI::UI_LOGIN)) {
        return;
    }
    tab_ = tab;
    openChooseServer();
}

void LoginChoseServer::openChooseServer() {
    const LoginState& state = LoginState::get();
    if (!state.serverListPacket.serverlist) {
        return;
    }
    tabList_.clear();
    const bool white = state.isShowWhiteName();
    for (const ServerEntry& entry : *state.serverListPacket.serverlist) {
        const bool listed = white || entry.visible == 1;
        const bool inTab = tab_ == 1 ? __isKVRServerData(entry.serverid) : __isVBServerData(entry.serverid);
        if (listed && inTab) {
            tabList_.push_back(entry);
        }
    }
    const std::size_t n = tabList_.size();
    pageCount_ = (n + kPageSize - 1) / kPageSize;
    pageTitles_.clear();
    if (titles_ != nullptr) {
        titles_->removeAllItems();
    }
    for (std::size_t page = pageCount_; page >= 1; --page) {
        const std::string title =
            fmt::format("{}-{}", kPageSize * (page - 1) + 1, std::min(kPageSize * page, n));
        pageTitles_.push_back(title);
        if (titles_ != nullptr && titleModel_) {
            auto item = titleModel_->clone();
            setText(item.get(), "//Label_name", title);
            if (auto* widget = dynamic_cast<engine::ui::Widget*>(item.get())) {
                widget->setTouchEnabled(true);
                widget->addClickEventListener([this, page](engine::ui::Widget*) { onClickBtn(page); });
            }
            titles_->pushBackCustomItem(item);
        }
    }
    onClickBtn(pageCount_);
    fillRecent();
    drawTabs();
}

void LoginChoseServer::onClickBtn(std::size_t page) {
    rows_.clear();
    const std::size_t n = tabList_.size();
    if (page >= 1 && page <= pageCount_) {
        const std::size_t first = n > kPageSize * page ? n - kPageSize * page + 1 : 1;
        const std::size_t last = n - kPageSize * (page - 1);
        for (std::size_t position = first; position <= last; position += 2) {
            rows_.emplace_back(position, position + 1 <= last ? position + 1 : 0);
        }
    }
    if (table_) {
        table_->reloadData();
    }
}

void LoginChoseServer::fillCell(engine::Node* cell, const ServerEntry* entry) {
    if (cell == nullptr) {
        return;
    }
    cell->setVisible(entry != nullptr);
    if (entry == nullptr) {
        return;
    }
    setText(cell, "Label_name", entry->name);
    drawIcon(cell, entry->status);
    cell->setTag(static_cast<int>(entry->serverid));
    if (auto* button = dynamic_cast<engine::ui::Widget*>(cell)) {
        button->setTouchEnabled(true);
        GlobalFun::minMoveClick(
            button, [this](engine::ui::Widget* pressed) { CallBackSelectServer(pressed->getTag()); });
    }
}

void LoginChoseServer::fillRecent() {
    for (engine::ui::Button* button : recentButtons_) {
        if (button != nullptr) {
            button->setVisible(false);
        }
    }
    recent_.clear();
    const LoginState& state = LoginState::get();
    if (!state.loginedList) {
        return;
    }
    const bool white = state.isShowWhiteName();
    for (const auto& role : *state.loginedList) {
        if (recent_.size() == recentButtons_.size()) {
            break;
        }
        const ServerEntry* entry = state.userFindServerAreaExist(role.Gsid);
        if (entry == nullptr || !(white || entry->visible == 1)) {
            continue;
        }
        engine::ui::Button* button = recentButtons_[recent_.size()];
        recent_.push_back(*entry);
        if (button == nullptr) {
            continue;
        }
        button->setVisible(true);
        setText(button, "Label_name", entry->name);
        setText(button, "Label_name_0", fmt::format("{}({}级)", role.PlayerName, role.level));
        if (auto* icon = engine::ui::findByName(button, "Image_icon")) {
            icon->setVisible(false);
        }
        button->setTag(static_cast<int>(entry->serverid));
        GlobalFun::minMoveClick(
            button, [this](engine::ui::Widget* pressed) { CallBackSelectServer(pressed->getTag()); });
    }
}

void LoginChoseServer::drawTabs() {
    for (int i = 0; i < 2; ++i) {
        engine::ui::Button* button = tabButtons_[i];
        if (button == nullptr) {
            continue;
        }
        const bool current = tab_ == i + 1;
        button->setTouchEnabled(!current);
        button->setBright(!current);
        for (auto [name, shown] :
             {std::pair{"Label_check", current}, {"Label_uncheck", !current}, {"Label_disable", false}}) {
            if (auto* label = engine::ui::findByName(button, name)) {
                label->setVisible(shown);
            }
        }
    }
}

void LoginChoseServer::CallBackSelectServer(std::int64_t serverid) {
    LoginState& state = LoginState::get();
    const ServerEntry* found = state.userFindServerAreaExist(serverid);
    if (found == nullptr) {
        return;
    }
    const ServerEntry entry = *found;
    bool hasRole = false;
    if (state.loginedList) {
        for (const auto& role : *state.loginedList) {
            hasRole = hasRole || role.Gsid == entry.serverid;
        }
    }
    if (state.isWhiteAccoutnt && *state.isWhiteAccoutnt == 0 && entry.regStatus == 1 && !hasRole) {
        LoginWindows::open(
            eUI::UI_CommonNewMessage,
            UIArgs::of(std::string("该服务器竞争过于激烈，已关闭注册，请前往最新服务器获得最优游戏体验！"),
                       1));
        return;
    }
    LoginWindows::showWaitingLayer();
    LoginState::useLoginAddress(entry);
    state.selectArea(entry);
    std::weak_ptr<bool> alive = alive_;
    ConnectLoginServer(
        [this, alive, entry] {
            EventManager::sendEvent(EVT::LOGIN_SELECT_SERVER, entry);
            if (auto window = alive.lock(); window && *window) {
                close();
            }
            LoginWindows::closeWaitingLayer();
        },
        true);
}
