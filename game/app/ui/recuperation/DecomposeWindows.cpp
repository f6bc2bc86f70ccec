/*
 * Runs the decompose windows of six item kinds on one base class. Each subclass supplies a
 * `Config` with its layout, texts and currency, and overrides steps such as the fill rule, the
 * picker or extra widgets where it differs. The selection lives in `chooselist_`: auto-fill,
 * picker events and the cancel buttons change it, `drawSlots()` shows it, and `decompose()` sends
 * its uuids. The list stays until the completion event, which starts the flight of the pictures
 * and then empties it.
 */
#include "app/ui/recuperation/DecomposeWindows.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/hunqi/Hunqi.h"
#include "app/ui/recuperation/RecoverChooseUI.h"
#include "app/ui/recuperation/RecuperationEvents.h"
#include "app/ui/recuperation/RecuperationWindowIds.h"
#include "app/ui/recuperation/RecycleMsg.h"
#include "app/ui/recuperation/RecycleView.h"
#include "app/ui/shopscore/Shopscore.h"

#include "engine/actions/Actions.h"

#include <string>

HG_REGISTER_WINDOW(WJRecoverUI);
HG_REGISTER_WINDOW(ZBRecoverUI);
HG_REGISTER_WINDOW(AQRecoverUI);
HG_REGISTER_WINDOW(WingRecoverUI);
HG_REGISTER_WINDOW(HBRecoverUI);
HG_REGISTER_WINDOW(HQRecoverUI);
HG_REGISTER_GUIDE_TARGET(WJRecoverUI, eUI::UI_WJRecover, "getAddBtn",
                         [](WJRecoverUI& window, const GuideTargetArgs& args) {
                             return window.getAddBtn(static_cast<int>(args.integer(0, 1)));
                         });
HG_REGISTER_GUIDE_TARGET(WJRecoverUI, eUI::UI_WJRecover, "getAutoBtn",
                         [](WJRecoverUI& window, const GuideTargetArgs&) { return window.getAutoBtn(); });
HG_REGISTER_GUIDE_TARGET(WJRecoverUI, eUI::UI_WJRecover, "getBtn",
                         [](WJRecoverUI& window, const GuideTargetArgs&) { return window.getBtn(); });
HG_REGISTER_GUIDE_TARGET(WJRecoverUI, eUI::UI_WJRecover, "getShopBtn",
                         [](WJRecoverUI& window, const GuideTargetArgs&) { return window.getShopBtn(); });

namespace {

constexpr std::int64_t kGuideHero = 23551;
constexpr int kPrivateShopJump = 17;
// Growing and shrinking together take 0.15 + 0.35 = 0.5 seconds, the same as the flight, so
// scaling and movement end at the same moment. Change the three together.
constexpr double kGrowSeconds = 0.15;
constexpr double kShrinkSeconds = 0.35;
constexpr double kFlightSeconds = 0.5;
constexpr float kFlightEndScale = 0.2f;

// Both ends count: 2, 3 and 4 pass, 1 and 5 do not.
bool greenToPurple(std::int64_t colour) {
    return colour >= 2 && colour <= 4;
}

using RecycleView::effectPath;

}  // namespace

// The id decides: {110143, {}} shows the configured text 110143, while an id of 0 shows the
// literal `text`.
void RecycleTip::show() const {
    if (textId != 0) {
        GlobalFun::showTips(textId);
    } else {
        GlobalFun::showErroTips(text);
    }
}

// ---- the design ----

void RecycleDecomposeUI::init(const UIArgs& args) {
    GameUI::init(args);
    // Filled first, because both event handlers compare kinds with it and `build()` takes the
    // layout name from it.
    config_ = config();
    registMember<&RecycleDecomposeUI::onList>();
    registMember<&RecycleDecomposeUI::onComplete>();
    candidates_ = takeCandidates();
}

