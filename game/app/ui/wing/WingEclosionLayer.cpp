// The wing development window's feathering and advance pages, and the advance result window.

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wing/WingDataPool.h"
#include "app/ui/wing/WingDevelopeUI.h"
#include "app/ui/wing/WingEvents.h"
#include "app/ui/wing/WingMsg.h"
#include "app/ui/wing/WingWindowIds.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

// Draws the feathering and advance tabs of the wing window, sends their requests, and shows the
// old and new wing once an advance succeeds. Both pages start in updateUI, which stores the wing,
// redraws it and rebuilds the cost statuses that the button handlers check before sending. A
// feathering reply is accepted only while a request is outstanding, and then the wing is read
// again from the bag by uuid. An advance reply is matched by uuid, opens the result window with
// the attributes kept from the last draw, and only then redraws the page. The helpers in the
// unnamed namespace are shared by both pages and the result window.
HG_REGISTER_WINDOW(WingAdvanceOK);

namespace {

engine::Color3B eclosionColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

// Adds `add` into `into` key by key, scaled by `factor`, so a partly filled star can contribute a
// fraction of its row. Keys that only `into` has stay as they are.
void eclosionAdd(gamedata::AttrMap& into, const gamedata::AttrMap& add, double factor = 1) {
    for (const auto& [key, value] : add) {
        into[key] += value * factor;
    }
}

// "name:+value" lines of a map, at most `count`.
template <class Line, std::size_t N>
void eclosionLines(const gamedata::AttrMap& attributes, const std::array<Line, N>& lines) {
    // `Line` may be a raw Text pointer (the advance page) or a widget reference (the feathering
    // page); both work through `->`.
    const auto shown = GlobalFun::getAttributeShowValue(attributes);
    std::size_t i = 0;
    for (const auto& [key, text] : shown) {
        // Attributes beyond the last label are dropped. With four labels and six attributes, the
        // first four in the map's order are shown.
        if (i >= N) {
            break;
        }
        // An earlier draw with fewer attributes may have hidden this label, so it is shown again
        // here.
        lines[i]->setVisible(true);
        lines[i]->setString(GlobalFun::ProtyName(key) + ":+" + text);
        ++i;
    }
    // Hides the labels left over, so that texts from an earlier wing with more attributes do not
    // stay on screen.
    for (; i < N; ++i) {
        lines[i]->setVisible(false);
    }
}

// The cost entries of a raw row's list column.
std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> eclosionCostList(const char* table,
                                                                                   std::int64_t key,
                                                                                   const char* column) {
    // Reads the table's raw JSON. A missing table, row or column, or a column that is not an
    // array, gives an empty list, which callers treat as a step without costs.
    std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> list;
    const gamedata::ConfigTable* found = gamedata::loader().getTable(table);
    const gamedata::Json* row = found != nullptr ? found->row(key) : nullptr;
    if (row == nullptr || !row->is_object()) {
        return list;
    }
    const auto entries = row->find(column);
    if (entries == row->end() || !entries->is_array()) {
        return list;
    }
    for (const gamedata::Json& entry : *entries) {
        if (entry.is_object()) {
            // The tuple order is reward type, id, amount, and eclosionDrawCosts unpacks it in the
            // same order. All three are the same integer type, so a swap would still compile. A
            // field the entry lacks reads as 0.
            list.emplace_back(entry.value("enctype", std::int64_t{0}), entry.value("id", std::int64_t{0}),
                              entry.value("num", std::int64_t{0}));
        }
    }
    return list;
}

// Draws up to two cost cells and returns their statuses; `dim` gets whether any is short.
std::vector<WingCostStatus> eclosionDrawCosts(
    WidgetBinder& binder, const std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>>& list,
    GameUI& host) {
    std::vector<WingCostStatus> statuses;
    // The layout has two cost cells, so later list entries are neither drawn nor given a status. A
    // cell without an entry is hidden.
    for (std::size_t i = 0; i < 2; ++i) {
        auto* cell = binder.need<engine::Node>("//Panel_cost" + std::to_string(i + 1));
        cell->setVisible(i < list.size());
        if (i >= list.size()) {
            continue;
        }
        const auto [rewardType, id, num] = list[i];
        const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(rewardType, id);
        const auto shownAs = GlobalFun::rewardType2ItemShowType(id, rewardType);
        const std::int64_t displayId = shownAs.first;
        // The item is counted and looked up under its display id and show type, which can differ
        // from the id and reward type in the table. A reward type without a show type of its own
        // is treated as a common item.
        const std::int64_t showType = shownAs.second.value_or(ItemShowType::nomalcom);
        const auto held = static_cast<std::int64_t>(GlobalFun::getGoodsCount(showType, displayId));
        auto* icon =
            binder.need<engine::ui::ImageView>("//Panel_cost" + std::to_string(i + 1) + "//Image_icon");
        UIExtends::setImage(icon, shown.icon, false);
        UIExtends::setImage(
            binder.need<engine::ui::ImageView>("//Panel_cost" + std::to_string(i + 1) + "//Image_bg"),
            std::string(GlobaVar::icon_equip_bg[static_cast<std::size_t>(
                std::clamp<std::int64_t>(shown.color, 1, 8) - 1)]),
            false);
        UIExtends::setImage(
            binder.need<engine::ui::ImageView>("//Panel_cost" + std::to_string(i + 1) + "//Image_frame"),
            std::string(GlobaVar::COLOR_FRAM[static_cast<std::size_t>(
                std::clamp<std::int64_t>(shown.color, 1, 8) - 1)]),
            false);
        auto* name = binder.need<engine::ui::Text>("//Panel_cost" + std::to_string(i + 1) + "//Label_name");
        name->setString(shown.name);
        UIExtends::setColor(name, eclosionColour(shown.color));
        auto* count = binder.need<engine::ui::Text>("//Panel_cost" + std::to_string(i + 1) + "//Label_count");
        count->setString(std::to_string(held) + "/" + std::to_string(num));
        // Holding exactly the required amount is enough: 10/10 is drawn white, 9/10 red.
        const bool enough = held >= num;
        UIExtends::setColor(count, enough ? engine::Color3B{255, 255, 255} : engine::Color3B{255, 10, 10});
        icon->setTouchEnabled(true);
        // The display id and show type are captured by value because they end with this loop pass.
        // The window is captured by reference, so it has to outlive the icon's handler.
        UIExtends::onClicked(icon, [&host, displayId, showType](engine::ui::Widget*) {
            host.showUI(eUI::UI_DropinfoAcquire,
                        DropinfoAcquireUI::Args{.defineid = displayId, .showType = showType});
        });
        // Filled by position in the order of WingCostStatus: enough, id, rewardType, kind. The id
        // kept is the table's, not the display id used for the icon.
        statuses.push_back({enough, id, rewardType, showType});
    }
    return statuses;
}

engine::Node::Ptr eclosionEffect(engine::Node& area, const engine::Node::Ptr& old, const std::string& name,
                                 float scale = 1) {
    // Takes the previous effect off the area first, since otherwise each redraw would stack
    // another one on top. Callers keep the returned node and pass it back as `old` next time; null
    // means there is nothing to remove.
    if (old != nullptr) {
        old->removeFromParent();
    }
    engine::Armature::Ptr effect = GlobalFun::addNamedUiEffect(area, name);
    if (effect != nullptr) {
        effect->setScale(scale);
    }
    return effect;
}

// The `advanced` column of a wing row: the next wing of its line, 0 on the last.
std::int64_t eclosionAdvanced(std::int64_t defineid) {
    // A missing table, row or column and a value that is not a number all give 0, so such a wing
    // is treated like the last of its line.
    const gamedata::ConfigTable* table = gamedata::loader().getTable("wings");
    const gamedata::Json* row = table != nullptr ? table->row(defineid) : nullptr;
    if (row == nullptr || !row->is_object()) {
        return 0;
    }
    const auto found = row->find("advanced");
    return found != row->end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

}  // namespace

// ---- feathering ----

WingEclosionLayer::WingEclosionLayer(WingDevelopeUI& host) : host_(host) {
    // loadLayer gives an empty layer when the layout cannot be loaded, so `root_` can be
    // dereferenced below either way.
    root_ = loadLayer(kLayout, "WingEclosionLayer");
    WidgetBinder binder = host_.pageBinder(*root_, kLayout);
    widgets_ = Widgets{
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .wingArea = binder.ref<engine::Node>("//Panel_wing"),
        .stars = refsOf<engine::Node, 7>([&](std::size_t i) -> auto& {
            return binder.ref<engine::Node>("//Image_star" + std::to_string(i + 1));
        }),
        .lights = refsOf<engine::Node, 7>([&](std::size_t i) -> auto& {
            return binder.ref<engine::Node>("//Image_star" + std::to_string(i + 1) + "//Image_light");
        }),
        .current = binder.ref<engine::Node>("//Panel_current"),
        .curLines = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::Text>("//Panel_current//Label_attr" + std::to_string(i + 1));
        }),
        .next = binder.ref<engine::Node>("//Panel_next"),
        .nextLines = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::Text>("//Panel_next//Label_attr" + std::to_string(i + 1));
        }),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_exp"),
        .exp = binder.ref<engine::ui::Text>("//Label_exp"),
        .max = binder.ref<engine::Node>("//Image_max"),
        .maxText = binder.ref<engine::ui::Text>("//Label_max"),
        .costPanel = binder.ref<engine::Node>("//Panel_costs"),
        .feather = binder.onClickRef<engine::ui::Widget>("//Button_yh", [this] { onEclosion(); }),
        .autoButton = binder.onClickRef<engine::ui::Widget>("//Button_auto", [this] { onEclosionAuto(); }),
        .autoTitle = binder.ref<engine::ui::ImageView>("//Image_autoTitle"),
        .starUp = binder.ref<engine::Node>("//Panel_starUp"),
        .floatArea = binder.ref<engine::Node>("//Panel_float"),
    };
    // The star-up panel is visible only while its effect plays; onEclosionResp shows it and hides
    // it again.
    widgets_->starUp->setVisible(false);
    // The handler captures `this` and is registered under it, so the destructor has to remove it
    // before the page is gone.
    EventManager::registEvent(EventHandler([this](const evt::WINGYUHUA_OK& done) { onEclosionResp(done); }),
                              this);
}

