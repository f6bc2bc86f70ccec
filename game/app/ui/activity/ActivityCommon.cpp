/*
 * Draws the activities that share common layouts, as a row list, a plain description, a
 * first-charge page or a ranking page, and handles their buttons. Loading clones sources from the
 * layouts, a panel is then built once per activity id, and later events refill it from the records
 * in the activity pool. Buttons keep ids and row numbers and look the record up when pressed,
 * because the pool may have changed since the drawing. Claims and exchanges go straight to the
 * server or first through a chooser or purchase dialog, with the pending choice held between the
 * steps. One busy flag and one turning card guard the flip of tier cards, and redraws must clear
 * them because they stop the animation that would.
 */
#include "app/ui/activity/ActivityCommon.h"
#include "app/global/EVT.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/activity/ActivityEvents.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/Shen_JZDnew/ShenJZDnew.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityHelpers.h"
#include "app/ui/activity/ActivityMsg.h"
#include "app/ui/activity/ActivityQFCongZhiRank.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/groupon/Groupon.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/jindixiulian/Jindixiulian.h"
#include "app/ui/peakroad/Peakroad.h"
#include "app/ui/sevenDay/SevenDay.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"
#include "app/ui/timeDiscount/TimeDiscount.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <variant>

namespace {

using Row = pkt::ActivityListItem;

using ActivityHelpers::inState;
using ActivityHelpers::isKind;
using ActivityHelpers::playerLevel;
using ActivityHelpers::pool;
using ActivityHelpers::vipLevel;
using Record = pkt::ActivityOneItem;
using engine::ui::ImageView;
using engine::ui::Text;
using engine::ui::Widget;

constexpr const char* kListLayout = "activity_ActivityCommonLayer";
constexpr const char* kDescLayout = "activity_ActivityCommonLayer2";
constexpr const char* kFirstLayout = "activity_ActivityCommonLayer3";
// Added to a reward cell's width to give the step between cells, and used again as the extra room
// beside the equals sign.
constexpr float kCellGap = 10;
// Height of the empty cell that fillList adds after the last row.
constexpr float kSpacerHeight = 100;
constexpr double kFlipSeconds = 0.5;
// Level the player needs before goEvent opens the time discount window.
constexpr std::int64_t kTimeDiscountLevel = 60;
constexpr const char* kNotOpen = "活动未开放";

// Texts.
constexpr std::int64_t kTextCountTag = 110212;
constexpr std::int64_t kTextProgressTag = 110213;
constexpr std::int64_t kTextOnceTag = 110214;
constexpr std::int64_t kTextTimesTag = 110215;
constexpr std::int64_t kTextDoubleAsk = 110963;
constexpr std::int64_t kTextMakeUpAsk = 110964;
constexpr std::int64_t kTextMakeUpVip = 110965;
constexpr std::int64_t kTextNextTier = 7629;
constexpr std::int64_t kTextTierTip = 7630;
constexpr std::int64_t kTextStoryLevel = 110148;
constexpr std::int64_t kTextDailyLevel = 110149;
constexpr std::int64_t kTextArenaLevel = 110167;
constexpr std::int64_t kTextExchangeLimit = 110206;
constexpr std::int64_t kTextOpenLevel = 110660;
constexpr std::int64_t kTextGrouponOver = 110806;

// 0 means the kind has no row style; getPanelType relies on that to tell list activities from the
// rest.
int rowStyleOf(std::int64_t avttype) {
    return ActivityDataPool::rowStyleOf(avttype);
}

// left/total with left held between 0 and total, both in the ten-thousand form.
std::string progressOf(std::int64_t left, std::int64_t total) {
    // With a total of 10, a left of -5 shows 0/10 and 15 shows 10/10. The inner max keeps the
    // upper bound from falling below the lower one, which std::clamp does not allow.
    const std::int64_t held = std::clamp<std::int64_t>(left, 0, std::max<std::int64_t>(total, 0));
    return GlobalFun::numberChange(static_cast<double>(held)) + "/" +
           GlobalFun::numberChange(static_cast<double>(total));
}

// The list panel asks for the year; the first-charge page leaves it out.
std::string dateOf(std::int64_t time, bool withYear) {
    const GlobalFun::TimeData parts = GlobalFun::getTimeData(time);
    std::string text = withYear ? std::to_string(parts.Year) + "年" : std::string();
    return text + std::to_string(parts.Month) + "月" + std::to_string(parts.Day) + "日" +
           std::to_string(parts.Hour) + "时";
}

// A reward type with no matching item type counts as 0 held, so a cost of that type reads as not
// payable.
double heldCount(const pkt::OneReward& reward) {
    const auto [shownId, showType] = GlobalFun::rewardType2ItemShowType(reward.defineid, reward.RewardType);
    return showType ? GlobalFun::getGoodsCount(*showType, shownId) : 0;
}

bool isCoupons(const pkt::OneReward& reward) {
    return reward.RewardType == RewardType::unbind;
}

// Visibility and touch change together, so a hidden button cannot take a press and a shown one
// does.
void setShown(Widget* widget, bool shown) {
    widget->setVisible(shown);
    widget->setTouchEnabled(shown);
}

void openCharge() {
    openWindow(eUI::UI_CHARGE);
}

// The cumulative recharge that reaches the VIP level (`coin` of its `viptimes` row).
std::int64_t coinOfVip(std::int64_t level) {
    // A missing row or a missing coin field gives 0; the shortage worked out in onClaim is then
    // held at 0 instead of going negative.
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", level);
    if (row == nullptr || !row->is_object()) {
        return 0;
    }
    const auto found = row->find("coin");
    return found != row->end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

// Windows that server data may open through the plain jump, with the function that gates them (the gates
// the feature jump table puts before the same windows).
std::optional<std::int64_t> windowGate(WindowId id) {
    static const std::map<WindowId, std::int64_t> kGates{
        {eUI::UI_ELITE_CHAPTER, 27}, {eUI::UI_XingMingUI, 9},          {eUI::UI_CROSS_SERVER_ENTRY, 43},
        {eUI::UI_Designation, 44},   {eUI::UI_DressMain, 23},          {eUI::UI_MIRROR_FROM, 50},
        {eUI::UI_ShenYouMainUI, 74}, {eUI::UI_AncientRuinsMainUI, 77}, {eUI::UI_KuangDongMainUI, 100},
        {eUI::UI_WingStoreUI, 102},  {eUI::UI_PEAKARENA_MAINUI, 103},  {eUI::UI_SHENHE_ALTAR_UI, 105},
        {eUI::UI_SHENHE_BAGUI, 105}, {eUI::UI_GenericArenaUI, 109},
    };
    // An empty result means no gate is listed, and goEvent then opens the window without a
    // function check.
    const auto found = kGates.find(id);
    return found != kGates.end() ? std::optional(found->second) : std::nullopt;
}

void openStore(WindowId id, std::int64_t first, std::int64_t second) {
    // Both tabs are always passed; a store with a single kind of goods gets the same value twice.
    openWindow(id, StoreTabs{{"tab1", first}, {"tab2", second}});
}

}  // namespace

// ---- The parts the panels keep ----

struct ActivityCommon::RowParts {
    // Style 1.
    struct RewardRow {
        WidgetRef<Text> condition;
        WidgetRef<Text> progressTag;
        WidgetRef<Text> progress;
        WidgetRef<ImageView> doubleTip;
        WidgetRef<Widget> getBtn;
        WidgetRef<ImageView> getText;
        WidgetRef<ImageView> claimed;
        WidgetRef<Widget> goBtn;
        WidgetRef<ImageView> goText;
        WidgetRef<Widget> makeUp;
        WidgetRef<engine::Node> needMoney;
        WidgetRef<Text> money;
        // Not part of the layout: bindRow creates this picture and adds it to the row.
        WidgetRef<ImageView> chooseMark;
        WidgetRef<engine::ui::ScrollView> scroll;
    };
    // Style 2.
    struct ExchangeRow {
        WidgetRef<Text> leftTag;
        WidgetRef<Text> left;
        WidgetRef<Widget> exchangeBtn;
        WidgetRef<ImageView> sell;
        WidgetRef<engine::ui::ScrollView> scroll;
    };
    // Style 3: the two faces.
    struct Face {
        // Visibility and scale of this node are what the flip works on; the other widgets of a
        // face move with it.
        WidgetRef<engine::Node> root;
        WidgetRef<Text> condition;
        WidgetRef<engine::Node> count;
        WidgetRef<Text> left;
        WidgetRef<Text> tip;
        WidgetRef<engine::ui::ScrollView> scroll;
    };
    // The front shows the current tier and carries the buttons and the claimed mark; the back
    // shows the next tier and has only the button that turns it back.
    struct TierCard {
        Face front;
        Face back;
        // Indexed by TierButton, so the order of the names used for binding matters.
        std::array<WidgetRef<Widget>, 6> tierButtons;
        WidgetRef<ImageView> tierClaimed;
        WidgetRef<Widget> backBtn;
    };