void RecycleDecomposeUI::build() {
    WidgetBinder binder = bindLayout(config_.layout);
    widgets_ = Widgets{
        .collect = binder.ref<engine::Node>("//Node_collect"),
        .currencyCount = binder.ref<engine::ui::Text>("//Text_currencyCount"),
        .autoBtn = binder.onClickRef<engine::ui::Button>("//Button_auto", [this] { autoFill(); }),
        .decomposeBtn = binder.onClickRef<engine::ui::Button>("//Button_decompose", [this] { decompose(); }),
    };
    for (std::size_t i = 0; i < kSlots; ++i) {
        // The layout counts its slots from 1 and the code from 0, so index 0 binds `Panel_slot1`.
        // A layout needs the full set of named nodes for each of the `kSlots` slots.
        const std::string n = std::to_string(i + 1);
        widgets_->slots.push_back(Slot{
            .panel = binder.ref<engine::Node>("//Panel_slot" + n),
            .add = binder.onClickRef<engine::ui::Button>("//Button_add" + n, [this] { pressAdd(); }),
            .name = binder.ref<engine::ui::Text>("//Text_name" + n),
            .picture = binder.onClickRef<engine::ui::ImageView>("//Image_pic" + n, [this] { openPicker(); }),
            .cancel =
                binder.onClickRef<engine::ui::Button>("//Button_cancel" + n, [this, i] { cancelSlot(i); }),
            .stand = binder.ref<engine::Node>("//Image_stand" + n),
            .standLight = binder.ref<engine::Node>("//Image_standLight" + n),
            .frame = binder.ref<engine::ui::ImageView>("//Image_frame" + n),
            .circle = binder.ref<engine::Node>("//Node_circle" + n),
        });
    }
    auto* help = binder.need<engine::ui::Button>("//Button_help");
    // Without a help row the button is hidden, so it needs no handler.
    if (config_.helpRow) {
        binder.onClick("//Button_help", [row = *config_.helpRow] { GlobalFun::showHelp(row); });
    } else {
        help->setVisible(false);
    }
    auto* description = binder.need<engine::ui::Text>("//Text_desc");
    description->setString(config_.description.textId != 0 ? GlobalFun::getConsStr(config_.description.textId)
                                                           : config_.description.text);
    engine::Node* currencyLine = binder.need<engine::Node>("//Panel_currency");
    currencyLine->setVisible(config_.currency.has_value());
    // The name is found in two steps, from reward type to commodity id to its row, and a miss in
    // either leaves it empty. Without a mini icon the layout's picture stays.
    if (config_.currency) {
        const std::int64_t rewardType = *config_.currency;
        const std::optional<std::int64_t> commodity = SpecialRewardTypeDefineid(rewardType);
        const auto* row = commodity ? gamedata::loader().row<gamedata::CommodityRow>(*commodity) : nullptr;
        binder.need<engine::ui::Text>("//Text_currencyName")->setString(row != nullptr ? row->name : "");
        if (const std::optional<std::string_view> icon = MoneyTypeMiniIcon(rewardType)) {
            RecycleView::setPicture(binder.need<engine::ui::ImageView>("//Image_currencyIcon"),
                                    std::string(*icon));
        }
    }
    // Both hooks run after the common widgets are bound, so an override may use them.
    bindExtras(binder);
    afterBuild();
    // Empty slots show only their add signs: the layout's pictures would take their presses.
    drawSlots();
}

// Drops the animation data of exactly the effects that the config lists, so an effect missing from
// that list is not released here.
void RecycleDecomposeUI::teardown() {
    for (const std::string& effect : config_.effects) {
        GlobalFun::removeArmatureData(effectPath(effect));
    }
}

void RecycleDecomposeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Read again at each showing, since the balance may have changed while the window was hidden.
    drawCurrency();
}

void RecycleDecomposeUI::reportGuide() const {
    // Windows whose config has no `guideId`, such as wings, report nothing, so callers needn't
    // check.
    if (config_.guideId) {
        guide::touchEnd(*config_.guideId);
    }
}

void RecycleDecomposeUI::onList(const evt::HUISHOU_UPDATE_CHECKBOXLIST& list) {
    // Picks for another kind reach every loaded tab window; they are not this window's.
    if (list.kind && *list.kind != config_.kind) {
        return;
    }
    setChoice(list.list);
}

// Picks from events and auto-fill come through here, which keeps `chooselist_` within `kSlots`;
// surplus entries are cut from the end. `drawSlots()` and `fly()` pair list index and slot index
// directly.
void RecycleDecomposeUI::setChoice(RecycleSelection choice) {
    if (choice.size() > kSlots) {
        choice.resize(kSlots);
    }
    chooselist_ = std::move(choice);
    drawSlots();
}