WingEclosionLayer::~WingEclosionLayer() {
    EventManager::removeObjectAllFunc(EVT::WINGYUHUA_OK, this);
}

gamedata::AttrMap WingEclosionLayer::currentAttributes(const std::vector<const bag::WingsUpstarRow*>& rows,
                                                       std::int64_t colour, std::int64_t stars, double exp) {
    gamedata::AttrMap sum;
    // Each star already gained adds its own row in full, both `equip_maxatk` and `equip_extatk`.
    // The second bound stops at the rows the table has.
    for (std::int64_t p = 1; p <= stars && p <= static_cast<std::int64_t>(rows.size()); ++p) {
        eclosionAdd(sum, rows[static_cast<std::size_t>(p - 1)]->equip_maxatk);
        eclosionAdd(sum, rows[static_cast<std::size_t>(p - 1)]->equip_extatk);
    }
    // Experience counts only while stars are still to be gained, and it is measured against the
    // row at position `colour`. With colour 3, 1 star and 50 experience where row 3 needs 200, the
    // sum is all of row 1 plus 50 / 200 = 0.25 of row 3's `equip_maxatk`. `equip_extatk` comes
    // only with a finished star.
    if (exp > 0 && stars < colour && colour >= 1 && colour <= static_cast<std::int64_t>(rows.size())) {
        const bag::WingsUpstarRow* starRow = rows[static_cast<std::size_t>(colour - 1)];
        // Guards the division below against a row with no experience requirement.
        if (starRow->equip_maxexp > 0) {
            eclosionAdd(sum, starRow->equip_maxatk, exp / starRow->equip_maxexp);
        }
    }
    return sum;
}

