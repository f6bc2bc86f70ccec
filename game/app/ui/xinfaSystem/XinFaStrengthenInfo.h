#pragma once

// The heart-method strengthen window `UI_XINFA_STRENGTHEN` (record, lineup position): tab 1 levels the heart
// method up and breaks it through, tab 2 refines the rows that are not locked. Success replies change its
// copy of the record; it asks the server again only through the privilege window.

#include "app/public/CommonPacketNightFair.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/AttrTipsUI_new.h"
#include "app/ui/xinfaSystem/XinfaEvents.h"

#include "app/public/config/ConfigTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class XinFaStrengthenInfo : public GameUI {
  public:
    static constexpr const char* kLayout = "xinfaStrengthen.csb";
    static constexpr double kSuccessPause = 1.5;

    struct Args {
        pkt::SC_HeartSystemMainRet record{};
        int position = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    int shownTab() const { return tab_; }
    const pkt::SC_HeartSystemMainRet& record() const { return args_.record; }
    const std::vector<bool>& locks() const { return locks_; }
    // The slot list the refine button would send.
    std::vector<std::int16_t> refineSlots() const;
    void showTab(int tab);

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> level;
        std::array<WidgetRef<engine::Node>, 2> checked;
        std::array<WidgetRef<engine::Node>, 2> unchecked;
        WidgetRef<engine::Node> tab1;
        WidgetRef<engine::ui::Text> tip;
        WidgetRef<engine::Node> attrPanel;
        std::array<WidgetRef<engine::ui::Text>, 3> current;
        std::array<WidgetRef<engine::ui::Text>, 3> next;
        WidgetRef<engine::Node> breakPanel;
        WidgetRef<engine::ui::Text> unlock;
        WidgetRef<engine::Node> maxText;
        WidgetRef<engine::Node> tab2;
        std::array<WidgetRef<engine::ui::Text>, 3> refineLines;
        std::array<WidgetRef<engine::ui::CheckBox>, 3> lockBoxes;
        std::array<WidgetRef<engine::ui::Widget>, 3> covers;
        WidgetRef<engine::Node> cost;
        WidgetRef<engine::ui::ImageView> item;
        WidgetRef<engine::ui::ImageView> itemFrame;
        WidgetRef<engine::ui::Text> itemName;
        WidgetRef<engine::ui::Text> itemCount;
        WidgetRef<engine::Node> diamondPanel;
        WidgetRef<engine::ui::Text> diamond;
        WidgetRef<engine::ui::Button> levelUp;
        WidgetRef<engine::ui::Button> breakthrough;
        WidgetRef<engine::ui::Button> refine;
        WidgetRef<engine::Node> tips;
        WidgetRef<engine::ui::Widget> blocker;
    };

    void build() override;
    std::string heroUuid() const;
    void drawCommon();
    void drawLevelTab();
    void drawRefineTab();
    // Shows reward entry 1 of a cost row; the owned count, or nothing without a row.
    std::optional<std::int64_t> drawMaterial(const gamedata::RewardEntry* entry, const std::string& caption);
    void onLevelUp();
    void onBreakthrough();
    void onRefine();
    void onLock(std::size_t index, bool locked);
    void onLevelBack(const evt::XINFA_LEVELBACK& back);
    void onRefineBack(const evt::XINFA_XILIANBACK& back);
    void floatTop(const std::string& text);
    // "升级成功！" and each row's gain flying onto its amount label.
    void floatLevelUp();
    void successPause(int redrawTab);

    Args args_;
    std::optional<Widgets> widgets_;
    int tab_ = 1;
    std::vector<bool> locks_;
    std::int64_t shownMaterial_ = 0;
    std::shared_ptr<AttrTipsUIDelegate> delegate_;
    AttrTipsUI_new::Ptr floating_;
};

HG_WINDOW_ARGS(UI_XINFA_STRENGTHEN, XinFaStrengthenInfo::Args);
