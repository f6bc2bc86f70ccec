#pragma once

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/LoginModule/LoginState.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The server chooser (`UI_Login_ChoseServer`): the fetched servers split by id into two publisher tabs and
// pages of 100, and up to four servers the account played on last. Choosing one connects to its login
// address and hands the entry back to the login window (EVT.LOGIN_SELECT_SERVER).
class LoginChoseServer : public GameUI {
  public:
    static constexpr const char* kLayout = "login_ServerListLayer.csb";
    static constexpr std::size_t kPageSize = 100;

    // Tab 1 (`Button_KVR`): ids up to 1000 and from 3000; tab 2 (`Button_VB`): 1001 to 2999.
    static bool __isKVRServerData(std::int64_t serverid);
    static bool __isVBServerData(std::int64_t serverid);

    void openChooseServer();
    // Shows page k (1-based) of the tab's list; 0 or past the last page shows an empty table.
    void onClickBtn(std::size_t page);
    void CallBackSelectServer(std::int64_t serverid);

    // What the window shows, for the tests.
    int currentTab() const { return tab_; }
    std::size_t pageCount() const { return pageCount_; }
    const std::vector<ServerEntry>& tabList() const { return tabList_; }
    // Page tab titles in the order they were added (highest page first).
    const std::vector<std::string>& pageTitles() const { return pageTitles_; }
    // The rows of the page shown: pairs of list positions (1-based), the second 0 when absent.
    const std::vector<std::pair<std::size_t, std::size_t>>& rows() const { return rows_; }
    // The entries of the recent panel, in button order.
    const std::vector<ServerEntry>& recent() const { return recent_; }

  private:
    // A server button: a half of a table row, or one of the recent ones.
    struct ServerButton {
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> icon;
    };
    // A recent one names the player's role there too.
    struct RecentButton : ServerButton {
        WidgetRef<engine::ui::Text> role;
    };
    struct TabButton {
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::Node> check;
        WidgetRef<engine::Node> uncheck;
        WidgetRef<engine::Node> disable;
    };
    // Kept in each cell's user data.
    struct Row {
        ServerButton left;
        ServerButton right;
    };
    struct Widgets {
        // Tab 1 and tab 2.
        std::vector<TabButton> tabs;
        WidgetRef<engine::ui::ListView> titles;
        // The four most recent servers.
        std::vector<RecentButton> recent;
    };

    void build() override;
    void teardown() override;
    void onConnect(const EventArgs& args);
    void switchTab(int tab);
    void fillRecent();
    void drawTabs();
    void fillCell(const ServerButton& cell, const ServerEntry* entry);
    static Row bindRow(WidgetBinder& binder);

    std::optional<Widgets> widgets_;
    engine::Node::Ptr titleModel_;
    engine::Node::Ptr rowModel_;
    engine::ui::TableView::Ptr table_;
    std::shared_ptr<CellTable<Row>> cells_;

    int tab_ = 1;
    std::size_t pageCount_ = 0;
    std::vector<ServerEntry> tabList_;
    std::vector<std::string> pageTitles_;
    std::vector<std::pair<std::size_t, std::size_t>> rows_;
    std::vector<ServerEntry> recent_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
