#pragma once

#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/AttrTipsUI.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A treasure's development (`UI_TREASUREDEVELOPE`), opened by jump 34 with its uuid and then told the page:
// strengthen (feeding other treasures as experience), refine, up-colour or soul transform, and infusion or
// tempering, each tab enabled by quality, wear and function. The strengthen page lives here.
class TreasureDevelopeUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "treasure_TreasureDevelopeLayer";
    static constexpr int kTabs = 4;
    static constexpr int kCells = 5;
    // `TreasureGrowLevelLimit.qianghua`, at most the rows of `fabao_qianghua`.
    static constexpr std::int64_t kStrengthenLimit = 80;
    static constexpr const char* kAtCap = "灵宝已经强化到顶级";
    static constexpr const char* kExpOnly = "强化成功！灵宝经验增加";
    static constexpr std::int64_t kTextLevelGain = 110233;
    static constexpr std::int64_t kTextNoFodder = 110037;
    static constexpr std::int64_t kTextNoUsable = 110160;
    static constexpr std::int64_t kTextAskHighQuality = 110183;
    static constexpr std::int64_t kTextAskAuto = 112020;
    static constexpr std::int64_t kTextCancel = 110735;
    static constexpr std::int64_t kTextConfirm = 8201;
    static constexpr std::int64_t kTextNewLevel = 110347;

    // The tab a page number of TREASUREDEV_UPDATE_PAGE selects; nothing for an unknown page.
    static std::optional<int> tabOfPage(std::int64_t page);
    // The strengthen cap: the limit, or the table's rows when fewer.
    static std::int64_t strengthenCap();

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // Tab group host.
    void onFuncEvent(int index) override;
    std::optional<std::vector<bool>> onStatusEvent() override;

    int currentTab() const { return curtabno_; }
    const bag::FabaoPtr& record() const { return data_; }
    const std::vector<bag::FabaoPtr>& chosen() const { return chooselist_; }
    std::int64_t totalCost() const { return totalCost_; }
    bool autoMode() const { return autoMode_; }

    // Strengthen page controls.
    void autoAdd();
    void removeCell(int cell);
    void strengthen();

  private:
    struct Cell {
        engine::ui::Widget* add = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::Widget* remove = nullptr;
    };
    struct Widgets {
        std::array<engine::Node*, kTabs> panels{};
        std::array<engine::ui::Text*, kTabs> tabNames{};
        engine::ui::Text* name = nullptr;
        engine::ui::ImageView* picture = nullptr;
        engine::ui::Text* level = nullptr;
        engine::ui::Text* levelGain = nullptr;
        engine::ui::LoadingBar* bar = nullptr;
        engine::ui::Text* barText = nullptr;
        engine::ui::LoadingBar* preview = nullptr;
        engine::ui::Text* previewText = nullptr;
        engine::Node* attrPanel = nullptr;
        engine::Node* topPanel = nullptr;
        std::array<engine::ui::Text*, 2> attrTitle{};
        std::array<engine::ui::Text*, 2> attrValue{};
        std::array<engine::ui::Text*, 2> attrGain{};
        engine::ui::Text* cost = nullptr;
        engine::ui::Widget* autoAdd = nullptr;
        engine::ui::Widget* strengthen = nullptr;
        engine::Node* autoImage = nullptr;
        std::array<Cell, kCells> cells{};
    };

    void build() override;
    void refresh();
    void onPage(const evt::TREASUREDEV_UPDATE_PAGE& asked);
    void onChosen(const evt::OPEN_TREASURE_BYCHOOSE& chosen);
    void onStrengthened(const evt::UPDATE_FABAO_SC_QIANGHUA& done);
    void redrawStrengthen();
    void redrawPreview();
    void openChooser();
    void setButtonMode();
    void setButtonsEnabled(bool enabled);
    void send(const std::vector<std::string>& uuids);
    std::int64_t quality() const;
    std::vector<bag::FabaoPtr> usableFodder();

    std::string uuid_;
    bag::FabaoPtr data_;
    std::string partnername_;
    std::optional<std::pair<int, int>> wornAt_;
    int curtabno_ = 0;
    std::vector<bag::FabaoPtr> chooselist_;
    std::int64_t needExp_ = 0;
    std::int64_t levelTotalExp_ = 0;
    std::int64_t totalCost_ = 0;
    std::int64_t totalAddExp_ = 0;
    bool autoMode_ = true;
    Widgets w_;
    std::shared_ptr<CheckPageUI> tabs_;
    AttrTipsUI::Ptr strengthenTips_;
};