void WingEclosionLayer::updateUI(const bag::WingPtr& wing) {
    // Without a wing or its table row the page keeps what it last drew.
    if (!wing || wing->row == nullptr) {
        return;
    }
    wing_ = wing;
    uuid_ = wing->data.uuid;
    // The rows depend on the wing's star type and are kept, so a redraw after a reply uses them
    // without another lookup. They must be set before refreshLayer, which reads them.
    rows_ = WingDataPool::get().getWingUpstarCfg(wing->row->star_type);
    refreshLayer();
}

void WingEclosionLayer::refreshLayer() {
    if (!wing_ || wing_->row == nullptr) {
        return;
    }
    // Redraws everything from `wing_` and `rows_`, and rebuilds `costs_`, which sendUpStarMsg
    // relies on.
    effect_ = eclosionEffect(*widgets_->wingArea, effect_, wing_->row->effect);
    widgets_->name->setString(wing_->row->wingsname);
    UIExtends::setColor(widgets_->name, eclosionColour(wing_->row->color));
    const std::int64_t colour = wing_->row->color;
    // A wing without extra data counts as having no stars and no experience.
    const std::int64_t stars = wing_->data.exdata.empty() ? 0 : wing_->data.exdata.front().upstarlevel;
    const double exp = wing_->data.exdata.empty() ? 0 : wing_->data.exdata.front().upstarexp;
    for (std::size_t i = 0; i < widgets_->stars.size(); ++i) {
        const auto slot = static_cast<std::int64_t>(i + 1);
        // The wing's colour is also its number of stars. Colour 5 with 2 stars shows five star
        // slots, two of them lit, and hides the last two.
        widgets_->stars[i]->setVisible(slot <= colour);
        widgets_->lights[i]->setVisible(slot <= stars);
    }
    widgets_->current->setVisible(stars > 0 || exp > 0);
    eclosionLines(currentAttributes(rows_, colour, stars, exp), widgets_->curLines);
    // With every star of this colour gained, the bar, costs, next side and both buttons give way
    // to the maximum notice.
    const bool full = stars >= colour;
    widgets_->bar->setVisible(!full);
    widgets_->exp->setVisible(!full);
    widgets_->costPanel->setVisible(!full);
    widgets_->next->setVisible(!full);
    widgets_->max->setVisible(full);
    widgets_->feather->setVisible(!full);
    widgets_->autoButton->setVisible(!full);
    if (full) {
        // Colour 7 and above gets the text for the highest level; lower colours are told to
        // advance the wing to go on feathering.
        widgets_->maxText->setString(colour >= 7 ? "已羽化至最高等级" : "进阶至更高品质后可继续羽化");
        costs_.clear();
        return;
    }
    // The next side shows the total with all stars of this colour, not the gain of one star: the
    // star count passed in is `colour`, with no experience.
    eclosionLines(currentAttributes(rows_, colour, colour, 0), widgets_->nextLines);
    const bag::WingsUpstarRow* starRow = colour >= 1 && colour <= static_cast<std::int64_t>(rows_.size())
                                             ? rows_[static_cast<std::size_t>(colour - 1)]
                                             : nullptr;
    const double cap = starRow != nullptr ? starRow->equip_maxexp : 0;
    // Rounded down, so the bar does not look full too early: 199 of 200 gives 99. A cap of 0
    // leaves the bar empty instead of dividing by it.
    widgets_->bar->setPercent(cap > 0 ? static_cast<float>(std::floor(exp / cap * 100)) : 0);
    widgets_->exp->setString("Exp:" + std::to_string(static_cast<std::int64_t>(exp)) + "/" +
                             std::to_string(static_cast<std::int64_t>(cap)));
    UIExtends::setBtnStateEnable(widgets_->feather, true);
    UIExtends::setBtnStateEnable(widgets_->autoButton, true);
    WidgetBinder binder = host_.pageBinder(*root_, kLayout);
    // The price comes from the same row as the experience cap. Without that row an empty list is
    // passed, which hides both cost cells.
    costs_ = eclosionDrawCosts(binder,
                               starRow != nullptr ? eclosionCostList("wings_upstar", starRow->defineid, "use")
                                                  : decltype(eclosionCostList("", 0, "")){},
                               host_);
    // Short costs only dim the buttons: a press still leads to the source window.
    if (std::any_of(costs_.begin(), costs_.end(), [](const WingCostStatus& c) { return !c.enough; })) {
        UIExtends::setBtnStateEnable(widgets_->feather, false);
        UIExtends::setBtnStateEnable(widgets_->autoButton, false);
        widgets_->feather->setTouchEnabled(true);
        widgets_->autoButton->setTouchEnabled(true);
    }
}