    // Decides which alternative of kind is filled; the draw methods take that alternative with
    // std::get, which throws if the two disagree.
    int style = 0;
    std::int64_t activity = 0;
    // Rewritten by drawRow whenever the cell shows another row. Button handlers read it at the
    // press, so a reused cell acts on the row it shows now.
    std::uint32_t no = 0;
    // Position last drawn, so redrawCells can draw the same row again without the table.
    std::size_t index = 0;
    // True for the empty cell at the end. The number in no is then left from an earlier row, so
    // loops over the cells test this first.
    bool spacer = false;
    WidgetRef<engine::Node> row;
    std::variant<RewardRow, ExchangeRow, TierCard> kind;
};

// One built activity page. The alternative in parts is chosen together with kind in createPanel,
// and the fill methods count on the two agreeing.
struct ActivityCommon::Panel {
    struct List {
        WidgetRef<Widget> listBg;
        WidgetRef<engine::Node> listArea;
        WidgetRef<Text> title;
        WidgetRef<Text> desc;
        WidgetRef<engine::Node> end;
        WidgetRef<Text> endTime;
        WidgetRef<engine::Node> endReward;
        WidgetRef<Text> rewardEndTime;
    };
    struct Desc {
        WidgetRef<Text> text;
    };
    struct Slot {
        WidgetRef<engine::Node> root;
        WidgetRef<ImageView> background;
        WidgetRef<ImageView> icon;
        WidgetRef<ImageView> frame;
        WidgetRef<Text> num;
    };
    struct FirstCharge {
        std::array<Slot, 3> slots;
        WidgetRef<Widget> getBtn;
        WidgetRef<ImageView> getText;
        WidgetRef<ImageView> geted;
        WidgetRef<Text> timePro;
        WidgetRef<Text> time;
        WidgetRef<Text> rewardPro;
        WidgetRef<Text> rewardTime;
    };

