#pragma once

#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/AttrTipsUI.h"
#include "app/ui/wujiangchengzhang/Wujiangchengzhang.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hqdevelop {

// What the automatic strengthening feeds: candidates in their order while the running total is below the
// room to the top (the last one may pass it).
struct AutoPick {
    std::vector<std::string> uuids;
    double total = 0;
    bool overflow = false;
};
AutoPick pickForRoom(const std::vector<std::pair<std::string, double>>& candidates, double room);

}  // namespace hqdevelop

// `HQDevelopUI` (`UI_HQDevelopUI`): strengthens one soul tool a hero wears by feeding it other soul tools,
// chosen in five material slots or, with none chosen, as many unworn ones as it takes to the top level. The
// request has no pending state: the soul-tool update that answers it plays the result.
class HQDevelopUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HunqiDevelopeLayer";
    static constexpr std::size_t kMaterials = 5;
    static constexpr std::int64_t kTextDrop = 110735;
    static constexpr std::int64_t kTextGoOn = 154033;
    static constexpr std::int64_t kTextAutoGoOn = 8201;
    static constexpr std::int64_t kTextNewLevel = 110347;
    static constexpr std::int64_t kTextLevelRoll = 110349;
    static constexpr std::int64_t kTextValueRoll = 110233;

    struct Args {
        std::string uuid;
        int position = 1;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    const std::string& current() const { return uuid_; }
    const std::array<bag::SoulToolPtr, kMaterials>& materials() const { return materials_; }
    bool autoMode() const;
    double addedExp() const;
    double neededExp() const { return neededExp_; }
    double shownCost() const { return addedExp() * 1000; }
    std::int64_t reachedLevel() const { return reached_; }
    bool buttonsEnabled() const;
    const std::vector<std::string>& resultLines() const { return resultLines_; }
    std::string levelText() const;
    std::string expText() const;

    // The controls, as their touches run them.
    void pressStrengthen();
    void autoFill();
    void removeMaterial(std::size_t slot);
    void openChooser();
    // Strip slot 1 to 9.
    void selectTool(int slot);

  private:
    struct ToolEntry {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::Node> selected;
    };
    struct MaterialSlot {
        WidgetRef<engine::ui::Widget> add;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Widget> remove;
    };
    struct AttrRowWidgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> value;
        WidgetRef<engine::ui::Text> add;
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> tips;
        WidgetRef<engine::Node> effect;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> gained;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::LoadingBar> preview;
        WidgetRef<engine::ui::Text> exp;
        WidgetRef<engine::Node> attrPanel;
        WidgetRef<engine::Node> maxPanel;
        std::vector<AttrRowWidgets> attrs;
        std::vector<ToolEntry> strip;
        std::vector<MaterialSlot> slots;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::Button> strengthen;
        WidgetRef<engine::ui::Button> fill;
    };

    void build() override;
    void redraw();
    void setButtonMode();
    void enableButtons(bool enabled);
    void drawStrip();
    void manualStrengthen();
    void automaticStrengthen();
    void send(const std::vector<std::string>& uuids, double total);
    void onChosen(const evt::HQ_SOULTOOL_CHOOSE& chosen);
    void onUpdated(const evt::HQ_SOULTOOL_QIANGHUA& updated);
    void onReply(const evt::HQ_SOULTOOL_QIANGHUA_SUC& reply);
    void clearMaterials();

    Args args_;
    std::string uuid_;
    bag::SoulToolPtr record_;
    std::optional<std::pair<int, int>> worn_;
    std::array<bag::SoulToolPtr, kMaterials> materials_{};
    // The uuid each strip entry shows, "" for an empty one.
    std::array<std::string, 9> stripUuids_{};
    std::optional<Widgets> w_;
    std::shared_ptr<AttrTipsUI> tips_;
    double neededExp_ = 0;
    std::int64_t reached_ = 0;
    double lastFed_ = 0;
    bool enabled_ = true;
    std::vector<std::string> resultLines_;
    AttrTipsRollData roll_;
};

HG_WINDOW_ARGS(UI_HQDevelopUI, HQDevelopUI::Args);