void WingEclosionLayer::setAuto(bool on) {
    // The flag and the button's picture change together here, so the button shows stop exactly
    // while automatic feathering is on.
    isAutoUpStar_ = on;
    UIExtends::setImage(widgets_->autoTitle, on ? kStopImage : kAutoImage, false);
}

void WingEclosionLayer::sendUpStarMsg() {
    // Checks the statuses of the last redraw in order. The first short cost opens its source
    // window, ends automatic feathering and returns before anything is sent or marked as waiting,
    // so the buttons keep working.
    for (const WingCostStatus& cost : costs_) {
        if (!cost.enough) {
            host_.showUI(eUI::UI_DropinfoAcquire,
                         DropinfoAcquireUI::Args{
                             .defineid = cost.id, .showType = cost.kind, .rewardType = cost.rewardType});
            setAuto(false);
            return;
        }
    }
    // Marked before sending because onEclosionResp drops replies that arrive while this flag is
    // off.
    iswaiting_ = true;
    WingMsg::SendCS_WingUpdateStar(uuid_);
}

void WingEclosionLayer::onEclosion() {
    // A single press does nothing while automatic feathering runs or a reply is still due, so
    // requests do not overlap.
    if (!isAutoUpStar_ && !iswaiting_) {
        sendUpStarMsg();
    }
}