    // The key of the panel map and of the pool record; the record itself is never stored here.
    std::int64_t id = 0;
    // A value from getPanelType: one of the panel constants, or for the ranking page the activity
    // type itself.
    std::int64_t kind = 0;
    // Row style of a list panel; 0 for the panels without rows.
    int style = 0;
    // Shared with the window through the add-panel event, so the page can outlive this struct for
    // a while.
    engine::Node::Ptr node;
    // By kind; the ranking page keeps no parts.
    std::variant<std::monostate, List, Desc, FirstCharge> parts;
    // The list panel's, made on its first fill.
    engine::ui::TableView::Ptr table;
    std::shared_ptr<CellTable<std::shared_ptr<RowParts>>> delegate;
};

namespace {

// Tier-card buttons, in the order of RowParts::tierButtons.
enum TierButton : std::size_t { kGet, kPreview, kRecharge, kCenterRecharge, kCenterPreview, kCenterGet };
// Must stay in step with the enum above: bindRow uses one index for the name, the widget and the
// action.
constexpr std::array<const char*, 6> kTierButtonNames{
    "Button_getBtn",          "Button_previewBtn",        "Button_chongzhi",
    "Button_center_chongzhi", "Button_center_previewBtn", "Button_center_getBtn"};

}  // namespace

ActivityCommon::ActivityCommon() = default;
// Defaulted here and not in the header, because destroying the panels needs the complete Panel
// type.
ActivityCommon::~ActivityCommon() = default;

ActivityCommon& ActivityCommon::get() {
    static ActivityCommon instance;
    return instance;
}

// Maps an activity type to the kind of page that draws it. Row style is tested first, so a type
// with a style is a list whatever the later tests would say. 0 means no page here, and createPanel
// then builds nothing.
std::int64_t ActivityCommon::getPanelType(std::int64_t kind) {
    using T = ActivityType;
    if (rowStyleOf(kind) != 0) {
        return kListPanel;
    }
    static constexpr std::array kDescKinds{T::StoreZheKou, T::ShenJiang, T::ShenJiangZhaoMu,
                                           T::SJZDFanBei,  T::DupFanBei, T::ArenaFanBei,
                                           T::TianQi,      T::SJZD,      T::ExpAdd};
    if (std::find_if(kDescKinds.begin(), kDescKinds.end(), [kind](T k) { return isKind(kind, k); }) !=
        kDescKinds.end()) {
        return kDescPanel;
    }
    if (isKind(kind, T::ZRKFirstCharge)) {
        return kFirstChargePanel;
    }
    if (isKind(kind, T::QFChargeRank)) {
        return toInt(T::QFChargeRank);
    }
    return 0;
}

int ActivityCommon::returnCommonActShowType(std::int64_t id) {
    // An id the pool does not know gives 0, the same answer as for a type without rows.
    const std::optional<std::uint32_t> kind = pool().getCommonActType(id);
    return kind ? rowStyleOf(*kind) : 0;
}

// ---- Templates and panels ----

void ActivityCommon::loadTemplates() {
    // The list template stands for the whole set. After close(), or when the list layout could not
    // be loaded, it is empty and the next load event tries again.
    if (listTemplate_) {
        return;
    }
    GameUI& host = ActivityPages::host();
    const auto& director = engine::Director::get();
    const engine::Size visible{director.visibleWidth(), director.visibleHeight()};
    // Takes the root panel out of a loaded layout. The shared pointer is made before the panel
    // leaves its parent, which would otherwise be the holder that keeps it alive. The result is
    // hidden, so clones must be shown by the one who places them.
    const auto templateOf = [&host, &visible](const char* layout, bool sized) -> engine::Node::Ptr {
        engine::Node::Ptr root = GlobalFun::loadUI(layout);
        if (!root) {
            engine::log::error("ActivityCommon: {} cannot be loaded", layout);
            return nullptr;
        }
        // Only the list layout is stretched to the visible screen; the other two keep their
        // designed size.
        if (sized) {
            root->setContentSize(visible);
        }
        WidgetBinder binder(host, *root, layout);
        engine::Node::Ptr panel = binder.need<engine::ui::Layout>("//Panel_root")->sharedPtr();
        panel->removeFromParent(false);
        panel->setVisible(false);
        return panel;
    };
    listTemplate_ = templateOf(kListLayout, true);
    if (listTemplate_) {
        WidgetBinder binder(host, *listTemplate_, kListLayout);
        // Hidden in the template, so each tier card cloned from it begins with its front face.
        binder.need<engine::ui::Layout>("//Panel_model3/Panel_nextShow")->setVisible(false);
        for (int style = 1; style <= 3; ++style) {
            engine::Node::Ptr model =
                binder.need<engine::ui::Layout>("//Panel_model" + std::to_string(style))->sharedPtr();
            model->removeFromParent(false);
            // The three models are taken out of the list page and kept by style number, so a
            // cloned page carries no sample rows and a row is cloned by its style.
            rowTemplates_[style] = model;
        }
        // Also removed from the page; setScrollInfo clones it once per reward and does nothing
        // without it.
        itemTemplate_ = binder.need<engine::ui::Layout>("//Panel_itemModel")->sharedPtr();
        itemTemplate_->removeFromParent(false);
    }
    descTemplate_ = templateOf(kDescLayout, false);
    firstTemplate_ = templateOf(kFirstLayout, false);
}

void ActivityCommon::createIcon(std::int64_t id) {
    // An id without a record sends no event, so no icon appears for it.
    if (const Record* record = pool().getCommonAct(id)) {
        EventManager::sendEvent(evt::ACTIVITY_ADDICON{id, record->icon, record->name});
    }
}

// Builds the page of an activity once, fills it and hands its node to the window by event.
// Templates must be loaded first: without the one it needs, no node is made and nothing is stored,
// so a later call can try again.
void ActivityCommon::createPanel(std::int64_t id) {
    const Record* record = pool().getCommonAct(id);
    if (record == nullptr) {
        return;
    }
    // A page already built is only announced again; its content changes through the update events.
    if (const auto built = panels_.find(id); built != panels_.end()) {
        EventManager::sendEvent(evt::ACTIVITY_ADDPANEL{id, built->second->node});
        return;
    }
    const std::int64_t kind = getPanelType(record->avttype);
    auto panel = std::make_unique<Panel>();
    panel->id = id;
    panel->kind = kind;
    panel->style = rowStyleOf(record->avttype);
    GameUI& host = ActivityPages::host();
    if (kind == kListPanel && listTemplate_) {
        panel->node = listTemplate_->clone();
        WidgetBinder binder(host, *panel->node, kListLayout);
        panel->parts = Panel::List{
            .listBg = binder.ref<engine::ui::Layout>("//Panel_listviewBg"),
            .listArea = binder.ref<engine::ui::Layout>("//Panel_listview"),
            .title = binder.ref<Text>("//Text_title"),
            .desc = binder.ref<Text>("//Label_desc"),
            .end = binder.ref<engine::ui::Layout>("//Panel_end"),
            .endTime = binder.ref<Text>("//Text_endTime"),
            .endReward = binder.ref<engine::ui::Layout>("//Panel_endReward"),
            .rewardEndTime = binder.ref<Text>("//Text_rEndTime"),
        };
    } else if (kind == kDescPanel && descTemplate_) {
        panel->node = descTemplate_->clone();
        WidgetBinder binder(host, *panel->node, kDescLayout);
        binder.need<ImageView>("//Image_decorate")->setVisible(false);
        panel->parts = Panel::Desc{.text = binder.ref<Text>("//Text_des")};
        // Captures the id and looks up the record at the press, since a record pointer could be
        // stale by then. goEvent accepts null for an activity that has gone.
        Widget* go = DialogParts::onClick(binder, "//Button_go", [id] { goEvent(pool().getCommonAct(id)); });
        setShown(go, true);
    } else if (kind == kFirstChargePanel && firstTemplate_) {
        panel->node = firstTemplate_->clone();
        WidgetBinder binder(host, *panel->node, kFirstLayout);
        panel->parts = Panel::FirstCharge{
            .slots = partsOf<Panel::Slot, 3>([&binder](std::size_t i) {
                // Indexes 0 to 2 become Panel_item1 to Panel_item3, and the path prefix keeps the
                // same child names in the three slots apart.
                const std::string path = "//Panel_item" + std::to_string(i + 1);
                return Panel::Slot{.root = binder.ref<engine::ui::Layout>(path),
                                   .background = binder.ref<ImageView>(path + "//Image_iconbg"),
                                   .icon = binder.ref<ImageView>(path + "//Image_icon"),
                                   .frame = binder.ref<ImageView>(path + "//Image_color"),
                                   .num = binder.ref<Text>(path + "//Text_num")};
            }),
            .getBtn = *DialogParts::onClick(binder, "//Button_get", [this, id] { onFirstCharge(id); }),
            .getText = binder.ref<ImageView>("//Button_get//Image_5"),
            .geted = binder.ref<ImageView>("//Image_geted"),
            .timePro = binder.ref<Text>("//Text_timePro"),
            .time = binder.ref<Text>("//Text_time"),
            .rewardPro = binder.ref<Text>("//Text_rewardPro"),
            .rewardTime = binder.ref<Text>("//Text_rewardTime"),
        };
    } else if (kind == toInt(ActivityType::QFChargeRank)) {
        panel->node = ActivityQFCongZhiRank::create();
    }
    // Reached with no node when the kind is 0 or its template is absent; the unfinished panel is
    // simply dropped.
    if (!panel->node) {
        return;
    }
    panel->node->setVisible(true);
    // The reference stays valid after the move below, because moving a unique_ptr hands over the
    // pointer and leaves the object in place.
    Panel& stored = *panel;
    panels_[id] = std::move(panel);
    // Filled before the event, so the window receives a page that already shows its data.
    fillPanel(stored, *record);
    EventManager::sendEvent(evt::ACTIVITY_ADDPANEL{id, stored.node});
}

void ActivityCommon::fillPanel(Panel& panel, const Record& record) {
    switch (panel.kind) {
        case kListPanel:
            fillList(panel, record);
            break;
        case kDescPanel:
            fillDesc(panel, record);
            break;
        case kFirstChargePanel:
            fillFirstCharge(panel, record);
            break;
        // The ranking page ends here; it has no parts and is refreshed through its own updateInfo.
        default:
            break;
    }
}

// Sets the labels and reloads the rows. The table and its delegate are made on the first fill and
// reused after that, and the delegate's callbacks read the rows from the pool each time.
void ActivityCommon::fillList(Panel& panel, const Record& record) {
    const Panel::List& list = std::get<Panel::List>(panel.parts);
    list.listBg->setTouchEnabled(true);
    if (!panel.table) {
        // By id, not by panel: the window may still hold the page a moment after the panels are forgotten.
        const std::int64_t id = panel.id;
        const int style = panel.style;
        panel.delegate = CellTable<std::shared_ptr<RowParts>>::built(
            [this, id, style](engine::ui::TableViewCell& cell) {
                engine::Node::Ptr row = rowTemplates_.at(style)->clone();
                row->setPosition({0, 0});
                cell.addChild(row);
                return bindRow(*row, id, style);
            },
            {.count =
                 [id] {
                     const std::vector<Row>* rows = pool().getCommonActItemList(id);
                     // No rows give no cells at all; five rows give six cells, the sixth being the
                     // spacer.
                     return rows == nullptr || rows->empty() ? 0 : rows->size() + 1;
                 },
             .fill = [this](std::shared_ptr<RowParts>& parts, std::size_t index) { drawRow(*parts, index); },
             .size =
                 [this, id, style](std::size_t index) {
                     // Looked up with find because close() empties the templates while a window
                     // may still ask for sizes; an empty size is the answer then.
                     const auto model = rowTemplates_.find(style);
                     if (model == rowTemplates_.end()) {
                         return engine::Size{};
                     }
                     const engine::Size size = model->second->getContentSize();
                     const std::vector<Row>* rows = pool().getCommonActItemList(id);
                     // With five rows, index 5 is the spacer; a record that has vanished makes
                     // each index one.
                     const bool spacer = rows == nullptr || index >= rows->size();
                     return spacer ? engine::Size{size.width, kSpacerHeight} : size;
                 }});
        panel.table = GlobalFun::addTableView(list.listArea);
        panel.table->setTag(static_cast<int>(panel.id));
        panel.table->setDelegate(panel.delegate);
    }
    list.title->setString(record.title);
    list.desc->setString(record.desc);
    // These two recharge kinds never show the end panel, even when the record carries an end time.
    const bool chargeKind = isKind(record.avttype, ActivityType::AllTimeCharge) ||
                            isKind(record.avttype, ActivityType::OneDayCharge);
    list.end->setVisible(record.endtime > 0 && !chargeKind);
    if (record.endtime > 0) {
        list.endTime->setString(dateOf(record.endtime, true));
    }
    // The reward deadline is shown only if it exists and differs from the activity's end; equal
    // times would print the same date twice.
    const bool rewardEnd = record.encendtime > 0 && record.encendtime != record.endtime;
    list.endReward->setVisible(rewardEnd);
    if (rewardEnd) {
        list.rewardEndTime->setString(dateOf(record.encendtime, true));
    }
    // Reloading redraws the cells and stops a card in mid-turn, so the callback that clears the
    // busy flag would not run. The turn is ended by hand first.
    endTurnOf(panel.id);
    panel.table->reloadData();
}

void ActivityCommon::fillDesc(Panel& panel, const Record& record) {
    std::get<Panel::Desc>(panel.parts).text->setString(record.desc);
}

// Draws the page from the first row of the record only. Without a row the reward slots, the button
// and the claimed mark are all hidden.
void ActivityCommon::fillFirstCharge(Panel& panel, const Record& record) {
    const Panel::FirstCharge& first = std::get<Panel::FirstCharge>(panel.parts);
    const Row* row = record.listitem.empty() ? nullptr : &record.listitem.front();
    for (std::size_t i = 0; i < first.slots.size(); ++i) {
        const Panel::Slot& slot = first.slots[i];
        // A row with fewer than three rewards leaves the other slots empty rather than showing stale ones.
        const bool used = row != nullptr && i < row->reward.size();
        slot.root->setVisible(used);
        if (used) {
            const pkt::OneReward& reward = row->reward[i];
            DialogParts::paintReward({slot.background, slot.icon, slot.frame}, slot.num, reward.RewardType,
                                     reward.defineid, reward.count, true);
        }
    }
    const bool jump = row != nullptr && inState(*row, EncTabShowType::Jump);
    const bool claimable = row != nullptr && inState(*row, EncTabShowType::GetEnc);
    // One button serves both states with a different picture; onFirstCharge tests the row's state
    // again to decide between jumping and claiming.
    setShown(first.getBtn, jump || claimable);
    if (jump) {
        first.getText->loadTexture("activity/btn_lijichongzhi.png");
    } else if (claimable) {
        first.getText->loadTexture("legion/lingqu.png");
    }
    first.geted->setVisible(row != nullptr && inState(*row, EncTabShowType::Already));
    const engine::Color4B black{0, 0, 0, 255};
    // An end time of 0 means there is none, so caption and date disappear together; the reward
    // deadline below follows the same rule.
    first.timePro->setVisible(record.endtime > 0);
    first.time->setVisible(record.endtime > 0);
    if (record.endtime > 0) {
        first.time->setString(dateOf(record.endtime, false));
        first.time->enableOutline(black);
    }
    first.rewardPro->setVisible(record.encendtime > 0);
    first.rewardTime->setVisible(record.encendtime > 0);
    if (record.encendtime > 0) {
        first.rewardTime->setString(dateOf(record.encendtime, false));
        first.rewardTime->enableOutline(black);
    }
}

std::shared_ptr<ActivityCommon::RowParts> ActivityCommon::bindRow(engine::Node& row, std::int64_t activity,
                                                                  int style) {
    // Binds the widgets of one cloned row and connects its buttons. This happens once per cell,
    // while drawRow runs for each row the cell comes to show, so nothing that depends on a row may
    // be fixed here.
    WidgetBinder binder(ActivityPages::host(), row, std::string(kListLayout) + " row");
    const auto made = [&](auto kind) {
        return std::make_shared<RowParts>(
            RowParts{.style = style, .activity = activity, .row = row, .kind = kind});
    };
    // The buttons find the row's record through its parts, which outlive them.
    if (style == 1) {
        // The choose-one mark sits 40 from the left and 30 below the top: in a row 160 high its y
        // is 130. drawRewardRow decides whether it is seen.
        ImageView::Ptr mark = ImageView::create("activity/danxuan.png");
        mark->setName("Image_danxuan");
        mark->setPosition({40, row.getContentSize().height - 30});
        row.addChild(mark);
        const RowParts::RewardRow bound{
            .condition = binder.ref<Text>("//Label_condition"),
            .progressTag = binder.ref<Text>("//Label_progressTag"),
            .progress = binder.ref<Text>("//Label_progress"),
            .doubleTip = binder.ref<ImageView>("//Image_DoubleTip"),
            .getBtn = binder.ref<Widget>("//Button_getBtn"),
            .getText = binder.ref<ImageView>("//Button_getBtn//Image_txt"),
            .claimed = binder.ref<ImageView>("//Image_yilingqu"),
            .goBtn = binder.ref<Widget>("//Button_goBtn"),
            .goText = binder.ref<ImageView>("//Button_goBtn//Image_txt"),
            .makeUp = binder.ref<Widget>("//Button_BuQian"),
            .needMoney = binder.ref<engine::ui::Layout>("//Panel_needMoney"),
            .money = binder.ref<Text>("//Panel_needMoney//Text_money"),
            .chooseMark = *mark,
            .scroll = binder.ref<engine::ui::ScrollView>("//ScrollView_scroll"),
        };
        auto parts = made(bound);
        RowParts* self = parts.get();
        // Activity and number are read from the parts at the press and not captured as values,
        // because the cell may show another row by then.
        DialogParts::onClick(bound.getBtn, [this, self] { onClaim(self->activity, self->no); });
        DialogParts::onClick(bound.goBtn, [self] { goEvent(pool().getCommonAct(self->activity)); });
        DialogParts::onClick(bound.makeUp, [this, self] { onMakeUp(self->activity, self->no); });
        return parts;
    }
    if (style == 2) {
        const RowParts::ExchangeRow bound{
            .leftTag = binder.ref<Text>("//Label_lefttimeTag"),
            .left = binder.ref<Text>("//Label_leftTime"),
            .exchangeBtn = binder.ref<Widget>("//Button_btn"),
            .sell = binder.ref<ImageView>("//Image_sell"),
            .scroll = binder.ref<engine::ui::ScrollView>("//ScrollView_scroll"),
        };
        auto parts = made(bound);
        RowParts* self = parts.get();
        DialogParts::onClick(bound.exchangeBtn, [this, self] { onExchange(self->activity, self->no); });
        return parts;
    }
    // Both faces contain widgets of the same names, so the path starts with the face to pick the
    // right one.
    const auto face = [&binder](const std::string& name) {
        return RowParts::Face{
            .root = binder.ref<engine::ui::Layout>("//" + name),
            .condition = binder.ref<Text>("//" + name + "//Label_condition"),
            .count = binder.ref<engine::ui::Layout>("//" + name + "//Panel_count"),
            .left = binder.ref<Text>("//" + name + "//Label_leftTime"),
            .tip = binder.ref<Text>("//" + name + "//Text_Tip"),
            .scroll = binder.ref<engine::ui::ScrollView>("//" + name + "//ScrollView_scroll"),
        };
    };
    const RowParts::TierCard bound{
        .front = face("Panel_curShow"),
        .back = face("Panel_nextShow"),
        .tierButtons = refsOf<Widget, kTierButtonNames.size()>([&](std::size_t i) -> Widget& {
            return binder.ref<Widget>(std::string("//Panel_curShow//") + kTierButtonNames[i]);
        }),
        .tierClaimed = binder.ref<ImageView>("//Panel_curShow//Image_yilingqu"),
        .backBtn = binder.ref<Widget>("//Panel_nextShow//Button_backBtn"),
    };
    auto parts = made(bound);
    RowParts* self = parts.get();
    for (std::size_t i = 0; i < kTierButtonNames.size(); ++i) {
        std::function<void()> press;
        // Six buttons share three actions: the two previews, the two recharges and the two claims.
        // The centre ones are used for the last tier, the others for the tiers before it.
        if (i == kPreview || i == kCenterPreview) {
            press = [this, self] { onPreview(self->activity, self->no); };
        } else if (i == kRecharge || i == kCenterRecharge) {
            press = [this] { onTierRecharge(); };
        } else {
            press = [this, self] { onTierClaim(self->activity, self->no); };
        }
        DialogParts::onClick(bound.tierButtons[i], std::move(press));
    }
    DialogParts::onClick(bound.backBtn, [this, self] {
        // Ignored while a preview is awaited or a card is turning, as a second turn would
        // overwrite the card remembered in turning_.
        if (!previewBusy_) {
            flipBack(*self);
        }
    });
    return parts;
}

// Points a cell at one row of its activity and draws it by style. An index past the rows, or a
// record that has gone, makes the cell an invisible spacer.
void ActivityCommon::drawRow(RowParts& parts, std::size_t index) {
    const Record* record = pool().getCommonAct(parts.activity);
    parts.index = index;
    parts.spacer = record == nullptr || index >= record->listitem.size();
    parts.row->setVisible(!parts.spacer);
    if (parts.spacer) {
        return;
    }
    const Row& row = record->listitem[index];
    // Updated before drawing, since the flip state and the button handlers find the row by this
    // number.
    parts.no = row.no;
    switch (parts.style) {
        case 1:
            drawRewardRow(parts, *record, row);
            break;
        case 2:
            drawExchangeRow(parts, *record, row);
            break;
        default:
            drawTierCard(parts, *record, row);
            break;
    }
}

// Draws a claim row. Cells are reused, so each button, mark and picture is first put back to its
// hidden or default form, and then the row's state turns on what belongs to it.
void ActivityCommon::drawRewardRow(RowParts& cell, const Record& record, const Row& row) {
    RowParts::RewardRow& parts = std::get<RowParts::RewardRow>(cell.kind);
    const bool login = isKind(record.avttype, ActivityType::Login);
    const bool redPacket = isKind(record.avttype, ActivityType::FactionRedPacket);
    const bool byParam = isKind(record.avttype, ActivityType::DanChong) || redPacket;
    // The condition text gets param for the two kinds named above and total for the rest.
    parts.condition->setString(GlobalFun::getConsStr(record.liststrid, byParam ? row.param : row.total));
    parts.progressTag->setString(GlobalFun::getConsStr(byParam ? kTextCountTag : kTextProgressTag));
    parts.progress->setString(progressOf(row.left, row.total));
    // On a sign-in row exchange is the VIP level that doubles the day; a value of 3 shows
    // vip_3.png in place of the progress.
    const bool doubled = login && row.exchange > 0;
    parts.doubleTip->setVisible(doubled);
    parts.progress->setVisible(!doubled);
    parts.progressTag->setVisible(!doubled);
    if (doubled) {
        parts.doubleTip->loadTexture("activity/vip_" + std::to_string(row.exchange) + ".png");
    }
    // Hidden and closed to touch until a state below shows it, so a cell that last held a
    // claimable row does not keep its button.
    setShown(parts.getBtn, false);
    parts.claimed->setVisible(false);
    parts.getText->loadTexture(redPacket ? "text/txt-common/fahongbao.png" : "text/txt-common/lingqu.png");
    parts.claimed->loadTexture(redPacket ? "activity/yishouqin.png" : "activity/yilingqu.png");
    parts.goText->loadTexture(record.jump == static_cast<std::uint32_t>(eUI::UI_CHARGE)
                                  ? "text/txt-small-btn/quchongzhi.png"
                                  : "text/txt-small-btn/qianwang.png");
    setShown(parts.goBtn, false);
    setShown(parts.makeUp, false);
    parts.needMoney->setVisible(false);
    parts.money->setString("");
    // In this state a sign-in row offers to make up a missed day, with param as its price. Other
    // kinds show no button for it.
    if (inState(row, EncTabShowType::Exchange)) {
        if (login) {
            parts.makeUp->setVisible(true);
            UIExtends::setBtnStateEnable(parts.makeUp, true);
            parts.progress->setVisible(false);
            parts.progressTag->setVisible(false);
            parts.needMoney->setVisible(true);
            parts.money->setString(std::to_string(row.param));
        }
    } else if (inState(row, EncTabShowType::Jump)) {
        // A sign-in row has nowhere to go, so it shows the claim button, disabled; the others show
        // the go button, enabled only when the record names a window.
        Widget* button = login ? parts.getBtn : parts.goBtn;
        button->setVisible(true);
        // A sign-in day that has not come yet, or an activity that leads nowhere.
        UIExtends::setBtnStateEnable(button, !login && record.jump != 0);
    } else if (inState(row, EncTabShowType::GetEnc)) {
        parts.getBtn->setVisible(true);
        UIExtends::setBtnStateEnable(parts.getBtn, true);
    } else if (inState(row, EncTabShowType::Already)) {
        parts.claimed->setVisible(true);
    }
    setScrollInfo(1, *parts.scroll, row);
    // A nonzero gettype means the player picks one of the rewards, and claimStep opens the chooser
    // on the same test.
    parts.chooseMark->setVisible(row.gettype != 0);
}

// Draws an exchange row, where the first rewards, as many as exchange says, are the costs and the
// rest are the gains.
void ActivityCommon::drawExchangeRow(RowParts& cell, const Record&, const Row& row) {
    RowParts::ExchangeRow& parts = std::get<RowParts::ExchangeRow>(cell.kind);
    parts.leftTag->setString(GlobalFun::getConsStr(row.limit == 1 ? kTextOnceTag : kTextTimesTag));
    parts.left->setString(progressOf(row.left, row.total));
    if (inState(row, EncTabShowType::Exchange)) {
        // With exchange 2 and rewards A, B, C, both A and B must be held in full and C is not
        // tested. The second loop bound guards against an exchange larger than the list.
        bool payable = true;
        for (std::size_t i = 0; i < row.exchange && i < row.reward.size(); ++i) {
            payable = payable && heldCount(row.reward[i]) >= row.reward[i].count;
        }
        UIExtends::setBtnStateEnable(parts.exchangeBtn, payable);
    } else if (inState(row, EncTabShowType::Already)) {
        UIExtends::setBtnStateEnable(parts.exchangeBtn, false);
    }
    // A positive param picks the badge picture by number: 5 loads activity/5.png. With 0 there is
    // no badge.
    parts.sell->setVisible(row.param > 0);
    if (row.param > 0) {
        parts.sell->loadTexture("activity/" + std::to_string(row.param) + ".png");
    }
    setScrollInfo(2, *parts.scroll, row);
}

// Draws a tier card on the face it should show. Besides the row's state it follows the remembered
// flips, so a card turned by the player is still turned after scrolling or a redraw.
void ActivityCommon::drawTierCard(RowParts& cell, const Record& record, const Row& row) {
    RowParts::TierCard& parts = std::get<RowParts::TierCard>(cell.kind);
    // The cell may have been in mid-turn, perhaps for another row. Stopping the actions also drops
    // their final callback, and the scales are set to 1 because a stopped turn leaves them
    // somewhere between 1 and -1.
    parts.front.root->stopAllActions();
    parts.back.root->stopAllActions();
    parts.front.root->setScale(1);
    parts.back.root->setScale(1);
    // A claimed tier that is not the last shows its back with the rewards held in the row, and no
    // button to turn it. An exchange of 1 marks the last tier, which keeps its front.
    if (row.exchange != 1 && inState(row, EncTabShowType::Already)) {
        parts.front.root->setVisible(false);
        parts.back.root->setVisible(true);
        fillBack(cell,
                 TierData{row.no, row.reward, row.param, 0, row.discount, row.left, row.total, row.exchange},
                 false);
        return;
    }
    // A card never turned gets an empty entry here, whose turned is false, so it starts on its
    // front.
    const Flip& flip = flips_[{cell.activity, row.no}];
    if (flip.turned && flip.data) {
        parts.front.root->setVisible(false);
        parts.back.root->setVisible(true);
        // The front was hidden just above, so fillBack shows the back at once without the turning
        // animation.
        fillBack(cell, *flip.data, true);
    } else {
        parts.front.root->setVisible(true);
        parts.back.root->setVisible(false);
    }
    for (Widget* button : parts.tierButtons) {
        setShown(button, false);
    }
    parts.tierClaimed->setVisible(false);
    parts.front.tip->setString(GlobalFun::getConsStr(kTextTierTip, row.limit));
    parts.front.condition->setString(GlobalFun::getConsStr(record.liststrid, row.param));
    parts.front.count->setVisible(true);
    parts.front.left->setString(progressOf(row.left, row.total));
    // The last tier has no next one to preview, so it gets a single centred button; the others get
    // an action button and a preview button.
    const bool last = row.exchange == 1;
    if (inState(row, EncTabShowType::Jump)) {
        setShown(parts.tierButtons[last ? kCenterRecharge : kRecharge], true);
        if (!last) {
            setShown(parts.tierButtons[kPreview], true);
        }
    } else if (inState(row, EncTabShowType::GetEnc)) {
        setShown(parts.tierButtons[last ? kCenterGet : kGet], true);
        if (!last) {
            setShown(parts.tierButtons[kPreview], true);
        }
    } else if (inState(row, EncTabShowType::Already)) {
        parts.tierClaimed->setVisible(true);
    }
    setScrollInfo(1, *parts.front.scroll, row);
}

// Fills the back face. As a preview it also remembers the turn and, if the front is visible,
// starts the animation; otherwise it only fills in the content and hides the back button.
void ActivityCommon::fillBack(RowParts& cell, const TierData& data, bool preview) {
    RowParts::TierCard& parts = std::get<RowParts::TierCard>(cell.kind);
    RowParts::Face& back = parts.back;
    back.condition->setString(GlobalFun::getConsStr(kTextNextTier, data.param));
    back.count->setVisible(false);
    // A preview shows the rate from the server's reply, a claimed card the discount from its own
    // row.
    back.tip->setString(std::to_string(preview ? data.rate : data.discount) + "%");
    // setScrollInfo wants a row, so a temporary one carries just the rewards; style 1 makes it
    // treat none of them as costs.
    Row shown;
    shown.reward = data.reward;
    setScrollInfo(1, *back.scroll, shown);
    if (!preview) {
        setShown(parts.backBtn, false);
        return;
    }
    setShown(parts.backBtn, true);
    // Remembered before the animation starts, so a redraw in mid-turn finds the card turned and
    // shows the finished back.
    flips_[{cell.activity, data.no}] = Flip{true, data};
    if (!parts.front.root->isVisible()) {
        back.root->setVisible(true);
        return;
    }
    RowParts::TierCard* self = &parts;
    // Names the card in motion, so endTurnOf can tell whether a redraw is about to cut this turn
    // short.
    turning_ = std::pair{cell.activity, data.no};
    // The height scale runs from 1 through 0 to -1 in half a second, which looks like a card
    // turning over. The callback then swaps the faces, restores both scales and frees the busy
    // flag.
    parts.front.root->runAction(engine::Sequence::create(engine::ScaleTo::create(kFlipSeconds, 1.0F, -1.0F),
                                                         engine::CallFunc::create([this, self] {
                                                             self->front.root->setVisible(false);
                                                             self->front.root->setScale(1);
                                                             self->back.root->setScale(1);
                                                             self->back.root->setVisible(true);
                                                             previewBusy_ = false;
                                                             turning_.reset();
                                                         })));
}

// Turns a previewed card to its front again, with the same animation played on the back face.
void ActivityCommon::flipBack(RowParts& cell) {
    RowParts::TierCard& parts = std::get<RowParts::TierCard>(cell.kind);
    previewBusy_ = true;
    turning_ = std::pair{cell.activity, cell.no};
    RowParts* self = &cell;
    RowParts::TierCard* card = &parts;
    parts.back.root->runAction(engine::Sequence::create(engine::ScaleTo::create(kFlipSeconds, 1.0F, -1.0F),
                                                        engine::CallFunc::create([this, self, card] {
                                                            card->back.root->setVisible(false);
                                                            card->back.root->setScale(1);
                                                            card->front.root->setScale(1);
                                                            card->front.root->setVisible(true);
                                                            previewBusy_ = false;
                                                            turning_.reset();
                                                            // Forgotten only at the end of the turn, so a redraw
                                                            // before that puts the card on its back again. The
                                                            // entry is found by the cell's activity and number.
                                                            flips_[{self->activity, self->no}] = Flip{};
                                                        })));
}

// Fills a strip with one cell per reward. Style 2 splits it into costs and gains with an equals
// sign between them; the other styles show one plain run.
void ActivityCommon::setScrollInfo(int style, engine::Node& node, const Row& row) {
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(&node);
    if (scroll == nullptr || !itemTemplate_) {
        return;
    }
    scroll->removeAllChildren();
    // The strip's own dragging is switched off, although its inner width is still worked out
    // below.
    scroll->setTouchEnabled(false);
    const engine::Size cellSize = itemTemplate_->getContentSize();
    const float step = cellSize.width + kCellGap;
    // Capped at the number of rewards, so a too large exchange cannot put the equals sign beyond
    // the cells.
    const std::size_t costs = style == 2 ? std::min<std::size_t>(row.exchange, row.reward.size()) : 0;
    for (std::size_t i = 0; i < row.reward.size(); ++i) {
        const pkt::OneReward& reward = row.reward[i];
        engine::Node::Ptr cell = itemTemplate_->clone();
        cell->setVisible(true);
        // With cells 90 wide the step is 100. One cost and one gain then stand at 0 and 110, with
        // the centre of the equals sign given as 100.
        const float gainShift = style == 2 && i >= costs ? kCellGap : 0;
        cell->setPosition({static_cast<float>(i) * step + gainShift, 0});
        WidgetBinder binder(ActivityPages::host(), *cell, std::string(kListLayout) + " reward");
        const DialogParts::ItemHead head{binder.need<ImageView>("//Image_board"),
                                         binder.need<ImageView>("//Image_Icon"),
                                         binder.need<ImageView>("//Image_color")};
        DialogParts::paintReward(head, binder.need<Text>("//Text_num"), reward.RewardType, reward.defineid,
                                 reward.count, false);
        // Only costs are greyed, and only when fewer are held than needed; the same comparison
        // disables the button in drawExchangeRow.
        if (i < costs && heldCount(reward) < reward.count) {
            // Grey whatever picture it draws (setGray greys only nine-slice pictures).
            for (ImageView* image : {head.background.get(), head.icon.get(), head.frame.get()}) {
                image->setGrayed(true);
            }
        }
        scroll->addChild(cell);
    }
    // In the example with two rewards this is 200, and 210 once the gap beside the equals sign is
    // added.
    float inner = step * static_cast<float>(row.reward.size());
    if (style == 2 && costs > 0) {
        ImageView::Ptr equals = ImageView::create("activity/denghao.png");
        equals->setName("Image_denghao");
        equals->setPosition({static_cast<float>(costs) * step, cellSize.height / 2});
        scroll->addChild(equals);
        inner += kCellGap;
    }
    const engine::Size view = scroll->getContentSize();
    // Never narrower than the view, so a short strip still fills its frame.
    scroll->setInnerContainerSize({std::max(inner, view.width), view.height});
}

void ActivityCommon::setUpdate(std::int64_t id) {
    // Asks the server only about an activity still held; a request for one already removed is
    // dropped here.
    if (pool().getCommonAct(id) != nullptr) {
        ActivityMsg::sendGetActivityEvent(static_cast<std::uint32_t>(id), 1);
    }
}

// Refills a built page after its record was replaced. An activity whose page was not built needs
// nothing, as createPanel reads the current record.
void ActivityCommon::updateActivity(std::int64_t id) {
    const Record* record = pool().getCommonAct(id);
    const auto built = panels_.find(id);
    if (record == nullptr || built == panels_.end()) {
        return;
    }
    Panel& panel = *built->second;
    // Goes to its own class because this panel keeps no parts for fillPanel to write into.
    if (panel.kind == toInt(ActivityType::QFChargeRank)) {
        ActivityQFCongZhiRank::updateInfo(*record, id);
        return;
    }
    fillPanel(panel, *record);
}

// For changed rows only: the labels stay and the table reads its rows again. Only list panels have
// a table, so other pages pass without effect.
void ActivityCommon::updateOneInfo(std::int64_t id) {
    const auto built = panels_.find(id);
    if (built != panels_.end() && built->second->table) {
        endTurnOf(id);
        built->second->table->reloadData();
    }
}

// Frees the busy flag if the turning card belongs to this activity. A preview still waiting for
// its reply has not set turning_ yet, so its flag stays until the reply is handled.
void ActivityCommon::endTurnOf(std::int64_t id) {
    if (turning_ && turning_->first == id) {
        turning_.reset();
        previewBusy_ = false;
    }
}

// Forgets panels, flips, pending steps and templates. Clearing the templates matters for the next
// opening, since loadTemplates returns early while the list template exists; clearing the choice
// makes a late chooser result do nothing.
void ActivityCommon::close() {
    panels_.clear();
    flips_.clear();
    previewBusy_ = false;
    turning_.reset();
    choice_.reset();
    purchase_.reset();
    listTemplate_.reset();
    descTemplate_.reset();
    firstTemplate_.reset();
    rowTemplates_.clear();
    itemTemplate_.reset();
}

void ActivityCommon::reset() {
    close();
}

engine::Node::Ptr ActivityCommon::panelOf(std::int64_t id) const {
    // Null for an activity whose page has not been built.
    const auto built = panels_.find(id);
    return built != panels_.end() ? built->second->node : nullptr;
}

engine::ui::TableView* ActivityCommon::tableOf(std::int64_t id) const {
    // Null also for a page without a table, such as the description and first-charge pages.
    const auto built = panels_.find(id);
    return built != panels_.end() ? built->second->table.get() : nullptr;
}

void ActivityCommon::checkTip(std::int64_t id) {
    pool().checkCommonActTip(id);
}

// ---- Claims ----

void ActivityCommon::onClaim(std::int64_t id, std::uint32_t no) {
    const Record* record = pool().getCommonAct(id);
    const Row* row = pool().getCommonActItem(id, no);
    if (record == nullptr || row == nullptr) {
        return;
    }
    // A sign-in day that a higher VIP level would double is not claimed at once: the player is
    // first asked whether to recharge.
    if (isKind(record->avttype, ActivityType::Login) && row->exchange > 0 && vipLevel() < row->exchange) {
        // How much more recharge (in yuan) reaches the VIP level that doubles the day.
        const std::int64_t missing = std::max<std::int64_t>(
            0, coinOfVip(row->exchange) - (PlayerData::get().vip ? PlayerData::get().vip->allnum : 0));
        // Ten units make one yuan and a part counts as a whole: 45 missing units give 4.5 and show
        // as 5.
        const auto yuan = engine::ceilWhole(static_cast<double>(missing) / 10);
        // Confirm goes to the recharge window without claiming; cancel carries on with the claim
        // at the current level.
        openWindow(eUI::UI_CommonUIMsgBox,
                   CommonUIMsBox::Args{.text = GlobalFun::getConsStr(kTextDoubleAsk, yuan, row->exchange),
                                       .kind = 2,
                                       .confirm = openCharge,
                                       .cancel = [this, id, no] { claimStep(id, no); }});
        return;
    }
    claimStep(id, no);
}

void ActivityCommon::claimStep(std::int64_t id, std::uint32_t no) {
    // Looked up again and not passed in, because a dialog may have stood open between the press
    // and this step.
    const Record* record = pool().getCommonAct(id);
    const Row* row = pool().getCommonActItem(id, no);
    if (record == nullptr || row == nullptr) {
        return;
    }
    if (row->gettype == 0) {
        // The level is compared again here, so the last argument is 2 only if the player has the
        // VIP level at this moment, and 1 otherwise.
        const bool doubled =
            isKind(record->avttype, ActivityType::Login) && row->exchange > 0 && row->exchange <= vipLevel();
        ActivityMsg::sendGetRewardEvent(static_cast<std::uint32_t>(id), no, 0, doubled ? 2 : 1);
        return;
    }
    // Remembered before the chooser opens; choiseResult turns the picked option into an index and
    // sends the claim.
    choice_ = PendingChoice{id, no, 0, 0};
    // A purchase left from an earlier exchange would otherwise send this choice into the purchase
    // dialog.
    purchase_.reset();
    openChooser(*row);
}

void ActivityCommon::onMakeUp(std::int64_t id, std::uint32_t no) {
    const Row* row = pool().getCommonActItem(id, no);
    if (row == nullptr) {
        return;
    }
    // On a sign-in row discount is the VIP level needed to make up a day; below it the player is
    // offered the recharge window instead.
    if (vipLevel() < row->discount) {
        openWindow(eUI::UI_CommonUIMsgBox,
                   CommonUIMsBox::Args{.text = GlobalFun::getConsStr(kTextMakeUpVip, row->discount),
                                       .kind = 2,
                                       .confirm = openCharge});
        return;
    }
    // A price of 0 means there is nothing to pay for, so no question is asked.
    if (row->param == 0) {
        return;
    }
    // Copied, so the question and the check on confirm use one price even if the row changes
    // meanwhile.
    const std::uint32_t price = row->param;
    openWindow(eUI::UI_CommonNewMessage,
               CommonNewMessageBox::Args{.text = GlobalFun::getConsStr(kTextMakeUpAsk, price),
                                         .kind = 2,
                                         .confirm = [this, id, no, price] {
                                             // The balance is tested at confirm, not when the
                                             // dialog opens, since it may change in between.
                                             if (PlayerData::get().getUnbind() < price) {
                                                 openWindow(eUI::UI_ShopGoldNotEnough);
                                                 return;
                                             }
                                             claimStep(id, no);
                                         }});
}

// Exchanges one row. A repeatable coupon exchange goes through the purchase dialog, a row with a
// choice through the chooser first, and the rest is sent at once as a single exchange.
void ActivityCommon::onExchange(std::int64_t id, std::uint32_t no) {
    const Row* row = pool().getCommonActItem(id, no);
    if (row == nullptr || row->reward.empty()) {
        return;
    }
    // The first reward is taken as the price; the coupon tests below look at this one only.
    const pkt::OneReward& price = row->reward.front();
    const double coupons = PlayerData::get().getUnbind();
    if (isCoupons(price) && coupons < price.count) {
        openWindow(eUI::UI_ShopGoldNotEnough);
        return;
    }
    const std::int64_t left = std::clamp<std::int64_t>(row->left, 0, row->total);
    // 250 coupons at a price of 100 allow 2 exchanges. A price of 0 falls back to the number left,
    // which avoids dividing by zero.
    const std::int64_t affordable = price.count > 0 ? engine::floorWhole(coupons / price.count) : left;
    const std::int64_t most = std::min(left, affordable);
    if (row->gettype == 0) {
        // Exactly one price and one gain, and not limited to a single time: only then is there a
        // quantity to ask for.
        if (isCoupons(price) && row->reward.size() == 2 && row->limit != 1) {
            // With two rewards and an exchange of 2 both are costs, and the index used for the
            // gain below would lie past the end.
            if (row->exchange >= row->reward.size()) {
                engine::log::error("activity {} row {}: {} costs and no gain; nothing exchanged", id, no,
                                   row->exchange);
                return;
            }
            // Given to the pool before the dialog opens, with index 0 because no option was
            // chosen.
            pool().setExchangeInfo(id, no, 0, price.count);
            openPurchase(row->reward[row->exchange], price.count, most);
            return;
        }
        ActivityMsg::sendGetRewardEvent(static_cast<std::uint32_t>(id), no, 0, 1);
        return;
    }
    // The costs come first in the reward list, so their number is the base added to the chooser's
    // option.
    choice_ = PendingChoice{id, no, row->exchange, 0};
    if (isCoupons(price) && row->limit != 1) {
        // Keeps its own copy of the rewards, so the purchase after the choice does not depend on
        // the row still being there.
        purchase_ = PendingPurchase{price.count, most, row->reward};
    } else {
        purchase_.reset();
    }
    openChooser(*row);
}

// Repeats the state test of fillFirstCharge on the current row; in states other than these two the
// press has no effect.
void ActivityCommon::onFirstCharge(std::int64_t id) {
    const Record* record = pool().getCommonAct(id);
    if (record == nullptr || record->listitem.empty()) {
        return;
    }
    const Row& row = record->listitem.front();
    if (inState(row, EncTabShowType::Jump)) {
        goEvent(record);
    } else if (inState(row, EncTabShowType::GetEnc)) {
        ActivityMsg::sendGetRewardEvent(static_cast<std::uint32_t>(id), row.no, 0, 1);
    }
}

void ActivityCommon::onPreview(std::int64_t id, std::uint32_t no) {
    if (previewBusy_) {
        return;
    }
    // Stays set from the request until the turn is over. Each way out of updatePreviewData must
    // either start a turn or clear it, or the card buttons would stay dead.
    previewBusy_ = true;
    ActivityMsg::sendLianXuPreview(static_cast<std::uint32_t>(id), no);
}

void ActivityCommon::onTierClaim(std::int64_t id, std::uint32_t no) {
    // A claim during a turn is ignored; the reply would redraw the cells in the middle of it.
    if (!previewBusy_) {
        ActivityMsg::sendGetRewardEvent(static_cast<std::uint32_t>(id), no, 0, 1);
    }
}

void ActivityCommon::onTierRecharge() {
    if (!previewBusy_) {
        openCharge();
    }
}

void ActivityCommon::openChooser(const Row& row) {
    std::vector<ChoiceReward> options;
    // Starts behind the costs, so the player is offered gains only: with exchange 1 and three
    // rewards there are two options.
    for (std::size_t i = row.exchange; i < row.reward.size(); ++i) {
        const pkt::OneReward& reward = row.reward[i];
        options.push_back(
            {static_cast<int>(reward.RewardType), static_cast<int>(reward.defineid), reward.count});
    }
    // Opened before the event that carries the options, so the window is there to receive them.
    // The key comes back with the result and marks it as belonging to this class.
    openWindow(eUI::UI_SevenDayChoiseUI);
    EventManager::sendEvent(evt::SEVEN_CHOISEENTER{std::int64_t{kChoiceKey}, options});
}

// Opens the quantity dialog for one gain at a coupon price. The dialog needs the activity window
// as its host, so without that window it only logs.
void ActivityCommon::openPurchase(const pkt::OneReward& gain, std::int64_t unitPrice, std::int64_t most) {
    GameScene* scene = GameScene::current();
    const PurchaseHost::Ptr host =
        scene != nullptr ? std::dynamic_pointer_cast<PurchaseHost>(scene->getUI(eUI::UI_ActivityMain))
                         : nullptr;
    if (!host) {
        engine::log::error("ActivityCommon: no activity window to host the purchase of {}", gain.defineid);
        return;
    }
    if (most < 1) {
        // The dialog would offer its unlimited range.
        engine::log::error("ActivityCommon: nothing left to buy of {}", gain.defineid);
        return;
    }
    PurchaseRecord record = ShopPurchaseUI::makeData(
        gain.RewardType, gain.defineid,
        std::vector<PurchaseCost>{{RewardType::unbind, 0, static_cast<double>(unitPrice)}}, most,
        std::nullopt, gain.count, false, std::nullopt, std::nullopt, kTextExchangeLimit);
    openWindow(eUI::UI_ShopPurchaseUI, ShopPurchaseUI::Args{.host = host, .record = std::move(record)});
}

// Receives the chooser's result. Other users of the chooser send different keys, and their
// results, late ones without a pending choice and indexes below 1 are ignored.
void ActivityCommon::choiseResult(const ChoiceKey& key, int index) {
    const std::int64_t* number = std::get_if<std::int64_t>(&key);
    const bool ours = number != nullptr && *number == kChoiceKey;
    if (!ours || !choice_ || index < 1) {
        return;
    }
    // Options count from 1 and costs come first: base 1 and option 2 give 3, the third reward,
    // which is element 2 of the vector.
    choice_->index = choice_->base + static_cast<std::uint32_t>(index);
    if (purchase_) {
        // Copied before the reset, because the rewards are still needed below and a second result
        // must not open the dialog twice.
        const PendingPurchase purchase = *purchase_;
        purchase_.reset();
        if (choice_->index > purchase.rewards.size()) {
            engine::log::error("activity {} row {}: option {} is not among its rewards", choice_->id,
                               choice_->no, choice_->index);
            return;
        }
        pool().setExchangeInfo(choice_->id, choice_->no, choice_->index, purchase.unitPrice);
        openPurchase(purchase.rewards[choice_->index - 1], purchase.unitPrice, purchase.most);
        return;
    }
    // The choice is kept after sending; showClaimed falls back on it when the reply names no
    // usable index.
    ActivityMsg::sendGetRewardEvent(static_cast<std::uint32_t>(choice_->id), choice_->no, choice_->index, 1);
}

void ActivityCommon::updatePreviewData(const pkt::SC_LianChongYuLanResult& reply) {
    const Row* row = pool().getCommonActItem(reply.id, reply.no);
    const auto built = panels_.find(reply.id);
    // The page may have been closed or the row removed while the reply was on its way; the flag is
    // cleared so that other cards can be used.
    if (row == nullptr || built == panels_.end() || !built->second->table || built->second->style != 3) {
        previewBusy_ = false;
        return;
    }
    const TierData data{reply.no, reply.reward, reply.param, reply.rate, 0, row->left, row->total, 0};
    // Only cells now on screen are searched. If the card was scrolled away, nothing is remembered
    // and the flag is cleared after the loop.
    for (const std::shared_ptr<RowParts>* shown :
         CellTable<std::shared_ptr<RowParts>>::shown(*built->second->table)) {
        const std::shared_ptr<RowParts>& parts = *shown;
        if (!parts->spacer && parts->no == reply.no) {
            fillBack(*parts, data, true);
            if (std::get<RowParts::TierCard>(parts->kind).front.root->getNumberOfRunningActions() == 0) {
                // The card was not showing its front: nothing turns, nothing to wait for.
                previewBusy_ = false;
            }
            return;
        }
    }
    previewBusy_ = false;
}

// Draws the visible rows again in place, without reloading the table. Rows off screen are drawn
// from the pool when they come into view.
void ActivityCommon::redrawCells(Panel& panel) {
    if (!panel.table) {
        return;
    }
    endTurnOf(panel.id);
    for (const std::shared_ptr<RowParts>* shown : CellTable<std::shared_ptr<RowParts>>::shown(*panel.table)) {
        const std::shared_ptr<RowParts>& parts = *shown;
        if (!parts->spacer) {
            drawRow(*parts, parts->index);
        }
    }
}

// Works out which rewards a claim gave and shows them in the award window: the whole list, the one
// chosen, or the gains after the costs.
void ActivityCommon::showClaimed(const Record& record, const pkt::SC_ActivityGetEncRet& reply, int kind) {
    const Row* row = pool().getCommonActItem(reply.avtid, reply.no);
    if (row == nullptr) {
        return;
    }
    std::vector<pkt::OneReward> given;
    if (kind == kFirstChargePanel || isKind(record.avttype, ActivityType::ContinueChong) ||
        isKind(record.avttype, ActivityType::Login)) {
        given = row->reward;
    } else if (row->gettype != 0) {
        // The server's index says which reward it handed out; the pending one is the fallback.
        std::uint32_t index = reply.encno > 0 ? static_cast<std::uint32_t>(reply.encno) : 0;
        // An index of 0 or past the list is not usable; the pending choice then helps only if it
        // belongs to the same activity and row.
        if (index == 0 || index > row->reward.size()) {
            index = choice_ && choice_->id == reply.avtid && choice_->no == reply.no ? choice_->index : 0;
        }
        if (choice_) {
            // Cleared after use, so an old choice cannot be taken for the result of a later claim.
            choice_->index = 0;
        }
        if (index == 0 || index > row->reward.size()) {
            engine::log::error("activity {} row {}: the claimed option {} is not among its rewards",
                               reply.avtid, reply.no, reply.encno);
            return;
        }
        given.push_back(row->reward[index - 1]);
    } else {
        // With exchange 1 and three rewards the last two are shown. The min keeps the start inside
        // the list when exchange is larger than it.
        given.assign(row->reward.begin() + std::min<std::size_t>(row->exchange, row->reward.size()),
                     row->reward.end());
    }
    std::vector<RewardEntry> entries;
    for (const pkt::OneReward& reward : given) {
        // Multiplied by the number of exchanges in 64 bits: 5 pieces taken 3 times show as 15.
        entries.push_back(CommonAwardTips::make(static_cast<int>(reward.RewardType),
                                                static_cast<int>(reward.defineid),
                                                static_cast<std::int64_t>(reward.count) * reply.num));
    }
    if (!entries.empty()) {
        openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = std::move(entries)});
    }
}

