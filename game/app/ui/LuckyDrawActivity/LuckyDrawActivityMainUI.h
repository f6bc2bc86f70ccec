#pragma once

#include "app/public/LuckyDrawPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityDataPool.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawEvents.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawPrizes.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/festivalActivity/FestivalActivity.h"
#include "app/ui/sevenDay/SevenDay.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Controls.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The lucky draw's main window `LuckyDrawActivityMainUI` (`UI_LuckyDrawActivityMain`): the current event
// of the pool as up to four tabs. A draw page shows the draw item held, one and five draws, the prize list
// and the prizes of the last draw; a row page lists task rows and exchange rows, claimed with flag 3.
// Opened with nothing, or by the result window with the draw reply it showed.
class LuckyDrawActivityMainUI : public GameUI, public PurchaseHost {
  public:
    static constexpr const char* kLayout = "luckydraw_MainLayer.csb";
    static constexpr int kTopBarStyle = 4;
    static constexpr std::int64_t kHelpRow = 24;
    static constexpr int kCells = 5;
    // The prize of a single draw shows in the middle cell.
    static constexpr int kSingleCell = 3;

    struct Args {
        std::optional<pkt::SC_LuckyDrawRet> reply{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override;
    void purchase(std::int64_t count, const PurchaseExtras& extras) override;

    void setBaseInfo();
    void checkBoxEvent(int tab);
    void sendLuckyDrawEvent(std::uint8_t count);
    void onRecvMsg(const pkt::SC_LuckyDrawRet& reply, bool reopened);
    // The row at `index` of the current page as its button would press it.
    void pressRow(std::size_t index) { rows_.pressRow(index); }
    void pressGo(std::size_t index) { rows_.pressGo(index); }
    int shownTabs() const { return tabs_.used(); }
    bool tabShown(int tab) const { return tabs_.shown(tab); }
    bool tabSelected(int tab) const { return tabs_.selected(tab); }
    bool tabMarked(int tab) const { return tabs_.marked(tab); }
    bool drawPageShown() const;
    bool drawButtonsEnabled() const;
    bool helpShown() const;
    std::string itemCountText() const;
    // Cells 1-5 shown with a prize.
    std::vector<int> shownPrizeCells() const;
    bool drawAnimationShown() const;
    std::size_t listCells() const { return rows_.cells(); }
    const festival::Claimer& claimer() const { return claimer_; }
    std::optional<festival::ShownTask> shownTask(std::size_t index) const { return rows_.shownTask(index); }
    std::optional<festival::ShownExchange> shownExchange(std::size_t index) const {
        return rows_.shownExchange(index);
    }

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Widget> drawPanel;
        WidgetRef<engine::ui::Text> useItem;
        WidgetRef<engine::Node> animationNode;
        WidgetRef<engine::Armature> animation;
        std::array<luckydraw::PrizeCell, kCells> prizes;
        WidgetRef<engine::ui::Widget> get1;
        WidgetRef<engine::ui::Widget> get5;
        WidgetRef<engine::ui::Widget> help;
        WidgetRef<engine::ui::Widget> back;
        WidgetRef<engine::ui::Widget> listPanel;
    };

    void build() override;
    void setDrawButtons(bool enabled);
    void hidePrizes();
    void choiseResult(const evt::SEVEN_CHOISERESULT& result);
    PurchaseHost::Ptr host();

    Args args_;
    std::optional<Widgets> w_;
    festival::PageTabs tabs_;
    festival::Claimer claimer_{eUI::UI_LuckyDrawActivityMain, luckydraw::kClaimFlag};
    festival::RowListView rows_;
};

HG_WINDOW_ARGS(UI_LuckyDrawActivityMain, LuckyDrawActivityMainUI::Args);
