#pragma once

// The forbidden-land tower window (UI_SJZDNEW_GODADDRESSUI): the layer list, a tower of ten layers climbed
// from the bottom where a run starts, and the stage page of the layer being played, where the run goes on
// fight by fight with the box offers and bonus choices in between. Only the all-layer reply opens it; a
// run in progress opens straight on its stage page.

#include "app/public/LayerTowerPacket.h"
#include "app/public/WanFaPackets.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/Shen_JZDnew/VerticalPageView.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GodAddressUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Shen_Main_NewLayer.csb";
    static constexpr int MAIN_PAGE = 1;
    static constexpr int STAGE_PAGE = 2;

    // Layer numerals 1 to 15; outside that range the nearest one.
    static std::string numeral(std::int64_t layer);
    // "activity/<ratio × 100>.png" below 100 %, else "activity/75.png".
    static std::string getIconZhekou(double ratio);
    // The four tick labels of a layer of `stages` stages.
    static std::array<int, 4> ticks(int stages);
    // The leading stages with three stars or more.
    static int sweepTarget(const std::vector<pkt::SjzdLevelInfo>& everinfo);
    // The layer list's elastic limit for `layers` layer rows with `awardindex` first clears.
    static float mainPageBounce(std::size_t layers, std::uint8_t awardindex);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void isPage(int page);
    int page() const { return page_; }
    void setAttackFloor(int floor) { last_attack_floor = floor; }
    int getAttackFloor() const { return last_attack_floor; }

    // For the guide and the tests.
    engine::ui::Button* getMainTiaozhanBtn() const;
    engine::ui::Widget* getStageTiaozhanBtn() const;
    engine::ui::Button* getGodShopBtn() const { return widgets_->shop; }
    VerticalScrolView* layerList() const { return main_panel.get(); }
    VerticalPageView* stageList() const { return stage_panel.get(); }
    engine::ui::Button* challengeButton(std::size_t layer) const;
    engine::ui::Widget* stageMonster(std::size_t stage) const;
    engine::Node* stagePanel(std::size_t stage) const;
    engine::Node* stageBubble(std::size_t stage) const;
    engine::Node* seal(std::size_t layer) const;
    engine::Node* heldBox() const { return widgets_->heldBox; }
    int stageIdx() const { return stageIdx_; }
    int TouchNum() const { return TouchNum_; }
    bool isBattle() const { return isBattle_; }

  private:
    struct StageBubble {
        engine::Node::Ptr node;
        WidgetRef<engine::ui::Text> text;
    };
    struct Widgets {
        WidgetRef<engine::ui::Button> shop;
        WidgetRef<engine::Node> shopRed;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> mainTitle;
        WidgetRef<engine::ui::Text> maxLayer;
        WidgetRef<engine::ui::Text> maxStar;
        WidgetRef<engine::Node> renown;
        WidgetRef<engine::ui::Text> renownText;
        WidgetRef<engine::ui::Layout> secret;
        WidgetRef<engine::ui::ImageView> secretBg;
        WidgetRef<engine::ui::ImageView> secretIcon;
        WidgetRef<engine::ui::ImageView> secretFrame;
        WidgetRef<engine::ui::ImageView> secretZhekou;
        WidgetRef<engine::Node> secretGlow;
        WidgetRef<engine::ui::Layout> layerPanel;
        WidgetRef<engine::Node> stageTitle;
        WidgetRef<engine::ui::Text> layerName;
        WidgetRef<engine::ui::Text> runStar;
        WidgetRef<engine::ui::Layout> stagePanel;
        WidgetRef<engine::Node> progress;
        WidgetRef<engine::Node> bar;
        WidgetRef<engine::Node> marker;
        std::array<WidgetRef<engine::ui::Text>, 4> tick;
        WidgetRef<engine::Node> bonus;
        WidgetRef<engine::ui::Text> bonusText;
        WidgetRef<engine::ui::Button> giveUp;
        WidgetRef<engine::ui::Button> rank;
        WidgetRef<engine::ui::Button> sweep;
        WidgetRef<engine::ui::Button> heldBox;
        std::array<WidgetRef<engine::Node>, 3> layerTemplates;
        WidgetRef<engine::Node> stageTemplate;
        WidgetRef<engine::Node> bubbleTemplate;
        WidgetRef<engine::Node> listBg;
        WidgetRef<engine::Node> clouds;
        WidgetRef<engine::Node> stageBg;
    };

    // A layer cell's parts.
    struct LayerCell {
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::ui::Text> cishu;
        WidgetRef<engine::Node> fengyin;
    };
    // A stage of the tower as cloned: its panel, the monster's name and the monster, which takes the taps.
    struct StageCell {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Widget> monster;
    };

    void build() override;
    void teardown() override;

    // The window as a whole and the layer list.
    void AllSjzdInfo(const pkt::SC_Sjzd_GetAllLayerInfo& reply);
    void BuySJZDNum(const pkt::SC_Sjzd_BuyCount& reply);
    void onUiClosed(int window);
    void refRedPoint();
    void initMainPage();
    void CreateItemMain(std::size_t layer);
    void onChallenge(std::size_t layer);
    void setMianCs(int layer);
    void updateFengyin();
    void unlockFengyin(int layer);
    void updateMainPageBounce();
    void dazhenBox();
    void openSecret();
    std::string attemptsText() const;

    // The stage page and the run.
    void LoadStage(const pkt::SC_Sjzd_GetLayerDetailInfo& reply);
    void initStagePage();
    void CreateStageItem(std::size_t stage);
    void onStageClick(std::size_t stage);
    void setModleState(int page);
    void RefLeft(int cleared);
    void refXingXing(std::uint32_t stars);
    void RefBoxx(bool fly, std::function<void()> arrived);
    void boxStateUpdata(const pkt::SC_Sjzd_BoxAwardInfo& reply);
    void FightendOver();
    void redefinePage();
    // `page` is one of the box window's `LocBox` pages.
    void jsBoxOpenStart(int page);
    void bonusStep();
    void showBonuses(const std::vector<pkt::SjzdAttr>& list);
    void onGiveUp();
    void onSweep();
    void onSweepDone(int stage, const std::optional<pkt::SC_Sjzd_ChooseProp>& reply);
    void afterRunResult();
    int getLevely() const;
    std::uint8_t shownLayer() const;
    int stageCount() const;

    std::optional<Widgets> widgets_;
    int page_ = 0;
    int TouchNum_ = 1;
    int tiaozhancishu = 1;
    bool istongceng = false;
    bool tanzhekou = false;
    int unlock_fengyin_idx = -1;
    int last_attack_floor = -1;
    std::vector<LayerCell> cells_;
    VerticalScrolView::Ptr main_panel;

    std::optional<pkt::SC_Sjzd_GetLayerDetailInfo> Lftdata;
    bool isBattle_ = false;
    int stageIdx_ = 1;
    std::int64_t MinDefineid = 0;
    bool isrunActionMove = false;
    engine::Vec2 BoxPosition;
    VerticalPageView::Ptr stage_panel;
    std::vector<StageCell> stages_;
    std::vector<std::int64_t> minDefineiflist;
    // Per stage, made on its first drawing: the mark of the stage to fight, and the monster's bubble.
    std::vector<engine::Armature::Ptr> targetMarks_;
    // A stage's bubble, made when it is first shown.
    std::vector<std::optional<StageBubble>> bubbles_;
    std::optional<bool> autoSaoDang;
    std::optional<int> autoOpenBoxNum;
};
