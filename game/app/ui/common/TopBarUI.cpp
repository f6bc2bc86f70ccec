/*
 * Shows a player's figures in a window's layout and animates their changes. entrance finds the
 * panel, bind looks up the widgets into slots when the panel differs from the bound one, and
 * redrawAll then fills them without animation. Later events reach update, which calls redraw with
 * animation for the listed fields. New values come from PlayerData and FormationRuntimeMgr, the
 * values to count from out of PlayerDataCache, so the cache must still hold the old figure when an
 * event arrives. Running counts keep raw pointers to slots, so unbind stops them before it frees
 * the slots.
 */
#include "app/ui/common/TopBarUI.h"

#include "app/Game.h"
#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/ShopTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/TopStatus.h"
#include "config/Config.h"

#include "engine/actions/Actions.h"
#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <variant>

namespace {

using engine::ui::ImageView;
using engine::ui::LoadingBar;
using engine::ui::Text;
using engine::ui::TextAtlas;

// Tag colours: a loss, a gain.
constexpr engine::Color3B kLossColour{255, 0, 0};
constexpr engine::Color3B kGainColour{0, 255, 0};
constexpr int kLossText = 110261;
constexpr int kGainText = 110233;
constexpr int kLevelText = 110211;
// The peak size of a counted number while it swells; redraw brings it back to 1 in the second half
// of the animation.
constexpr float kSwellScale = 1.6F;
constexpr double kSlideSeconds = 0.5;
// Replaces the layout's own VIP background for levels above gamedata::VIPGMFIRST.
constexpr const char* kSvipImage = "text/txt-common/SVIP.png";

// The whole-number figures of a counting field, and how a shown value is written.
struct Figure {
    // Both values are doubles, because a running count passes through fractions between them;
    // format decides how each step is written.
    double current = 0;
    double previous = 0;
    std::function<std::string(double)> format;
};

// Drops the fraction first, so the steps of a running count are written from whole numbers.
std::string wan(double value) {
    return GlobalFun::GetWan(std::floor(value));
}

// A missing kind gives 0, and the counter then reads like "35/0".
std::int64_t counterLimit(std::optional<std::int64_t> kind) {
    return kind ? PlayerData::get().getAutoIncAtrMaxLimit(*kind) : 0;
}

// The limit is captured when the formatter is made, so a running count keeps the same right-hand
// side to its end. With a limit of 120, a shown value of 37 is written "37/120".
std::function<std::string(double)> counterFormat(std::int64_t limit) {
    return [limit](double value) {
        return std::to_string(engine::floorWhole(value)) + "/" + std::to_string(limit);
    };
}

// Pairs the new value with the cached old one for the fields that count. The other fields give
// nullopt, because redraw writes them through branches of its own.
std::optional<Figure> figureOf(TopBarUI::TYPE field) {
    const PlayerData& player = PlayerData::get();
    const PlayerDataCache& cache = PlayerDataCache::get();
    switch (field) {
        case TopBarUI::POWER:
            return Figure{static_cast<double>(FormationRuntimeMgr::get().getZDL()), cache.getPower(), wan};
        case TopBarUI::BIND:
            return Figure{player.getBind(), cache.getBind(), wan};
        case TopBarUI::liquan:
            return Figure{player.getNewUnBind(), cache.getNewUnBind(), wan};
        case TopBarUI::TILI:
            return Figure{static_cast<double>(player.getTiLi()), static_cast<double>(cache.getTiLi()),
                          counterFormat(counterLimit(player.staminaKind()))};
        case TopBarUI::JINGLI:
            return Figure{static_cast<double>(player.getJingLi()), static_cast<double>(cache.getJingLi()),
                          counterFormat(counterLimit(player.energyKind()))};
        default:
            return std::nullopt;
    }
}

// At the top level the bar shows full: the level table has no further row.
float percentOf(double experience, double need) {
    // Also keeps the division below away from a zero requirement.
    if (need <= 0) {
        return 100;
    }
    // The fraction is cut from the experience and not from the percentage: 50.7 of 200 becomes 50
    // / 200 * 100 = 25.
    return static_cast<float>(std::floor(experience) / need * 100);
}

// A special avatar other than 0 wins over the ordinary icon. An absent special avatar counts as 0
// and falls through to the icon; with both absent the id is "0".
std::string headIcon() {
    const PlayerData& player = PlayerData::get();
    const std::int64_t special = player.specialavatar.value_or(0);
    const std::int64_t id = special != 0 ? special : player.icon.value_or(0);
    return GlobalFun::getKnightIcon(std::to_string(id));
}

// The field list of an `UPDATE_PRO`: numbers, or members of the bar's TYPE; none counts as empty.
const int kListenerOwner = 0;

}  // namespace

