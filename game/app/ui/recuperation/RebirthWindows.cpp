/*
 * Runs the rebirth tabs, which return an item's growth for a price, on one shared window. Each tab
 * supplies a Config (kind, layout, texts, effects) and a facts function that turns the chosen
 * entry into rows, stars and a stage picture. The picker's choice arrives through onList, drawSlot
 * displays it, reborn sends the uuids, and onComplete empties the slot and hands the returned
 * records to onCompleted. Events are shared with the other recycling windows, so both handlers
 * compare the kind before they touch chooselist_.
 */
#include "app/ui/recuperation/RebirthWindows.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/Openers.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/boxEquipment/BoxEquipment.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/recuperation/RecoverChooseUI.h"
#include "app/ui/recuperation/RecuperationEvents.h"
#include "app/ui/recuperation/RecuperationWindowIds.h"
#include "app/ui/recuperation/RecycleMsg.h"
#include "app/ui/recuperation/RecycleView.h"

#include <string>

HG_REGISTER_WINDOW(WJRebornUI);
HG_REGISTER_WINDOW(BWRebornUI);
HG_REGISTER_WINDOW(ZBRebornUI);
HG_REGISTER_WINDOW(AQRebornUI);
HG_REGISTER_WINDOW(WingRebornUI);
HG_REGISTER_WINDOW(HBReborn);

namespace {

// The function id whose open level a hero must reach before heroFacts shows the awakening stars.
constexpr std::int64_t kAwakeningFunction = 26;
constexpr const char* kLitAwakeningStar = "common/xingxing2.png";
constexpr const char* kGrayStar = "yangcheng/xingxingdi.png";
// Ordered by wing colour from 1 up: wingFacts reads entry colour - 1, so the order has to follow
// the colours.
constexpr std::array<const char*, 7> kWingGrades{"fanp", "liangp", "shangp", "jingp",
                                                 "jip",  "xianp",  "shenp"};

using RecycleView::effectPath;
using RecycleView::num;

// Reads the star level from the first record of exdata. An item without such records counts as 0
// stars, and front is not called on an empty list.
std::int64_t firstStar(const auto& exdata) {
    return exdata.empty() ? 0 : std::int64_t{exdata.front().upstarlevel};
}

}  // namespace

// ---- the design ----

void RecycleRebirthUI::init(const UIArgs& args) {
    GameUI::init(args);
    // Stored before the handlers are registered, because they compare event kinds with
    // config_.kind, and before build, which takes its layout from it.
    config_ = config();
    registMember<&RecycleRebirthUI::onList>();
    registMember<&RecycleRebirthUI::onComplete>();
}