// Handles the reply to a claim: redraws the page first, then shows the rewards. An encno of -1
// means nothing was given, so no award window opens and the activity is asked for again.
void ActivityCommon::updateInfo(const pkt::SC_ActivityGetEncRet& reply) {
    const Record* record = pool().getCommonAct(reply.avtid);
    if (record == nullptr) {
        return;
    }
    if (const auto built = panels_.find(reply.avtid); built != panels_.end()) {
        Panel& panel = *built->second;
        if (panel.kind == kListPanel) {
            redrawCells(panel);
        } else if (panel.kind == kFirstChargePanel) {
            fillFirstCharge(panel, *record);
        } else if (panel.kind == toInt(ActivityType::QFChargeRank)) {
            ActivityQFCongZhiRank::updateInfo(*record, reply.avtid);
        }
        if ((panel.kind == kListPanel || panel.kind == kFirstChargePanel) && reply.encno != -1) {
            showClaimed(*record, reply, static_cast<int>(panel.kind));
        }
    }
    if (reply.encno == -1) {
        // Nothing was handed out: the rows the pool marked are the server's to tell.
        ActivityMsg::sendGetActivityEvent(reply.avtid, 1);
    }
    // Comes last and for each known activity, since a claim may have used up its only claimable
    // row.
    checkTip(reply.avtid);
}