void WingEclosionLayer::onEclosionAuto() {
    if (!isAutoUpStar_ && !iswaiting_) {
        // Automatic mode goes on before the send because sendUpStarMsg switches it off again when
        // a cost is short; in the reverse order it would stay on with no request under way.
        setAuto(true);
        sendUpStarMsg();
        return;
    }
    // Reached when automatic mode is on, which stops it, or when a single request is still
    // waiting, where the press starts nothing. A request already sent is not recalled; its reply
    // still redraws the page.
    setAuto(false);
}

void WingEclosionLayer::stopRunning() {
    // Leaving the tab ends automatic feathering and stops waiting, so a reply that comes in
    // afterwards is ignored. The next selection of the tab redraws through updateUI.
    setAuto(false);
    iswaiting_ = false;
}

void WingEclosionLayer::onEclosionResp(const evt::WINGYUHUA_OK& done) {
    if (!iswaiting_) {
        return;
    }
    // The new stars and experience are read from the bag, not from the reply, so the bag's record
    // has to be up to date before this event is raised.
    wing_ = InventoryData::get().GetWingDataWithUUID(uuid_);
    iswaiting_ = false;
    // This result type plays the star-up effect and ends automatic mode, so feathering on takes a
    // new press. The redraw waits until the effect has finished.
    if (done.uptype == 2) {
        setAuto(false);
        widgets_->starUp->setVisible(true);
        const auto finish = [this] {
            widgets_->starUp->setVisible(false);
            refreshLayer();
        };
        // The redraw normally hangs on the effect's end callback. When the effect file cannot be
        // found there is no such callback, so `finish` runs at once and the panel does not stay
        // open.
        if (engine::FileUtils::get().fullPathForFilename(GlobalFun::effectFilePath(kStarEffect)).empty()) {
            engine::log::error("WingEclosionLayer: the effect {} is missing; the page redraws at once",
                               kStarEffect);
            finish();
            return;
        }
        engine::Armature::Ptr effect =
            GlobalFun::createUiEffect(kStarEffect, 0, [finish](engine::Armature* node) {
                node->removeFromParent();
                finish();
            });
        widgets_->starUp->addChild(effect);
        return;
    }
    refreshLayer();
    // Values above 1 count as a critical gain: 1 shows the plain success text in green, 2 the
    // critical one in yellow.
    const bool lucky = done.isluck > 1;
    auto text = engine::ui::Text::create(
        std::string(lucky ? "暴击" : "成功") + " 经验:+" + std::to_string(done.addexp),
        std::string(GAME_FONT), 24);
    UIExtends::setColor(text.get(), lucky ? engine::Color3B{155, 155, 0} : engine::Color3B{21, 155, 0});
    text->enableOutline({0, 0, 0, 255}, 1);
    // Starts at nothing, grows to full size in 0.1 seconds, stays for 0.2 and then removes itself,
    // so repeated gains leave no labels behind.
    text->setScale(0);
    widgets_->floatArea->addChild(text);
    text->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1, 1.0f),
                                             engine::DelayTime::create(0.2), engine::Hide::create(),
                                             engine::RemoveSelf::create()));
    if (isAutoUpStar_) {
        GlobalFun::delayPerform(
            root_.get(),
            [this] {
                // Both flags are checked again because they can change during the half second. If
                // the player stops and restarts in that time, the restart sends at once and sets
                // the waiting flag, so this older timer does not send a second request.
                if (isAutoUpStar_ && !iswaiting_) {
                    sendUpStarMsg();
                }
            },
            kAutoDelay);
    }
}

// ---- advance ----