void RecycleDecomposeUI::drawSlots() {
    for (std::size_t i = 0; i < kSlots; ++i) {
        const Slot& slot = widgets_->slots[i];
        // Entries fill the slots from the first on without gaps: with two picks, slots 1 and 2
        // show items and the others show the add sign.
        const bool filled = i < chooselist_.size();
        slot.add->setVisible(!filled);
        slot.name->setVisible(filled);
        slot.picture->setVisible(filled);
        slot.cancel->setVisible(filled);
        slot.standLight->setVisible(filled);
        slot.frame->setVisible(filled);
        slot.circle->setVisible(filled);
        slot.stand->setVisible(!filled);
        // An empty slot has no entry to read, so it must stop before `chooselist_[i]`.
        if (!filled) {
            continue;
        }
        const RecycleView::Look look = RecycleView::lookOf(chooselist_[i]);
        RecycleView::setName(slot.name, look.name, look.color);
        RecycleView::setPicture(slot.picture, look.picture);
        RecycleView::setPicture(slot.frame, RecycleView::frameOf(look.color));
    }
    drawCurrency();
}

void RecycleDecomposeUI::drawCurrency() {
    if (config_.currency) {
        widgets_->currencyCount->setString(GlobalFun::GetWan(PlayerData::get().getMoney(*config_.currency)));
    }
}

void RecycleDecomposeUI::autoFill() {
    // Items may have come or gone since the last look, so the list is taken afresh.
    candidates_ = takeCandidates();
    RecycleSelection taken;
    // A guided result replaces the rule even when it is empty. During the guide, then, a missing
    // guide hero means nothing is filled, not that other heroes are taken.
    if (const std::optional<RecycleSelection> guided = guidedFill(candidates_)) {
        taken = *guided;
    } else {
        for (const RecycleEntry& entry : candidates_) {
            if (taken.size() >= kSlots) {
                break;
            }
            // Takes passing entries in candidate order until the slots are full.
            if (fillRule(entry)) {
                taken.push_back(entry);
            }
        }
    }
    // Tells two cases apart: no candidates at all, or candidates of which none was taken.
    if (taken.empty()) {
        (candidates_.empty() ? config_.autoNoCandidate : config_.autoNonePasses).show();
    }
    // Runs for an empty result too, so an auto-fill that finds nothing also clears the earlier
    // picks.
    setChoice(std::move(taken));
    // Only the hero window reports its auto button to the guide, and it does so after the slots
    // are drawn.
    if (config_.kind == RecycleType::WuJiangFenJie) {
        reportGuide();
    }
}

void RecycleDecomposeUI::pressAdd() {
    // The tab window outlives its visits; the list made when it was created would deny items gained since.
    candidates_ = takeCandidates();
    if (candidates_.empty()) {
        config_.addNoCandidate.show();
    } else {
        openPicker();
    }
    // Reported whether the picker opened or only the tip was shown.
    reportGuide();
}

// Passes the current picks along. The answer comes back as a list event through `onList()`, not as
// a return value.
void RecycleDecomposeUI::openPicker() {
    showUI(eUI::UI_RecoverChoose, RecoverChooseUI::Args{.kind = config_.kind, .choice = chooselist_});
}

void RecycleDecomposeUI::cancelSlot(std::size_t index) {
    // Ignores a slot that holds no entry. Erasing moves later entries up: cancelling slot 1 of A,
    // B, C leaves B and C in slots 1 and 2.
    if (index < chooselist_.size()) {
        chooselist_.erase(chooselist_.begin() + static_cast<std::ptrdiff_t>(index));
        drawSlots();
    }
}

void RecycleDecomposeUI::decompose() {
    if (chooselist_.empty()) {
        config_.decomposeEmpty.show();
        return;
    }
    std::vector<std::string> uuids;
    for (const RecycleEntry& entry : chooselist_) {
        uuids.push_back(entry.uuid);
    }
    // The picks are kept after sending, because `onComplete()` still needs them to know which
    // pictures must fly.
    RecycleMsg::SendCS_Recycle(config_.kind, uuids);
    reportGuide();
}

void RecycleDecomposeUI::onComplete(const evt::HUISHOU_FJ_OPERATOR_COMPLETE& done) {
    // A completion for another kind must not clear the picks here.
    if (done.kind != config_.kind) {
        return;
    }
    // Has to come before the list is cleared, as its length tells how many slots take part.
    for (std::size_t i = 0; i < chooselist_.size() && i < kSlots; ++i) {
        fly(i);
    }
    onCompleted();
    // Cleared without a redraw, so the pictures stay visible while they fly. The callback at the
    // end of `fly()` calls `drawSlots()`, which then finds the list empty.
    chooselist_.clear();
    GlobalFun::showTips(110403);
    EventManager::sendEvent(EVT::HUISHOU_UPDATE_GOODS_COUNT);
}

