/*
 * Turns battle results into short-lived words over a figure. A typical word method picks an image,
 * works out a height or delay from how many words came in the same server second, sends the node
 * to the effect layer by event and runs an action that ends in its own removal. The addition
 * labels instead hang on the figure's root and move with it. The last-word times belong to one
 * figure, while the attribute and tip counters are shared by all figures. Callers holding an Actor
 * go through wordsOf, which finds or makes the record and rebinds its root before use.
 */
#include "app/ui/battle/words/ActorWords.h"

#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/actor/Actor.h"
#include "app/ui/battle/actor/Hero.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <utility>

namespace battlewords {

namespace {

// Body movement of a dodge (`actorShanbiAnimName` of BattleCfg).
constexpr const char* kDodgeMovement = "dodge";
constexpr const char* kDodgeImage = "zhuangtaitishi_shanbi.png";
constexpr const char* kInvincibleImage = "zhuangtaitishi_wudi.png";

// Stacks restart when the last word of their kind came in an earlier server second.
constexpr double kStackGap = 0.2;

std::string textImage(const std::string& name) {
    return std::string(kTextFolder) + name;
}

}  // namespace

// The result points into a static map that is never changed, so callers may keep it. Null means
// the attribute shows no word, which BubbleAttrWord takes as a normal case and does not log.
const AttrWordRes* findAttrRes(int attr) {
    // `eAttrRes`: only the attributes the driver shows words for.
    static const std::map<int, AttrWordRes> rows{
        {eAttr::Attr_Anger, {"nuqi_shangsheng", "nuqi_xiajiang"}},
        {eAttr::Attr_MDef, {"fafang_shangsheng", "fafang_xiajiang"}},
    };
    const auto found = rows.find(attr);
    return found == rows.end() ? nullptr : &found->second;
}

// Kinds count from 1, so the array order must follow eTipsType: TT_Pofang is 7 and reads
// images[6], "pofang.png". A new kind needs its image added at the matching place and the array
// size raised.
std::string tipImage(int kind, bool heal) {
    static const std::array<const char*, 12> images{
        "zhuangtaitishi_shanbi.png",
        "baoji.png",
        "qusan.png",
        "shuangbei.png",
        "xixue.png",
        "fabtan.png",
        "pofang.png",
        "shengmingzhiguanng.png",
        "zhisi.png",
        "ziliaotishen.png",
        "wulimianyi.png",
        "fashumianyi.png",
    };
    // The heal flag matters for critical tips only; every other kind ignores it.
    if (kind == TT_Crit && heal) {
        return "baoji_lv.png";
    }
    if (kind < 1 || kind > static_cast<int>(images.size())) {
        return "";
    }
    return images[static_cast<std::size_t>(kind - 1)];
}

// Level 0 shows the plain multiplier, since one is added first. Level 4 with 0.5 gives 5 * 0.5 =
// 2.5, so "x2.5".
std::string additionText(int tplevel, double multiplier) {
    const double value = (tplevel + 1) * multiplier;
    // %g with enough digits gives the shortest form of the small products met here ("2.5", "3", "1.2").
    char buffer[32];
    // Twelve digits also hide binary rounding: level 2 with 0.1 is slightly more than 0.3 as a
    // double but prints "0.3". The longest %.12g result is under 20 characters, so the buffer
    // cannot cut it.
    std::snprintf(buffer, sizeof buffer, "%.12g", value);
    return std::string("x") + buffer;
}

}  // namespace battlewords

// One instance for the whole program, made at first use. It outlives the figures, so a figure that
// goes away does not reset the stacks; only the state hook at the end of the file does.
ActorWords::SharedCounters& ActorWords::shared() {
    static SharedCounters counters;
    return counters;
}

// The height is measured in the root's own space, so the root's position and scale count. Without
// a root the offset (0, height) itself is returned as the point.
engine::Vec2 ActorWords::worldPointAbove(double height) const {
    const engine::Vec2 local{0, static_cast<float>(height)};
    return root_ != nullptr ? root_->convertToWorldSpace(local) : local;
}

void ActorWords::sendToEffectLayer(const engine::Node::Ptr& node, engine::Vec2 point) const {
    EventManager::sendEvent(evt::ADD_EFFECT_TO_BATTLE{node, point});
}