// The widgets of one slot, looked up once at binding. They lie under the bound root, which the bar checks
// is alive before it touches them.
struct TopBarUI::Slot {
    // A figure that counts to its new value, the change tagged beside it.
    struct Counted {
        // Receives each step of the count and the swelling animation.
        WidgetRef<Text> value;
        // Hidden at binding and shown while a change is animated.
        WidgetRef<Text> tag;
    };
    struct Vip {
        WidgetRef<TextAtlas> digits;
        WidgetRef<ImageView> background;
        // The image the layout came with, read before the first redraw, so that a level that is
        // not special can get it back after the special image was loaded.
        std::string backgroundFile;
    };
    // By field: the text of the level, the name or the main power, the experience bar, the VIP mark, the
    // head, or for the other fields a counted figure.
    using Parts = std::variant<WidgetRef<Text>, WidgetRef<LoadingBar>, Vip, WidgetRef<ImageView>, Counted>;

    // Decides which alternative parts holds. bindParts and redraw must agree on this, since
    // std::get throws on any other alternative.
    TYPE field;
    // The slot's whole "Content_n" node; the VIP field hides itself through it.
    WidgetRef<engine::Node> content;
    Parts parts;
    // The running count: its per-frame step, the widget it runs on and the value shown.
    engine::Scheduler::Handle step = 0;
    // Empty while no count runs; it is set together with step and cleared together with it.
    std::optional<WidgetRef<engine::Node>> stepOwner{};
    // Kept as a fraction between frames, so that small steps add up and are not lost to rounding.
    double shown = 0;

    // Can be called again with nothing running. It reaches into the widget the step runs on, so
    // the caller must know that widget is alive; unbind checks the root for this.
    void stopCount() {
        if (stepOwner && step != 0) {
            (*stepOwner)->unschedule(step);
        }
        step = 0;
        stepOwner.reset();
    }
};

// The position in a list picks the layout node: in style 3, JINGLI is the fourth entry and so
// fills "Content_4". The lists are static, so the returned reference stays valid after the call.
const std::vector<TopBarUI::TYPE>& TopBarUI::styleFields(int style) {
    static const std::map<int, std::vector<TYPE>> styles{
        {1, {LEVEL, EXP, POWER, BIND, liquan}},
        {2, {TILI, JINGLI, BIND, liquan}},
        {3, {NAME, VIP, POWER, JINGLI}},
        {4, {NAME, VIP, BIND, liquan}},
        {5, {POWER, JINGLI, BIND, liquan}},
        {6, {LEVEL, EXP, TILI, BIND, liquan}},
        {7, {JINGLI, TILI, BIND, liquan, EXP, NAME, VIP, LEVEL, MAINPOWER, ICON}},
    };
    // Gives an unknown style an empty list to refer to; entrance uses that emptiness as its range
    // check.
    static const std::vector<TYPE> none;
    const auto found = styles.find(style);
    return found == styles.end() ? none : found->second;
}

TopBarUI::TopBarUI() = default;
TopBarUI::~TopBarUI() = default;

TopBarUI& TopBarUI::get() {
    static TopBarUI instance;
    return instance;
}

// Starts from the unbound state, then ties the bar to the events that change it and to the scene
// exit that clears it.
void TopBarUI::onModuleLoad() {
    get().unbind();
    // Static, so a repeated load hands over the same handler object. An event without a field list
    // becomes an empty list and redraws nothing.
    static const EventHandler handler(
        [](const evt::UPDATE_PRO& changed) { update(changed.fields.value_or(std::vector<int>{})); });
    EventManager::registEvent(handler, &kListenerOwner);
    MainSceneExit::join(MainSceneExit::Step::RedPoints, "TopBarUI", [] { get().unbind(); });
}

// Judged by the root's lifetime and not by the slots: once the panel is destroyed the bar counts
// as unbound, even while slots_ still has entries.
bool TopBarUI::isBound() const {
    return !root_.expired();
}

// The pointer does not keep the panel alive, and is null once the panel is gone. entrance compares
// it to recognise a panel that is already bound.
engine::Node* TopBarUI::boundRoot() const {
    return root_.lock().get();
}

GameUI* TopBarUI::host() const {
    return host_.lock().get();
}