// ---- Jumps ----

void ActivityCommon::goEvent(const Record* record) {
    // An activity without a jump target stays where it is; null is allowed because callers pass
    // the pool's lookup straight in.
    if (record == nullptr || record->jump == 0) {
        return;
    }
    const auto jump = static_cast<WindowId>(record->jump);
    const std::int64_t level = playerLevel();
    switch (jump) {
        case eUI::UI_EQUIPMENTSTORE:
            openStore(eUI::UI_EQUIPMENTSTORE, ItemShowType::equipment, ItemShowType::equipmentsp);
            // Sent after the window is opened, so the store is there to hear which page to show.
            EventManager::sendEvent(evt::EQUIPSTORE_UPDATE_PAGE{1});
            return;
        case eUI::UI_WJTianMing:
        // Two window ids lead to the same store, so the one given in the record is not always the
        // one opened.
        case eUI::UI_HEROSTORESTORE:
            openStore(eUI::UI_HEROSTORESTORE, ItemShowType::partner, ItemShowType::partnersp);
            EventManager::sendEvent(evt::HEROSTORE_UPDATE_PAGE{1});
            return;
        case eUI::UI_TREASUREDEVELOPE:
        case eUI::UI_TREASURESTORE:
            openStore(eUI::UI_TREASURESTORE, ItemShowType::fabao, ItemShowType::fabao);
            return;
        case eUI::UI_STORY_CHAPTER: {
            const std::int64_t open = GlobalFun::getOpenLevel(gamedata::FUNC_STORY_DUNGEON);
            // Below the opening level the player gets a tip that names the level, and the window
            // stays closed.
            if (level < open) {
                GlobalFun::showTips(kTextStoryLevel, {open});
            } else {
                openWindow(jump);
            }
            return;
        }
        case eUI::UI_MOSHEN:
            if (GlobalFun::funcIsOpen(gamedata::FUNC_DEMON_INVASION, true)) {
                // Sends a request instead of opening the window here; the tower and training-land
                // cases below also call their own entry functions.
                CSMonsterUpRequestList();
            }
            return;
        case eUI::UI_ArenaUI: {
            const std::int64_t open = GlobalFun::getOpenLevel(gamedata::FUNC_ARENA);
            if (open > level) {
                GlobalFun::showTips(kTextArenaLevel, {open});
            } else {
                openWindow(jump);
            }
            return;
        }
        case eUI::UI_TREASURECOMPOSE:
            if (GlobalFun::funcIsOpen(gamedata::FUNC_TREASURE_SNATCH, true)) {
                openWindow(jump);
            }
            return;
        case eUI::UI_SJZDNEW_GODADDRESSUI:
            if (GlobalFun::funcIsOpen(gamedata::FUNC_TOWER, true)) {
                Msg_getAllInfo();
            }
            return;
        case eUI::UI_JinDiMainUI:
            if (GlobalFun::funcIsOpen(gamedata::FUNC_TRAINING_LAND, true)) {
                JinDiData::seeJinDiByUID(PlayerData::get().guid, false);
            }
            return;
        case eUI::UI_SHENJINAG:
            // One window id serves two activity types, each with its own jump number; another type
            // with this id goes nowhere.
            if (isKind(record->avttype, ActivityType::ShenJiang)) {
                TransitionManager::jump_(std::int64_t{17});
            } else if (isKind(record->avttype, ActivityType::TianQi)) {
                TransitionManager::jump_(std::int64_t{18});
            }
            return;
        case eUI::UI_TimeDiscountUI:
            // Two conditions in turn: the level first, with a tip naming it, then whether the
            // discount module has information to show.
            if (level < kTimeDiscountLevel) {
                GlobalFun::showTips(kTextOpenLevel, {kTimeDiscountLevel});
            } else if (!timeDiscount::hasInfo()) {
                GlobalFun::showErroTips(kNotOpen);
            } else {
                openWindow(jump);
            }
            return;
        case eUI::UI_PeakRoadMain:
            if (peakroad::getIsOpen()) {
                peakroad::openEvent();
            } else {
                GlobalFun::showErroTips(kNotOpen);
            }
            return;
        case eUI::UI_VIP_CHAPTER: {
            const std::int64_t open = GlobalFun::getOpenLevel(gamedata::FUNC_DAILY_DUNGEON);
            if (level < open) {
                GlobalFun::showTips(kTextDailyLevel, {open});
            } else {
                // The daily dungeons' chapter window, which the jump and its gate name.
                GlobalFun::openDup(gamedata::eDupType::DT_Daliy);
            }
            return;
        }
        case eUI::UI_ShenYu:
            if (GlobalFun::funcIsOpen(gamedata::FUNC_FACTION_RECRUIT)) {
                openWindow(jump);
            } else {
                GlobalFun::showTips(kTextOpenLevel,
                                    {GlobalFun::getOpenLevel(gamedata::FUNC_FACTION_RECRUIT)});
            }
            return;
        case eUI::UI_MysteryMain: {
            const std::int64_t open = GlobalFun::getOpenLevel(gamedata::FUNC_SECRET_TREASURE);
            if (open <= level) {
                openWindow(jump);
            } else {
                GlobalFun::showTips(kTextOpenLevel, {open});
            }
            return;
        }
        case eUI::UI_GrouponMain:
            if (GlobalFun::funcIsOpen(gamedata::FUNC_GROUP_BUY, true)) {
                const std::optional<std::uint32_t> rewardEnd = groupon::rewardEndTime();
                // The window opens only while the reward end is known and still ahead of the
                // server time; afterwards the player is told so by a tip.
                if (rewardEnd && *rewardEnd > GlobalFun::getServerTime()) {
                    openWindow(jump);
                } else {
                    GlobalFun::showTips(kTextGrouponOver);
                }
            }
            return;
        default:
            break;
    }
    // Any other window: the server's data names it, so only a registered window opens, behind its gate.
    if (UiTable::row(jump) == nullptr) {
        engine::log::error("activity {}: its jump names window {}, which is not registered; nothing opens",
                           record->id, record->jump);
        return;
    }
    // A window without a listed gate opens directly; one with a gate opens only if its function is
    // open.
    if (const std::optional<std::int64_t> gate = windowGate(jump);
        gate && !GlobalFun::funcIsOpen(*gate, true)) {
        return;
    }
    openWindow(jump);
}