WingAdvanceLayer::WingAdvanceLayer(WingDevelopeUI& host) : host_(host) {
    root_ = loadLayer(kLayout, "WingAdvanceLayer");
    WidgetBinder binder = host_.pageBinder(*root_, kLayout);
    widgets_ = Widgets{
        .nextSide = binder.ref<engine::Node>("//Panel_next"),
        .costPanel = binder.ref<engine::Node>("//Panel_costs"),
        .max = binder.ref<engine::Node>("//Image_max"),
        .advance = binder.onClickRef<engine::ui::Widget>("//Button_advance", [this] { onClickAdvance(); }),
    };
    // Registered under `this` like the feathering page's handler, and removed in the destructor
    // for the same reason.
    EventManager::registEvent(EventHandler([this](const evt::WINGJINJIE_OK& done) { onAdvanceResp(done); }),
                              this);
}

WingAdvanceLayer::~WingAdvanceLayer() {
    EventManager::removeObjectAllFunc(EVT::WINGJINJIE_OK, this);
}

void WingAdvanceLayer::updateUI(const bag::WingPtr& wing) {
    if (!wing || wing->row == nullptr) {
        return;
    }
    wing_ = wing;
    WidgetBinder binder = host_.pageBinder(*root_, kLayout);
    const WingDataPool& pool = WingDataPool::get();
    // Fills one half of the page; the prefix picks the panel, `current` or `next`. A wing without
    // a table row gets an empty name and colour 1.
    const auto side = [&binder](const std::string& prefix, std::int64_t defineid) {
        const auto* row = gamedata::loader().row<bag::WingsRow>(defineid);
        auto* name = binder.need<engine::ui::Text>("//Panel_" + prefix + "//Label_name");
        name->setString(row != nullptr ? row->wingsname : std::string());
        const std::int64_t colour = row != nullptr ? row->color : 1;
        UIExtends::setColor(name, eclosionColour(colour));
        UIExtends::setImage(binder.need<engine::ui::ImageView>("//Panel_" + prefix + "//Image_quality"),
                            std::string(GlobaVar::Wing_Quality_Img[static_cast<std::size_t>(
                                std::clamp<std::int64_t>(colour, 1, 7) - 1)]),
                            false);
    };
    side("current", wing->data.defineid);
    // Kept as a member because the result window needs these attributes after the wing has
    // changed.
    oldProp_ = pool.calcBasicProp(wing->data.defineid, wing->data.level, wing->data.tplevel);
    std::array<engine::ui::Text*, 4> lines{};
    for (std::size_t i = 0; i < 4; ++i) {
        lines[i] = binder.need<engine::ui::Text>("//Panel_current//Label_attr" + std::to_string(i + 1));
    }
    eclosionLines(oldProp_, lines);
    // Zero means there is no further wing. onClickAdvance tests the same value, so it also blocks
    // the request.
    next_ = eclosionAdvanced(wing->data.defineid);
    const bool last = next_ == 0;
    widgets_->nextSide->setVisible(!last);
    widgets_->costPanel->setVisible(!last);
    widgets_->advance->setVisible(!last);
    widgets_->max->setVisible(last);
    // Nothing of the next wing is drawn for the last one, and the old costs are cleared so that
    // none from an earlier wing remain.
    if (last) {
        costs_.clear();
        return;
    }
    side("next", next_);
    // Calculated with the current wing's level and breakthrough level, so the difference between
    // the two sides comes from the definition alone.
    curProp_ = pool.calcBasicProp(next_, wing->data.level, wing->data.tplevel);
    for (std::size_t i = 0; i < 4; ++i) {
        lines[i] = binder.need<engine::ui::Text>("//Panel_next//Label_attr" + std::to_string(i + 1));
    }
    eclosionLines(curProp_, lines);
    // The price is stored under the id of the wing to be reached, not the one being advanced.
    costs_ = eclosionDrawCosts(binder, eclosionCostList("wings_advanced", next_, "consume"), host_);
}