// The order matters. Steps are stopped first, because their callbacks hold raw Slot pointers that
// clear() would leave dangling, and root_ is reset last enough for isBound to answer in the loop.
// If the panel is already gone its widgets may not be touched, so the slots are just dropped.
// watched_ is kept, since the hooks on those hosts remain in place.
void TopBarUI::unbind() {
    for (const auto& slot : slots_) {
        if (isBound()) {
            slot->stopCount();
        }
    }
    slots_.clear();
    root_.reset();
    host_.reset();
    style_ = 0;
}

// Checks its arguments before it touches the bar, so a rejected call leaves the present binding as
// it was.
void TopBarUI::entrance(engine::Node* node, GameUI* host, int style, bool playAni) {
    if (node == nullptr || host == nullptr) {
        throw engine::ScriptError("TopBarUI.entrance: the node and the host window must be given");
    }
    if (styleFields(style).empty()) {
        throw engine::ScriptError("TopBarUI.entrance: style " + std::to_string(style) + " is not 1 to 7");
    }
    // Bound through the host's binder, so that a slot its layout lacks is the host's recorded miss.
    engine::Node* root =
        WidgetBinder(*host, *node, "top bar " + std::to_string(style)).maybe<engine::Node>("//Panel_Root");
    // The bar stays bound to whatever it showed before.
    if (root == nullptr) {
        engine::log::error("TopBarUI.entrance: no Panel_Root under {}", node->getName());
        return;
    }
    TopBarUI& bar = get();
    // The same panel shown again keeps its slots and its tap handler; another panel goes through
    // bind, which drops the old slots first.
    if (root != bar.boundRoot()) {
        bar.bind(root, host, style);
    }
    // Comes before the slide, so the strip enters with current figures.
    bar.redrawAll();
    if (playAni) {
        bar.slideIn();
    }
}

// Fills slots_ in the order of the style's fields. Everything from the previous window is released
// first, so the bar has one set of slots at a time.
void TopBarUI::bind(engine::Node* root, GameUI* host, int style) {
    unbind();
    host_ = host->weak_from_this();
    watchHost(host);
    root_ = root->weak_from_this();
    style_ = style;
    // Kept for slideIn, which uses the width as the starting distance.
    rootSize_ = root->getContentSize();
    const std::vector<TYPE>& fields = styleFields(style);
    const std::string layout = "top bar " + std::to_string(style);
    WidgetBinder binder(*host, *root, layout);
    // Picks the widgets by field. An alternative returned here must be the one redraw asks for
    // under the same field, so a new field needs both places changed.
    const auto bindParts = [](TYPE field, WidgetBinder& parts) -> Slot::Parts {
        switch (field) {
            case LEVEL:
                return WidgetRef<Text>(parts.ref<Text>("//Label_level"));
            case EXP:
                return WidgetRef<LoadingBar>(parts.ref<LoadingBar>("//LoadingBar_Exp"));
            case NAME:
                return WidgetRef<Text>(parts.ref<Text>("//Label_Name"));
            case VIP: {
                // The file name is read now, while the widget still has the image of its layout.
                auto& background = parts.ref<ImageView>("//Image_vipBg");
                return Slot::Vip{.digits = parts.ref<TextAtlas>("//LabelAtlas_VIP"),
                                 .background = background,
                                 .backgroundFile = background.getRenderFile()};
            }
            case ICON:
                return WidgetRef<ImageView>(parts.ref<ImageView>("//ImageView_Head"));
            // Uses the same label name as the counted fields but has no tag, so this figure is
            // replaced at once and does not count.
            case MAINPOWER:
                return WidgetRef<Text>(parts.ref<Text>("//Label_value"));
            default: {
                Slot::Counted counted{.value = parts.ref<Text>("//Label_value"),
                                      .tag = parts.ref<Text>("//Label_add")};
                counted.tag->setVisible(false);
                return counted;
            }
        }
    };
    // Slots are numbered from 1 in the layout: index 0 binds "Content_1".
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const std::string name = "Content_" + std::to_string(index + 1);
        auto& content = binder.ref<engine::Node>("//" + name);
        // A binder for each content node is needed because slots share widget names; two
        // currencies both look for "Label_value", each inside its own node.
        WidgetBinder contentBinder(*host, content, layout + " " + name);
        // Each slot is allocated on its own, so its address stays the same while the vector grows.
        // The count callbacks rely on that address.
        slots_.push_back(std::make_unique<Slot>(Slot{
            .field = fields[index], .content = content, .parts = bindParts(fields[index], contentBinder)}));
    }
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(root)) {
        widget->setTouchEnabled(true);
        UIExtends::onClicked(widget, [](engine::ui::Widget*) { GlobalFun::openRoleInfo(); });
    } else {
        engine::log::error("top bar: Panel_Root is not a widget; it takes no tap");
    }
}