void RecycleDecomposeUI::fly(std::size_t index) {
    engine::ui::ImageView* picture = widgets_->slots[index].picture;
    engine::Node* parent = picture->getParent();
    if (parent == nullptr) {
        return;
    }
    // Position and scale are saved because the flight changes the slot's own picture, which must
    // be back in place for the next pick.
    const engine::Vec2 start = picture->getPosition();
    const float scale = picture->getScale();
    // `MoveTo` works in the coordinates of the picture's parent, so the collect node's origin goes
    // to world space and from there into that parent's space.
    const engine::Vec2 target = parent->convertToNodeSpace(widgets_->collect->convertToWorldSpace({0, 0}));
    // A picture at scale 1 grows to 1.05 and then shrinks to 0.2.
    std::vector<engine::FiniteTimeActionPtr> shrink{engine::ScaleTo::create(kGrowSeconds, scale + 0.05f),
                                                    engine::ScaleTo::create(kShrinkSeconds, kFlightEndScale)};
    std::vector<engine::FiniteTimeActionPtr> steps{
        engine::Spawn::create(engine::Sequence::create(std::move(shrink)),
                              engine::MoveTo::create(kFlightSeconds, target)),
        engine::CallFunc::create([this, picture, start, scale] {
            picture->setPosition(start);
            picture->setScale(scale);
            drawSlots();
        })};
    picture->stopAllActions();
    picture->runAction(engine::Sequence::create(std::move(steps)));
}

// Slots count from 1 here: 1 returns the first button, while 0 or a number above `kSlots` returns
// null.
engine::ui::Button* RecycleDecomposeUI::getAddBtn(int slot) const {
    return slot >= 1 && slot <= static_cast<int>(kSlots)
               ? widgets_->slots[static_cast<std::size_t>(slot - 1)].add.get()
               : nullptr;
}

// ---- heroes ----

RecycleDecomposeUI::Config WJRecoverUI::config() const {
    // Auto-fill and the add button share text 110143 for an empty candidate list; 110144 is for
    // candidates that all fail the fill rule. The guide id makes the base report presses in this
    // window.
    return {.kind = RecycleType::WuJiangFenJie,
            .layout = "recycle_knightMainLayer.csb",
            .guideId = eUI::UI_WJRecover,
            .currency = RewardType::jh,
            .description = {110158, {}},
            .helpRow = 1,
            .autoNoCandidate = {110143, {}},
            .autoNonePasses = {110144, {}},
            .addNoCandidate = {110143, {}},
            .decomposeEmpty = {110146, {}},
            .effects = {"effect_huishou_fenjie", "effect_treasure_qianghua", "effect_huishou_xuanzhuan"}};
}

bool WJRecoverUI::fillRule(const RecycleEntry& entry) const {
    return greenToPurple(entry.color);
}

std::optional<RecycleSelection> WJRecoverUI::guidedFill(const RecycleSelection& candidates) const {
    // No value means "not guiding" and lets the normal fill rule run, which is different from the
    // empty list returned when the guide hero is missing.
    if (!guide::isGuiding()) {
        return std::nullopt;
    }
    RecycleSelection taken;
    for (const RecycleEntry& entry : candidates) {
        // Takes the first entry with that id only, so a player who owns several copies gets just
        // one placed.
        if (entry.defineid == kGuideHero) {
            taken.push_back(entry);
            break;
        }
    }
    return taken;
}

void WJRecoverUI::bindExtras(WidgetBinder& binder) {
    // This `widgets_` belongs to the subclass and is separate from the base's member of the same
    // name. The slots can't be reached through it.
    widgets_ = Widgets{
        .shop = binder.onClickRef<engine::ui::Button>("//Button_shop",
                                                      [this] {
                                                          TransitionManager::jump_(
                                                              std::int64_t{kPrivateShopJump});
                                                          reportGuide();
                                                      }),
        .success = binder.ref<engine::Node>("//Node_success"),
    };
    // Stays hidden until `onCompleted()` shows it.
    widgets_->success->setVisible(false);
}