// ---- The module ----

namespace {

// Subscribes the one renderer to the activity window's events. The load event has to come before
// the panel event, as createPanel clones the templates the first one prepares.
void loadCommonPage() {
    ActivityCommon& common = ActivityCommon::get();
    // One handler of each for the run: a second load subscribes nothing twice.
    static const EventHandler onLoad([&common](const EventArgs&) { common.loadTemplates(); });
    static const EventHandler onClose([&common](const EventArgs&) { common.close(); });
    static const EventHandler onInit([&common](const evt::ACTIVITY_INIT& e) { common.createIcon(e.id); });
    static const EventHandler onPanel(
        [&common](const evt::ACTIVITY_INITPANEL& e) { common.createPanel(e.id); });
    static const EventHandler onSetUpdate(
        [&common](const evt::ACTIVITY_SETUPDATE& e) { common.setUpdate(e.id); });
    static const EventHandler onReplaced(
        [&common](const evt::ACTIVITY_UPDATEACTIVITY& e) { common.updateActivity(e.id); });
    static const EventHandler onRows(
        [&common](const evt::ACTIVITY_UPDATEONEINFO& e) { common.updateOneInfo(e.id); });
    static const EventHandler onClaimed(
        [&common](const evt::ACTIVITY_UPDATEINFO& e) { common.updateInfo(e.reply); });
    static const EventHandler onChosen(
        [&common](const evt::SEVEN_CHOISERESULT& e) { common.choiseResult(e.key, e.chosen); });
    static const EventHandler onPreview(
        [&common](const evt::ACTIVITY_PREVIEW& e) { common.updatePreviewData(e.reply); });
    // The list is rebuilt at every entry with no tips; the held activities' own rows say which are tipped,
    // so the activity button is red before the window ever opens.
    static const EventHandler onEnterMain(
        [](const EventArgs&) { ActivityDataPool::get().checkCommenActTip(); });
    EventManager::registEvent(EVT::ENTER_MAIN, onEnterMain);
    EventManager::registEvent(EVT::ACTIVITY_LOADINFO, onLoad);
    EventManager::registEvent(EVT::ACTIVITY_CLOSE, onClose);
    for (const EventHandler* typed :
         {&onInit, &onPanel, &onSetUpdate, &onReplaced, &onRows, &onClaimed, &onChosen, &onPreview}) {
        // These handlers are built from a typed event, so they are registered without an event id,
        // unlike the three above.
        EventManager::registEvent(*typed);
    }
}

}  // namespace

// A renderer, not a data pool (its records are ActivityDataPool's): the panels it builds are run state.
HG_REGISTER_STATE("ActivityCommon", [] { ActivityCommon::get().reset(); });
HG_REGISTER_MODULE("app/ui/activity/ActivityCommon", loadCommonPage);