// Adds one cleanup hook for each host, however often it shows the bar. Entries of destroyed hosts
// are removed first, so the list does not grow with closed windows.
void TopBarUI::watchHost(GameUI* host) {
    std::erase_if(watched_, [](const std::weak_ptr<GameUI>& weak) { return weak.expired(); });
    const std::weak_ptr<GameUI> weak = host->weak_from_this();
    for (const auto& known : watched_) {
        // Neither pointer ordering before the other means both belong to the same object; this
        // compares owners without locking them.
        if (!known.owner_before(weak) && !weak.owner_before(known)) {
            return;
        }
    }
    watched_.push_back(weak);
    // The host's frame is cleaned up right after its own removal steps: only while it still holds the bar
    // does its going unbind it.
    host->frameNode->addCleanupHook([weak] {
        // The hook holds the host weakly and so does not prolong its life. If window A had the bar
        // and window B took it over, A's cleanup finds B in host_ and leaves the binding alone.
        TopBarUI& bar = get();
        if (!bar.host_.owner_before(weak) && !weak.owner_before(bar.host_) && !bar.host_.expired()) {
            bar.unbind();
        }
    });
}

void TopBarUI::redrawAll() {
    for (const auto& slot : slots_) {
        redraw(*slot, false);
    }
}

// Fields outside the bound style match no slot and are passed over. A field listed twice is
// redrawn twice, and the second pass starts its count anew.
void TopBarUI::update(const std::vector<int>& fields) {
    TopBarUI& bar = get();
    if (!Game::get().enterMain || !bar.isBound()) {
        return;
    }
    for (const int field : fields) {
        for (const auto& slot : bar.slots_) {
            if (slot->field == field) {
                bar.redraw(*slot, true);
            }
        }
    }
}