// The base calls this after starting the flights and before clearing the list, so `chooselist_`
// still holds the decomposed entries here. The success node is shown for one second.
void WJRecoverUI::onCompleted() {
    engine::Node* success = widgets_->success;
    success->setVisible(true);
    GlobalFun::delayPerform(
        success, [success] { success->setVisible(false); }, 1.0);
}

// ---- equipment ----

RecycleDecomposeUI::Config ZBRecoverUI::config() const {
    // Uses the same layout as the hidden weapons, with its own currency, texts and help row.
    return {.kind = RecycleType::ZhuangBeiFenJie,
            .layout = "recycle_equipmentMainLayer.csb",
            .guideId = eUI::UI_Analyze,
            .currency = RewardType::wm,
            .description = {110159, {}},
            .helpRow = 2,
            .autoNoCandidate = {110145, {}},
            .autoNonePasses = {110150, {}},
            .addNoCandidate = {110145, {}},
            .decomposeEmpty = {110146, {}},
            .effects = {"eff_ui_ui_huolu_3"}};
}

bool ZBRecoverUI::fillRule(const RecycleEntry& entry) const {
    return greenToPurple(entry.color);
}

void ZBRecoverUI::bindExtras(WidgetBinder& binder) {
    // The shared layout has two shop buttons; this window uses the first and hides the second, and
    // the hidden-weapon window does the reverse.
    binder.onClick("//Button_shop1", [] { openMarket(toInt(Enum_Shop::chuangguan)); });
    binder.need<engine::Node>("//Button_shop2")->setVisible(false);
}

// ---- hidden weapons ----

RecycleDecomposeUI::Config AQRecoverUI::config() const {
    return {.kind = RecycleType::AQFenJie,
            .layout = "recycle_equipmentMainLayer.csb",
            .guideId = eUI::UI_Analyze,
            .currency = RewardType::anqiygb,
            .description = {151073, {}},
            .helpRow = 40,
            .autoNoCandidate = {151075, {}},
            .autoNonePasses = {151078, {}},
            .addNoCandidate = {151075, {}},
            .decomposeEmpty = {151074, {}},
            .effects = {"eff_ui_ui_huolu_3"}};
}

bool AQRecoverUI::fillRule(const RecycleEntry& entry) const {
    // The colour is looked up from the item id as a `boxequip` item, not taken from `entry.color`
    // as in the hero and equipment rules.
    return greenToPurple(GlobalFun::getShowInfoWithShowType(entry.defineid, ItemShowType::boxequip).color);
}

void AQRecoverUI::bindExtras(WidgetBinder& binder) {
    binder.onClick("//Button_shop2", [] { openMarket(toInt(Enum_Shop::anqi)); });
    binder.need<engine::Node>("//Button_shop1")->setVisible(false);
}

// ---- wings ----

RecycleDecomposeUI::Config WingRecoverUI::config() const {
    // Without a currency the base hides the currency line and `drawCurrency()` does nothing;
    // without a guide id presses aren't reported.
    return {.kind = RecycleType::WingFenJie,
            .layout = "recycle_wingMainLayer.csb",
            .guideId = std::nullopt,
            .currency = std::nullopt,
            .description = {},
            .helpRow = 50,
            .autoNoCandidate = {0, "没有符合条件的神翼"},
            .autoNonePasses = {0, "没有符合条件的神翼"},
            .addNoCandidate = {0, "当前没有符合条件的神翼！"},
            .decomposeEmpty = {0, "请选择你要分解的神翼"},
            .effects = {"eff_ui_ui_huolu_3"}};
}

bool WingRecoverUI::fillRule(const RecycleEntry& entry) const {
    // `as` gives null when the entry holds another kind of item, and such an entry is refused.
    // Wings with an inlaid gem are left out of the auto-fill; colour plays no part.
    const auto* wing = entry.as<bag::WingPtr>();
    return wing != nullptr && !RecycleData::hasInlaidGem(**wing);
}

// ---- soul weapons ----

RecycleDecomposeUI::Config HBRecoverUI::config() const {
    // Shares the wing window's layout. With no help row the help button is hidden, and the
    // description is literal text because its id is 0.
    return {.kind = RecycleType::SoulWpFenJie,
            .layout = "recycle_wingMainLayer.csb",
            .guideId = std::nullopt,
            .currency = std::nullopt,
            .description = {0, "分解闲置魂兵可返还养成资源"},
            .helpRow = std::nullopt,
            .autoNoCandidate = {0, "没有符合条件的魂兵"},
            .autoNonePasses = {0, "没有符合条件的魂兵"},
            .addNoCandidate = {0, "当前没有符合条件的魂兵！"},
            .decomposeEmpty = {0, "请选择你要分解的魂兵"},
            .effects = {"eff_ui_ui_huolu_3"}};
}