void RecycleRebirthUI::build() {
    WidgetBinder binder = bindLayout(config_.layout);
    // The add button goes through pressAdd with its candidate test, while the picture opens the
    // picker directly: it is visible when the slot is filled, so there is already a choice to hand
    // over.
    widgets_ = Widgets{
        .add = binder.onClickRef<engine::ui::Button>("//Button_add", [this] { pressAdd(); }),
        .picture = binder.onClickRef<engine::ui::ImageView>("//Image_pic", [this] { openPicker(); }),
        .nameBox = binder.ref<engine::Node>("//Panel_nameBox"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .before = binder.ref<engine::Node>("//Panel_before"),
        .after = binder.ref<engine::Node>("//Panel_after"),
        .starRow = binder.ref<engine::Node>("//Panel_stars"),
        .stars = refsOf<engine::ui::ImageView, kStars>([&](std::size_t i) -> engine::ui::ImageView& {
            // Layout names count from 1, so index 0 binds Image_star1. The rows below follow the
            // same pattern.
            return binder.ref<engine::ui::ImageView>("//Image_star" + std::to_string(i + 1));
        }),
    };
    binder.onClick<engine::ui::Widget>("//Panel_touch", [this] { openPicker(); })->setVisible(false);
    rows_ = partsOf<Row, kRows>([&](std::size_t i) {
        const std::string n = std::to_string(i + 1);
        return Row{.panel = binder.ref<engine::Node>("//Panel_row" + n),
                   .title = binder.ref<engine::ui::Text>("//Text_rowTitle" + n),
                   .value = binder.ref<engine::ui::Text>("//Text_row" + n),
                   .stage = binder.ref<engine::ui::ImageView>("//Image_rowStage" + n)};
    });
    for (std::size_t i = 0; i < kStars; ++i) {
        widgets_->stars[i]->setVisible(false);
    }
    // A text id of 0 means that the literal text is used. The wing tab gives neither, which leaves
    // both hint labels blank. The same hint goes to two labels.
    const std::string hint =
        config_.hint.textId != 0 ? GlobalFun::getConsStr(config_.hint.textId) : config_.hint.text;
    binder.need<engine::ui::Text>("//Text_hint1")->setString(hint);
    binder.need<engine::ui::Text>("//Text_hint2")->setString(hint);
    binder.need<engine::ui::Text>("//Text_price")->setString(std::to_string(price()));
    binder.onClick("//Button_reborn", [this] { reborn(); });
    // The row is copied into the handler, so the button does not depend on config_ afterwards.
    binder.onClick("//Button_help", [row = config_.helpRow] { GlobalFun::showHelp(row); });
    // An empty slot shows only its add sign: the layout's picture would take its presses.
    drawSlot();
}

// Releases the effect data the tab lists in its config; a tab with an empty list, such as the soul
// weapon's, releases nothing.
void RecycleRebirthUI::teardown() {
    for (const std::string& effect : config_.effects) {
        GlobalFun::removeArmatureData(effectPath(effect));
    }
}

// A list without a kind is taken too; one for another kind is ignored. The whole choice is
// replaced, so an empty list brings back the add sign.
void RecycleRebirthUI::onList(const evt::HUISHOU_UPDATE_CHECKBOXLIST& list) {
    if (list.kind && *list.kind != config_.kind) {
        return;
    }
    chooselist_ = list.list;
    drawSlot();
}

// Redraws everything from chooselist_. The add sign and the "before" panel are the exact opposite
// of the name, picture and "after" panel. With an empty slot the rows and stars are left as they
// were.
void RecycleRebirthUI::drawSlot() {
    const bool filled = !chooselist_.empty();
    widgets_->add->setVisible(!filled);
    widgets_->before->setVisible(!filled);
    widgets_->nameBox->setVisible(filled);
    widgets_->after->setVisible(filled);
    widgets_->picture->setVisible(filled);
    if (!filled) {
        return;
    }
    // The first entry alone is displayed, although reborn sends the uuids of the whole list.
    const RecycleEntry& entry = chooselist_.front();
    const RecycleView::Look look = RecycleView::lookOf(entry);
    RecycleView::setName(widgets_->name, look.name, look.color);
    RecycleView::setPicture(widgets_->picture, look.picture);
    const Facts facts = factsOf(entry);
    for (std::size_t i = 0; i < kRows; ++i) {
        Row& row = (*rows_)[i];
        // A row without a value disappears, so facts can leave gaps. The second row is the
        // exception: it also stays for a stage picture alone, as with hidden weapons, where the
        // value text is hidden and the picture takes its part.
        row.panel->setVisible(facts.rows[i].has_value() || (i == 1 && facts.stageImage));
        row.value->setVisible(facts.rows[i].has_value());
        row.value->setString(facts.rows[i].value_or(""));
        // Without a title from the facts, the label keeps the text it already has.
        if (facts.titles[i]) {
            row.title->setString(*facts.titles[i]);
        }
        row.stage->setVisible(i == 1 && facts.stageImage.has_value());
        if (i == 1 && facts.stageImage) {
            RecycleView::setPicture(row.stage, *facts.stageImage);
        }
    }
    widgets_->starRow->setVisible(facts.starPlaces > 0);
    // Three states for each star: lit, gray or hidden. With 3 places and 2 lit, the first two get
    // the lit picture, the third the gray one, and the rest are hidden. Lit stars beyond the
    // places have no effect.
    for (std::size_t i = 0; i < kStars; ++i) {
        const bool place = i < facts.starPlaces;
        widgets_->stars[i]->setVisible(place);
        if (place) {
            widgets_->stars[i]->loadTexture(i < facts.starsLit ? facts.litStar : kGrayStar);
        }
    }
}

void RecycleRebirthUI::pressAdd() {
    // Candidates are looked up at the press instead of being kept, so the test follows the current
    // inventory.
    if (RecycleData::candidates(config_.kind).empty()) {
        config_.addNoCandidate.show();
        return;
    }
    openPicker();
}

// The present choice goes along so that the picker knows what is already in the slot.
void RecycleRebirthUI::openPicker() {
    showUI(eUI::UI_RecoverChoose, RecoverChooseUI::Args{.kind = config_.kind, .choice = chooselist_});
}

void RecycleRebirthUI::reborn() {
    if (chooselist_.empty()) {
        config_.rebornEmpty.show();
        return;
    }
    // The price is tested once for the whole request, not once per entry. A refusal leaves the
    // choice as it is, so the player can press again.
    if (!PlayerData::get().isGoodsEnough(RewardType::unbind, static_cast<double>(price()))) {
        return;
    }
    std::vector<std::string> uuids;
    for (const RecycleEntry& entry : chooselist_) {
        uuids.push_back(entry.uuid);
    }
    // The slot stays filled after the send; onComplete empties it when the server's answer
    // arrives.
    RecycleMsg::SendCS_Recycle(config_.kind, uuids);
}

void RecycleRebirthUI::onComplete(const evt::HUISHOU_CS_OPERATOR_COMPLETE& done) {
    // The wing-gem completion carries no kind; rebirths of other kinds are not this window's.
    if (!done.kind || *done.kind != config_.kind) {
        return;
    }
    // Emptied before onCompleted runs, so an override that opens another window leaves a cleared
    // slot behind it.
    chooselist_.clear();
    drawSlot();
    // An answer without records becomes an empty list, so an override can walk it without a test.
    onCompleted(done.records.value_or(std::vector<RecyclePreviewRecord>{}));
}

// The default ignores the records and shows a tip; HBReborn replaces it with a list of the
// returned items.
void RecycleRebirthUI::onCompleted(const std::vector<RecyclePreviewRecord>&) {
    GlobalFun::showTips(110404);
}

namespace {

// ---- heroes ----

RecycleRebirthUI::Facts heroFacts(const RecycleEntry& entry) {
    RecycleRebirthUI::Facts facts;
    const auto* hero = entry.as<bag::HeroPtr>();
    // An entry that holds no hero gives empty facts, so drawSlot hides the rows and the stars. The
    // other facts functions treat a foreign entry the same way.
    if (hero == nullptr) {
        return facts;
    }
    const auto& data = (*hero)->data;
    facts.rows = {num(data.level), GlobalFun::getConsStr(110233, data.tplevel),
                  GlobalFun::getConsStr(110349, data.tmlevel), num(data.tmexp)};
    // All three conditions must hold: the level has reached the function's open level, the hero is
    // the main player or has a colour of 5 or more, and its exptype is not 1. The main player thus
    // passes at a lower colour. Otherwise starPlaces stays unset and the star row is hidden.
    const bool awakeningShown = data.level >= GlobalFun::getOpenLevel(kAwakeningFunction) &&
                                (isMainPlayer(data.uuid) || bag::colorOf(**hero) > 4) &&
                                (*hero)->row->exptype != 1;
    if (awakeningShown) {
        facts.starPlaces = RecycleRebirthUI::kStars;
        // One star for each full ten levels: a jxlevel of 37 lights 3, and 9 lights none.
        facts.starsLit = static_cast<std::size_t>(data.jxlevel / 10);
        facts.litStar = kLitAwakeningStar;
    }
    return facts;
}

// ---- treasures ----

RecycleRebirthUI::Facts treasureFacts(const RecycleEntry& entry) {
    RecycleRebirthUI::Facts facts;
    if (const auto* treasure = entry.as<bag::FabaoPtr>()) {
        const auto& data = (*treasure)->data;
        // The third value is left out, so that row is hidden while the fourth still shows;
        // positions match the layout's rows and must not be closed up.
        facts.rows = {num(data.level), num(data.jllevel), std::nullopt,
                      GlobalFun::getFLLevelStr(data.fllevel)};
    }
    return facts;
}

// ---- equipment ----

RecycleRebirthUI::Facts equipmentFacts(const RecycleEntry& entry) {
    RecycleRebirthUI::Facts facts;
    if (const auto* piece = entry.as<bag::EquipPtr>()) {
        const auto& data = (*piece)->data;
        facts.rows = {num(data.level), num(data.jllevel), std::nullopt, std::nullopt};
        const std::int64_t colour = bag::colorOf(**piece);
        // Colour decides how many stars can exist: 3 for colour 5, 5 for colour 6. Any other
        // colour gives 0, which hides the star row whatever the star level is.
        facts.starPlaces = colour == 5 ? 3 : colour == 6 ? 5 : 0;
        facts.starsLit = static_cast<std::size_t>(firstStar(data.exdata));
    }
    return facts;
}

// ---- hidden weapons ----

RecycleRebirthUI::Facts hiddenWeaponFacts(const RecycleEntry& entry) {
    RecycleRebirthUI::Facts facts;
    if (const auto* weapon = entry.as<pkt::AQItem>()) {
        // Indexed by stage, from 0 up, so the order of the pictures matters.
        constexpr std::array<const char*, 6> kStages{"anqi/fanpin.png",   "anqi/liangpin.png",
                                                     "anqi/shangpin.png", "anqi/jingpin.png",
                                                     "anqi/jipin.png",    "anqi/xianpin.png"};
        // The second value is left out on purpose of the layout: the stage picture set below fills
        // that row, under the title given here.
        facts.rows = {num(weapon->level), std::nullopt, std::nullopt, std::nullopt};
        facts.titles[1] = "品阶:";
        // The index is held at the last picture: stage 2 gives index 2, while stage 8 would give 5
        // instead of reading past the array.
        facts.stageImage = kStages[std::min<std::size_t>(weapon->stage, kStages.size() - 1)];
    }
    return facts;
}

// ---- wings ----

RecycleRebirthUI::Facts wingFacts(const RecycleEntry& entry) {
    RecycleRebirthUI::Facts facts;
    if (const auto* wing = entry.as<bag::WingPtr>()) {
        const auto& data = (*wing)->data;
        // The suffix is part of the value here, unlike in the other tabs. The second row shows
        // this value and the grade picture together.
        facts.rows = {num(data.level) + "级", num(data.jllevel) + "级", num(data.tplevel) + "级",
                      std::nullopt};
        // Wings get the full row of places at any colour, with the unlit ones gray.
        facts.starPlaces = RecycleRebirthUI::kStars;
        facts.starsLit = static_cast<std::size_t>(firstStar(data.exdata));
        facts.litStar = "yangcheng/xingxing.png";
        const std::int64_t colour = entry.color;
        // Colours 1 to 7 have a grade picture: 3 reads index 2 and gives wing/shangp.png. Outside
        // that range no picture is set and the second row shows its value alone.
        if (colour >= 1 && colour <= static_cast<std::int64_t>(kWingGrades.size())) {
            facts.stageImage =
                "wing/" + std::string(kWingGrades[static_cast<std::size_t>(colour - 1)]) + ".png";
        }
    }
    return facts;
}

// ---- soul weapons ----

RecycleRebirthUI::Facts soulWeaponFacts(const RecycleEntry& entry) {
    RecycleRebirthUI::Facts facts;
    if (const auto* weapon = entry.as<bag::SoulWpPtr>()) {
        const auto& data = (*weapon)->data;
        // The star level is given as a number in the fourth row, so no star places are set and the
        // star row is hidden.
        facts.rows = {num(data.qhlevel), num(data.jjlevel), std::nullopt, num(data.upstarlevel)};
        // The second and fourth rows are renamed because this tab uses the treasure layout.
        facts.titles[1] = "进阶:";
        facts.titles[3] = "升星:";
    }
    return facts;
}

}  // namespace

// ---- the tabs ----

const RecycleRebirthUI::Tab rebirthtabs::hero{
    .config = {.kind = RecycleType::WuJiangChongSheng,
               .layout = "recycle_knightRebornMainLayer.csb",
               .hint = {110161, {}},
               .helpRow = 3,
               .addNoCandidate = {110152, {}},
               .rebornEmpty = {110155, {}},
               .effects = {"eff_ui_function_huishou_3", "eff_ui_function_huishou_1"}},
    .facts = heroFacts};

// This layout also serves the equipment, hidden weapon and soul weapon tabs. A change to its node
// names or row order therefore touches all four facts functions.
const RecycleRebirthUI::Tab rebirthtabs::treasure{.config = {.kind = RecycleType::BaoWuChongSheng,
                                                             .layout = "recycle_treasureRebornMainLayer.csb",
                                                             .hint = {110162, {}},
                                                             .helpRow = 4,
                                                             .addNoCandidate = {110153, {}},
                                                             .rebornEmpty = {110155, {}},
                                                             .effects = {"eff_ui_ui_huolu_3"}},
                                                  .facts = treasureFacts};

const RecycleRebirthUI::Tab rebirthtabs::equipment{.config = {.kind = RecycleType::ZhuangBeiChongSheng,
                                                              .layout = "recycle_treasureRebornMainLayer.csb",
                                                              .hint = {110744, {}},
                                                              .helpRow = 19,
                                                              .addNoCandidate = {110807, {}},
                                                              .rebornEmpty = {110155, {}},
                                                              .effects = {"eff_ui_ui_huolu_3"}},
                                                   .facts = equipmentFacts};

const RecycleRebirthUI::Tab rebirthtabs::hiddenWeapon{
    .config = {.kind = RecycleType::AQChongSheng,
               .layout = "recycle_treasureRebornMainLayer.csb",
               .hint = {112015, {}},
               .helpRow = 35,
               .addNoCandidate = {112016, {}},
               .rebornEmpty = {110155, {}},
               .effects = {"eff_ui_ui_huolu_3"}},
    .facts = hiddenWeaponFacts};

// With an id of 0 the tips carry their text directly. The empty hint blanks both hint labels.
const RecycleRebirthUI::Tab rebirthtabs::wing{.config = {.kind = RecycleType::WingChongSheng,
                                                         .layout = "recycle_wingRebornMainLayer.csb",
                                                         .hint = {},
                                                         .helpRow = 51,
                                                         .addNoCandidate = {0, "没有可重生的神翼"},
                                                         .rebornEmpty = {0, "请先选择你要重生的神翼"},
                                                         .effects = {"eff_ui_ui_huolu_3"}},
                                              .facts = wingFacts};

const RecycleRebirthUI::Tab rebirthtabs::soulWeapon{
    .config = {.kind = RecycleType::SoulWpChongSheng,
               .layout = "recycle_treasureRebornMainLayer.csb",
               .hint = {0, "重生后返还初始魂兵及成长消耗的大部分资源"},
               .helpRow = 80,
               .addNoCandidate = {0, "Vashtor，当前没有可重生的魂兵"},
               .rebornEmpty = {110155, {}},
               .effects = {}},
    .facts = soulWeaponFacts};

// Turns the server's records into reward entries and shows them in the award window in place of
// the default tip. With no records the window still opens, with an empty list. The goods-count
// event follows so that its listeners hear of the completed rebirth.
void HBReborn::onCompleted(const std::vector<RecyclePreviewRecord>& returned) {
    std::vector<RewardEntry> rewards;
    for (const RecyclePreviewRecord& record : returned) {
        rewards.push_back(CommonAwardTips::make(static_cast<int>(record.rewardType),
                                                static_cast<int>(record.defineid), record.count));
    }
    showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = std::move(rewards)});
    EventManager::sendEvent(EVT::HUISHOU_UPDATE_GOODS_COUNT);
}