void ActorWords::wordflyup(const engine::Node::Ptr& node, double height) {
    if (!node) {
        return;
    }
    sendToEffectLayer(node, worldPointAbove(height));
    using namespace engine;
    // Pop, settle, hold, then shrink and fade together: 0.3 + 0.1 + 0.3 + 0.3 s. RemoveSelf must
    // stay last, as nothing here keeps the node for a later removal.
    node->runAction(Sequence::create(ScaleTo::create(0.3, 2), ScaleTo::create(0.1, 1), DelayTime::create(0.3),
                                     Spawn::create(ScaleTo::create(0.3, 0.1f), FadeTo::create(0.3, 0)),
                                     RemoveSelf::create()));
    // Runs beside the sequence above and ends at 0.4 s, just when the word is back at normal size,
    // so it holds still while being read.
    node->runAction(MoveBy::create(0.4, {0, 80}));
}

void ActorWords::wordAttr(const engine::Node::Ptr& node, double height, bool sinking, double delay) {
    if (!node) {
        return;
    }
    sendToEffectLayer(node, worldPointAbove(height));
    using namespace engine;
    // BubbleAttrWord starts rising words at 140 and sinking ones at 190, so with this slide of 50
    // both cover the same band on an unscaled root, in opposite directions.
    const float slide = sinking ? -50.f : 50.f;
    // A negative delay counts as none. Changing a step here changes the 0.9 s total that the
    // header promises.
    node->runAction(Sequence::create(DelayTime::create(std::max(0.0, delay)), FadeTo::create(0, 0),
                                     FadeTo::create(0.1, 255), MoveBy::create(0.3, {0, slide}),
                                     DelayTime::create(0.3), FadeTo::create(0.2, 0), RemoveSelf::create()));
}

// Colour follows the sign first: any gain or zero is green, and the critical types turn only a
// loss yellow. The icon is chosen apart from the colour, so a burn that takes nothing can still
// show its status.
void ActorWords::BubbleWord(double amount, std::uint32_t effectType) {
    const int type = static_cast<int>(effectType);
    std::string image = "word_green.png";
    if (amount < 0) {
        image = (type == eEffectType::ET_Cri || type == eEffectType::ET_CriDouble) ? "word_yellow.png"
                                                                                   : "word_red.png";
    }
    auto number = GlobalFun::createTextAtlas(battlewords::textImage(image), 12, "0");
    number->setCellCharacters(battlewords::kNumberCells);
    const long long whole = std::llabs(static_cast<long long>(amount));
    // The amount is cut towards zero and its sign is carried by the first character: -37.9 becomes
    // ";37" and 12 becomes ":12". Zero takes ";" as well.
    number->setString((amount > 0 ? ":" : ";") + std::to_string(whole));

    std::string icon;
    switch (type) {
        case eEffectType::ET_Fire:
            icon = "zhuangtaitishi_zhuoshao.png";
            break;
        case eEffectType::ET_Poison:
            icon = "zhuangtaitishi_zhongdu.png";
            break;
        case eEffectType::ET_Freeze:
            icon = "zhuangtaitishi_bingdong.png";
            break;
        default:
            break;
    }

    auto word = engine::Node::create();
    // wordflyup fades only this container. Without cascading, the number and icon inside would
    // stay opaque while they shrink.
    word->setCascadeOpacityEnabled(true);
    if (icon.empty()) {
        word->addChild(number);
    } else {
        auto iconImage = engine::ui::ImageView::create(battlewords::textImage(icon));
        // A status that changes no hit points shows its icon alone, centred, instead of an icon
        // with a zero.
        if (amount == 0) {
            word->addChild(iconImage);
        } else {
            const float iconWidth = iconImage->getContentSize().width;
            const float numberWidth = number->getContentSize().width;
            // Centres the pair with a gap of 6. Icon 40 and number 60 wide give 106: the icon's
            // centre is at -33 and the number's at 23, so they span -53 to -13 and -7 to 53. This
            // needs both anchors in the middle.
            const float total = iconWidth + numberWidth + 6;
            iconImage->setPosition(-total / 2 + iconWidth / 2, 0);
            number->setPosition(total / 2 - numberWidth / 2, 0);
            word->addChild(iconImage);
            word->addChild(number);
        }
    }

    const std::int64_t now = GlobalFun::getServerTime();
    // Times are whole seconds, so the gap is passed as soon as the second changes. A clock that
    // steps back counts as the same second and keeps stacking.
    if (static_cast<double>(now - bubbleBloodTime) > battlewords::kStackGap) {
        bubbleWordNum = 1;
    } else {
        ++bubbleWordNum;
    }
    // Three words in one second start at 140, 190 and 240, so they do not cover each other.
    wordflyup(word, 140 + (bubbleWordNum - 1) * 50.0);
    bubbleBloodTime = now;
}