// ---- soul tools ----

RecycleDecomposeUI::Config HQRecoverUI::config() const {
    // Has a layout of its own, since this window also needs the three kind buttons and check marks
    // that `bindExtras()` binds.
    return {.kind = RecycleType::SoulToolFenJie,
            .layout = "recycle_hunqiMainLayer.csb",
            .guideId = std::nullopt,
            .currency = std::nullopt,
            .description = {0, "分解闲置魂器可返还养成资源"},
            .helpRow = std::nullopt,
            .autoNoCandidate = {0, "没有符合条件的魂器"},
            .autoNonePasses = {0, "没有符合条件的魂器"},
            .addNoCandidate = {0, "当前没有符合条件的魂器！"},
            .decomposeEmpty = {0, "请选择你要分解的魂器"},
            .effects = {"eff_ui_ui_huolu_3"}};
}

RecycleSelection HQRecoverUI::takeCandidates() const {
    // Offers only tools of the selected slot kind. `slotKind_` runs from 1 to 3, so kind 1 reads
    // `kSlotKinds[0]`.
    return RecycleData::candidates(RecycleType::SoulToolFenJie,
                                   kSlotKinds[static_cast<std::size_t>(slotKind_ - 1)]);
}

void HQRecoverUI::openPicker() {
    // The soul-tool chooser answers with the same list event; it has the choice and the slot kind.
    std::vector<bag::SoulToolPtr> picks;
    // The chooser takes tool pointers, not recycle entries, so the picks are unpacked first; an
    // entry holding anything else is skipped.
    for (const RecycleEntry& entry : chooselist_) {
        if (const auto* tool = entry.as<bag::SoulToolPtr>()) {
            picks.push_back(*tool);
        }
    }
    showUI(eUI::UI_HQChooseUI,
           hunqi::ChooseArgs{
               .mode = hunqi::kDecomposeMode,
               .posType = kSlotKinds[static_cast<std::size_t>(slotKind_ - 1)],
               .partnerpos = 0,
               .chooselist = std::move(picks),
               .formationPos = "",
               .onPicked = [](std::vector<bag::SoulToolPtr> chosen) {
                   // The callback captures nothing from this window. It rebuilds the entries and
                   // sends them as an event, which reaches `setChoice()` through `onList()`; the
                   // kind sent along keeps the other decompose windows from taking them.
                   RecycleSelection picked;
                   for (const bag::SoulToolPtr& pick : chosen) {
                       picked.push_back({pick->data.uuid, pick->data.defineid, bag::colorOf(*pick), pick});
                   }
                   EventManager::sendEvent(
                       evt::HUISHOU_UPDATE_CHECKBOXLIST{std::move(picked), RecycleType::SoulToolFenJie});
               }});
}

void HQRecoverUI::bindExtras(WidgetBinder& binder) {
    std::vector<WidgetRef<engine::Node>> checks;
    // Kind `k` ends up at `checks[k - 1]`, which `selectKind()` relies on. Each handler copies its
    // own `kind`.
    for (int kind = 1; kind <= 3; ++kind) {
        const std::string n = std::to_string(kind);
        binder.onClick("//Button_kind" + n, [this, kind] { selectKind(kind); });
        checks.emplace_back(binder.ref<engine::Node>("//Image_check" + n));
    }
    widgets_ = Widgets{.checks = std::move(checks)};
}

void HQRecoverUI::selectKind(int kind) {
    // Keeps `slotKind_` within 1 to 3, the range that the `- 1` indexing into `kSlotKinds` and
    // `checks` depends on.
    if (kind < 1 || kind > 3) {
        return;
    }
    // Changing the kind drops the current picks, which were chosen under the previous one.
    // Pressing the kind already selected clears them as well.
    setChoice({});
    slotKind_ = kind;
    // Must follow the assignment, because `takeCandidates()` reads `slotKind_`.
    candidates_ = takeCandidates();
    for (int k = 1; k <= 3; ++k) {
        // Exactly one mark stays visible: for kind 2 it is `checks[1]`.
        widgets_->checks[static_cast<std::size_t>(k - 1)]->setVisible(k == kind);
    }
}