void WingAdvanceLayer::onClickAdvance() {
    if (!wing_ || wing_->row == nullptr || next_ == 0) {
        return;
    }
    const std::int64_t stars = wing_->data.exdata.empty() ? 0 : wing_->data.exdata.front().upstarlevel;
    // Stars are checked before costs, so a wing that is not fully feathered gets the tip and no
    // source window. A colour 4 wing with 3 stars is told to reach 4 first.
    if (stars < wing_->row->color) {
        GlobalFun::showErroTips(fmt::format("请先羽化至{}星方可进阶", wing_->row->color));
        return;
    }
    // As with feathering, the first short cost opens its source window and nothing is sent.
    for (const WingCostStatus& cost : costs_) {
        if (!cost.enough) {
            host_.showUI(eUI::UI_DropinfoAcquire,
                         DropinfoAcquireUI::Args{
                             .defineid = cost.id, .showType = cost.kind, .rewardType = cost.rewardType});
            return;
        }
    }
    WingMsg::SendCS_WingJinjie(wing_->data.uuid);
}

void WingAdvanceLayer::onAdvanceResp(const evt::WINGJINJIE_OK& done) {
    // A reply for another wing than the one on the page is ignored.
    if (!wing_ || done.record.uuid != wing_->data.uuid) {
        return;
    }
    // Has to come before updateUI, which replaces `wing_`, `oldProp_` and `curProp_` with the
    // values of the new wing and its own next step.
    host_.showUI(eUI::UI_WingAdvanceOK, WingAdvanceOK::Args{.oldCfg = wing_->data.defineid,
                                                            .curCfg = done.record.defineid,
                                                            .oldProp = oldProp_,
                                                            .curProp = curProp_});
    // The wing keeps its uuid through the advance, so the page goes straight on to the following
    // step of the line, or to the maximum notice.
    updateUI(InventoryData::get().GetWingDataWithUUID(done.record.uuid));
}

// ---- the advance result ----

void WingAdvanceOK::init(const UIArgs& args) {
    GameUI::init(args);
    // build takes the ids and attributes from this copy, so the window does not depend on the page
    // that opened it.
    args_ = readArgs<Args>(args);
}

void WingAdvanceOK::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Either row may be missing; its name is then left empty and drawn in the colour for quality
    // 1.
    const auto* before = gamedata::loader().row<bag::WingsRow>(args_.oldCfg);
    const auto* after = gamedata::loader().row<bag::WingsRow>(args_.curCfg);
    auto* oldName = binder.need<engine::ui::Text>("//Label_oldName");
    oldName->setString(before != nullptr ? before->wingsname : std::string());
    UIExtends::setColor(oldName, eclosionColour(before != nullptr ? before->color : 1));
    auto* newName = binder.need<engine::ui::Text>("//Label_newName");
    newName->setString(after != nullptr ? after->wingsname : std::string());
    UIExtends::setColor(newName, eclosionColour(after != nullptr ? after->color : 1));
    eclosionEffect(binder.ref<engine::Node>("//Panel_wing"), nullptr, after != nullptr ? after->effect : "");
    const auto oldShown = GlobalFun::getAttributeShowValue(args_.oldProp);
    const auto newShown = GlobalFun::getAttributeShowValue(args_.curProp);
    std::size_t i = 0;
    // The new wing's attributes decide the rows, four at most, and the old value is looked up by
    // the same key. An attribute the old wing lacked shows as +0; one that only the old wing had
    // gets no row.
    for (const auto& [key, text] : newShown) {
        if (i >= 4) {
            break;
        }
        const std::string n = std::to_string(i + 1);
        const auto old = oldShown.find(key);
        binder.need<engine::ui::Text>("//Label_oldTitle" + n)->setString(GlobalFun::ProtyName(key) + ":");
        binder.need<engine::ui::Text>("//Label_old" + n)
            ->setString("+" + (old != oldShown.end() ? old->second : "0"));
        binder.need<engine::ui::Text>("//Label_newTitle" + n)->setString(GlobalFun::ProtyName(key) + ":");
        binder.need<engine::ui::Text>("//Label_new" + n)->setString("+" + text);
        ++i;
    }
    // Hides all four labels of each unused row: old title, old value, new title and new value.
    for (; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        for (const char* label : {"//Label_oldTitle", "//Label_old", "//Label_newTitle", "//Label_new"}) {
            binder.need<engine::ui::Text>(label + n)->setVisible(false);
        }
    }
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_continue"));
    auto* root = binder.need<engine::ui::Widget>("//Panel_root");
    // The whole root panel takes the touch, so a tap on it closes the window without a separate
    // button.
    root->setTouchEnabled(true);
    UIExtends::onClicked(root, [this](engine::ui::Widget*) { close(); });
}