// Logs an error when called for anything but an immunity effect, but a resisted type without an
// image is a normal case and shows nothing. The word takes no part in stacking.
void ActorWords::palyMianyi(std::uint32_t effectType, std::uint32_t resistedType) {
    if (static_cast<int>(effectType) != eEffectType::ET_AntiDotEffect) {
        engine::log::error("palyMianyi: effect type {} is not ET_AntiDotEffect", effectType);
        return;
    }
    std::string image;
    switch (static_cast<int>(resistedType)) {
        case eEffectType::ET_Property:
            image = "jianyimianyi.png";
            break;
        case eEffectType::ET_DecAnger:
            image = "jianglumianyi.png";
            break;
        case eEffectType::ET_CanNotMove:
            image = "zhuangtaitishi_xuanyundikang.png";
            break;
        default:
            return;
    }
    wordflyup(engine::ui::ImageView::create(battlewords::textImage(image)), 190);
}

// The last time is this figure's own, but the counter is shared. A figure whose previous word is
// from an earlier second therefore sets the count back to 1 for everyone, and rising and sinking
// words count apart.
void ActorWords::BubbleAttrWord(int attr, int direction) {
    const battlewords::AttrWordRes* res = battlewords::findAttrRes(attr);
    if (res == nullptr) {
        return;
    }
    const std::int64_t now = GlobalFun::getServerTime();
    SharedCounters& counters = shared();
    const bool rising = direction == 1;
    std::int64_t& lastTime = rising ? bublleAttrUptime : bublleAttrDowntime;
    int& counter = rising ? counters.attrUp : counters.attrDown;
    if (static_cast<double>(now - lastTime) > battlewords::kStackGap) {
        counter = 1;
    } else {
        ++counter;
    }
    lastTime = now;
    auto image =
        engine::ui::ImageView::create(battlewords::textImage((rising ? res->inc : res->dec) + ".png"));
    // Attribute words are spread in time, not height: the third in a row waits (3 - 1) * 0.5 = 1
    // s.
    wordAttr(image, rising ? 140 : 190, !rising, (counter - 1) * 0.5);
}

void ActorWords::BubbleWuDi() {
    wordAttr(engine::ui::ImageView::create(battlewords::textImage(battlewords::kInvincibleImage)), 190, false,
             0);
}

void ActorWords::playShanbiAnim(engine::Armature* body) {
    if (body != nullptr) {
        body->getAnimation().play(battlewords::kDodgeMovement);
    }
    wordflyup(engine::ui::ImageView::create(battlewords::textImage(battlewords::kDodgeImage)), 140);
}

// Two filters work here: one tip per kind and second, then stacking across kinds. An unknown kind
// is refused before tipsWord is touched, so the map holds valid kinds only. Healing and harmful
// critical tips share one record, so one can hold back the other.
void ActorWords::tipsBubbleWord(int kind, bool heal) {
    const std::string image = battlewords::tipImage(kind, heal);
    if (image.empty()) {
        engine::log::error("tipsBubbleWord: unknown tip kind {}", kind);
        return;
    }
    const std::int64_t now = GlobalFun::getServerTime();
    TipRecord& record = tipsWord[kind];
    if (record.time && now - *record.time < 1) {
        // One tip of a kind per figure and second; the drop still counts as the last time.
        record.time = now;
        return;
    }
    record.time = now;

    SharedCounters& counters = shared();
    // Only tips that pass the filter above reach this count, so dropped ones leave no empty place
    // in the stack.
    if (static_cast<double>(now - tipsWordTime) > battlewords::kStackGap) {
        counters.tips = 1;
    } else {
        ++counters.tips;
    }
    tipsWordTime = now;

    engine::Node::Ptr tip = engine::ui::ImageView::create(battlewords::textImage(image));
    // Tips start higher than the numbers and further apart: 280, 340, 400 within one second.
    sendToEffectLayer(tip, worldPointAbove(280 + (counters.tips - 1) * 60.0));
    using namespace engine;
    tip->runAction(Sequence::create(ScaleTo::create(0.4, 2), DelayTime::create(0.3), ScaleTo::create(0.1, 1),
                                    Spawn::create(ScaleTo::create(0.3, 0.1f), FadeTo::create(0.3, 0)),
                                    RemoveSelf::create()));
}