// Text, image and VIP fields are replaced at once whatever animate says; the experience bar and
// the counted figures use it to choose between setting the value and running a count.
void TopBarUI::redraw(Slot& slot, bool animate) {
    const PlayerData& player = PlayerData::get();
    switch (slot.field) {
        case LEVEL:
            std::get<WidgetRef<Text>>(slot.parts)
                ->setString(gamedata::getConsStr(kLevelText, {player.getLevel()}));
            return;
        case NAME:
            std::get<WidgetRef<Text>>(slot.parts)->setString(player.getName());
            return;
        case MAINPOWER:
            std::get<WidgetRef<Text>>(slot.parts)
                ->setString(wan(static_cast<double>(FormationRuntimeMgr::get().getZDL())));
            return;
        case ICON:
            std::get<WidgetRef<ImageView>>(slot.parts)->loadTexture(headIcon());
            return;
        case VIP: {
            // The level and background are still written below while the slot is hidden.
            slot.content->setVisible(!Config::get().IOSTISHEN);
            const std::int64_t level = player.getVipLevel();
            // Levels above the threshold show how far they are past it: with a threshold of 100,
            // level 103 would show 3 on the special image, while level 100 would show 100 on the
            // layout's own.
            const bool special = level > gamedata::VIPGMFIRST;
            const Slot::Vip& vip = std::get<Slot::Vip>(slot.parts);
            vip.background->loadTexture(special ? std::string(kSvipImage) : vip.backgroundFile);
            vip.digits->setString(std::to_string(special ? level - gamedata::VIPGMFIRST : level));
            return;
        }
        case EXP: {
            // Without a requirement there is no percentage to compute, so the bar stays as it is.
            const std::optional<double> need = GlobalFun::nextLevelExp();
            if (!need) {
                return;
            }
            LoadingBar* bar = std::get<WidgetRef<LoadingBar>>(slot.parts);
            // Ends an earlier count before either path, so an old step cannot overwrite the value
            // set here.
            slot.stopCount();
            const double current = player.getExp();
            if (!animate) {
                bar->setPercent(percentOf(current, *need));
                return;
            }
            const double previous = PlayerDataCache::get().getExp();
            slot.shown = previous;
            // Experience per second, negative when the value fell, in which case the bar runs
            // backwards. From 100 to 400 in 0.5 seconds this is 600 per second.
            const double rate = (current - previous) / RUNTIME;
            Slot* owner = &slot;
            slot.stepOwner = WidgetRef<engine::Node>(*bar);
            // The target, rate and requirement are captured by value, so later changes of the
            // player's data do not bend a running count; a new event starts another one.
            slot.step = bar->scheduleUpdate([owner, bar, current, rate, need = *need](double dt) {
                const double delta = rate * dt;
                // Compares the distance left with the coming step, which prevents overshooting at
                // a long frame. With no change both sides are 0, and the count ends on its first
                // frame.
                if (std::abs(current - owner->shown) > std::abs(delta)) {
                    owner->shown += delta;
                } else {
                    owner->shown = current;
                    owner->stopCount();
                }
                bar->setPercent(percentOf(owner->shown, need));
            });
            return;
        }
        default:
            break;
    }

    const std::optional<Figure> figure = figureOf(slot.field);
    if (!figure) {
        return;
    }
    // The fields that reach this point were bound as Counted by bindParts.
    const Slot::Counted& counted = std::get<Slot::Counted>(slot.parts);
    Text* value = counted.value;
    Text* tag = counted.tag;
    if (!animate) {
        // Clears whatever an interrupted animation left behind. stopAllActions also discards the
        // closing callback that would have reset the scale and hidden the tag, so both are done by
        // hand.
        slot.stopCount();
        value->stopAllActions();
        value->setScale(1);
        value->setString(figure->format(figure->current));
        tag->setVisible(false);
        return;
    }
    const double change = figure->current - figure->previous;
    // An unchanged figure leaves the text, the tag and a count that may still be running
    // untouched.
    if (change == 0) {
        return;
    }
    const bool loss = change < 0;
    UIExtends::setColor(tag, loss ? kLossColour : kGainColour, false);
    // The text and colour carry the direction, so the amount is written without its sign: from 500
    // to 320 the change is -180 and the loss text gets 180.
    tag->setString(
        gamedata::getConsStr(loss ? kLossText : kGainText, {engine::saturatingWhole(std::abs(change))}));
    tag->setVisible(true);
    // Two overlapping swells would both drive the scale, so the earlier one is stopped first.
    value->stopAllActions();
    // Half of RUNTIME to grow and half to shrink, 0.25 seconds each, so the swell lasts as long as
    // the count.
    value->runAction(engine::Sequence::create(engine::ScaleTo::create(RUNTIME / 2, kSwellScale),
                                              engine::ScaleTo::create(RUNTIME / 2, 1.0F),
                                              engine::CallFunc::create([value, tag] {
                                                  value->setScale(1);
                                                  tag->setVisible(false);
                                              })));
    // A change while a count runs starts again from the newly saved previous value.
    slot.stopCount();
    slot.shown = figure->previous;
    const double target = figure->current;
    const double rate = change / RUNTIME;
    Slot* owner = &slot;
    slot.stepOwner = WidgetRef<engine::Node>(*value);
    // Moves by time passed and not by frames. From 100 to 150 the rate is 100 per second; with
    // frames of 0.2 seconds it shows 120, then 140, and then, as 10 is left and the step is 20,
    // exactly 150.
    slot.step = value->scheduleUpdate([owner, value, target, rate, format = figure->format](double dt) {
        const double delta = rate * dt;
        if (std::abs(target - owner->shown) > std::abs(delta)) {
            owner->shown += delta;
        } else {
            // Lands on the exact target, and the write below still shows it on this last frame.
            owner->shown = target;
            owner->stopCount();
        }
        value->setString(format(owner->shown));
    });
}

// Moves the panel from one bar width left of its place to the origin: a width of 960 starts at x =
// -960.
void TopBarUI::slideIn() {
    const std::shared_ptr<engine::Node> root = root_.lock();
    if (root == nullptr) {
        return;
    }
    auto* widget = dynamic_cast<engine::ui::Widget*>(root.get());
    // A second call during a slide starts over. The closing callback of the first is discarded
    // with it, and the new sequence enables touch instead.
    root->stopAllActions();
    if (widget != nullptr) {
        // No taps are taken while the bar moves; the callback at the end of the sequence turns
        // them on again.
        widget->setTouchEnabled(false);
    }
    root->setPosition(-rootSize_.width, 0);
    root->runAction(
        engine::Sequence::create(engine::EaseBackInOut::create(engine::MoveTo::create(kSlideSeconds, {0, 0})),
                                 engine::CallFunc::create([widget] {
                                     if (widget != nullptr) {
                                         widget->setTouchEnabled(true);
                                     }
                                 })));
}

// The bar object lasts for the whole run, so a state reset has to drop its binding explicitly.
HG_REGISTER_STATE("TopBarUI", [] { TopBarUI::get().unbind(); });