// Without a root the caller's action is dropped unrun, so callbacks inside it never fire.
// Otherwise the label is a child of the figure and disappears with it.
void ActorWords::addLabel(const engine::Node::Ptr& label, engine::FiniteTimeActionPtr action) {
    if (root_ == nullptr) {
        engine::log::error("addition label without a figure root");
        return;
    }
    label->setPosition(0, battlewords::kAdditionLabelY);
    root_->addChild(label, battlewords::kAdditionLabelZ, battlewords::kAdditionLabelTag);
    std::vector<engine::FiniteTimeActionPtr> steps;
    if (action) {
        steps.push_back(std::move(action));
    }
    // Added after the caller's action, which may be null; the sequence then holds this step alone.
    steps.push_back(engine::RemoveSelf::create());
    label->runAction(engine::Sequence::create(std::move(steps)));
}

void ActorWords::playAddtionAnim(double multiplier, engine::FiniteTimeActionPtr action, int tplevel) {
    auto label = engine::ui::TextBMFont::create(battlewords::additionText(tplevel, multiplier),
                                                battlewords::kAdditionFont);
    addLabel(label, std::move(action));
}

void ActorWords::playCampAddtionAnim(engine::FiniteTimeActionPtr action) {
    addLabel(engine::ui::ImageView::create(battlewords::kCampAdditionImage), std::move(action));
}

void ActorWords::removeAddtionLabels() {
    if (root_ == nullptr) {
        return;
    }
    // The tag is not unique, since addLabel never checks for an earlier label, and each call
    // removes one child. Hence the loop.
    while (root_->getChildByTag(battlewords::kAdditionLabelTag) != nullptr) {
        root_->removeChildByTag(battlewords::kAdditionLabelTag);
    }
}

namespace {

// The weak pointer tells whether the record still belongs to a living figure without keeping that
// figure alive.
struct WordsEntry {
    std::weak_ptr<Actor> figure;
    ActorWords words;
};

// Keyed by address, which can be used again after a figure dies. Inserting or erasing other
// entries does not move a record, so a reference from wordsOf holds until its own entry is erased
// or the map is cleared.
std::unordered_map<const Actor*, WordsEntry>& wordsRegistry() {
    static std::unordered_map<const Actor*, WordsEntry> registry;
    return registry;
}

}  // namespace

ActorWords& wordsOf(Actor& figure) {
    auto& registry = wordsRegistry();
    // A figure made where a gone one lived must not inherit its counters; gone figures are dropped here.
    for (auto it = registry.begin(); it != registry.end();) {
        // The asked figure's own entry is spared even when expired, because the code below
        // replaces it in place.
        it = it->second.figure.expired() && it->first != &figure ? registry.erase(it) : std::next(it);
    }
    WordsEntry& entry = registry[&figure];
    const std::weak_ptr<Actor> self = figure.weak_from_this();
    // Comparing owners both ways tests for the same control block, which works for expired
    // pointers too. An address comparison could not tell a new figure from a gone one.
    const bool sameFigure = !entry.figure.owner_before(self) && !self.owner_before(entry.figure);
    // A figure not held by a shared_ptr has an empty self and keeps its entry as it is. Such an
    // entry counts as expired, so the next call for another figure erases it.
    if (!self.expired() && (!sameFigure || entry.figure.expired())) {
        entry = WordsEntry{self, ActorWords()};
    }
    // Set on each call, so a root made or replaced since the last one is picked up.
    entry.words.setRoot(figure.getRootNode());
    return entry.words;
}

// Bosses and pets pass no body, so the dodge word flies but no movement is played.
void playShanbiAnim(Actor& figure) {
    wordsOf(figure).playShanbiAnim(figure.isBoss() || figure.isPet() ? nullptr : figure.getBodyNode());
}

void playAddtionAnim(Actor& figure, double multiplier, engine::FiniteTimeActionPtr action) {
    if (figure.isPet()) {
        return;
    }
    const Hero* owner = figure.getOwner();
    // Without an owner the level is 0 and the label shows the bare multiplier.
    wordsOf(figure).playAddtionAnim(multiplier, std::move(action), owner != nullptr ? owner->tplevel : 0);
}

void playCampAddtionAnim(Actor& figure, engine::FiniteTimeActionPtr action) {
    if (figure.isPet()) {
        return;
    }
    wordsOf(figure).playCampAddtionAnim(std::move(action));
}

// Clearing the registry ends every reference got from wordsOf, so callers should ask again instead
// of storing one.
HG_REGISTER_STATE("ActorWords", [] {
    wordsRegistry().clear();
    ActorWords::shared() = {};
});
