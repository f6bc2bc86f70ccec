#pragma once

// The floating words of a battle figure: hit-point numbers, pop-up tips, immunity, attribute, invincible and
// dodge words, and the addition labels of special battles. The battle actor owns one `ActorWords` bound to
// its root node and forwards its word operations to it (the operations keep the actor's names).
//
// Every word but the addition labels is sent to the battle window's effect layer with
// ADD_EFFECT_TO_BATTLE (engine::Node::Ptr word, engine::Vec2 world point) and removes itself at the end of
// its own action; nothing keeps a reference to it, so clearing the effect layer at a skip drops them all.

#include "app/ui/GameUI/WidgetRef.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Node.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

class Actor;

// Pop-up tip kinds of `tipsBubbleWord`.
enum eTipsType : int {
    TT_Dodge = 1,
    TT_Crit = 2,
    TT_Qusan = 3,
    TT_Double = 4,
    TT_RecoverHp = 5,
    TT_Fantan = 6,
    TT_Pofang = 7,
    TT_SMZG = 8,
    TT_ZhiSi = 9,
    TT_ZLTS = 10,
    TT_WLMY = 11,
    TT_FSMY = 12,
};

namespace battlewords {

// Word images live in "text/" of the battle folder.
inline constexpr const char* kTextFolder = "battle/text/";
inline constexpr const char* kAdditionFont = "battle/text/zhandoushuzi.fnt";
inline constexpr const char* kCampAdditionImage = "battle/text/zhenying.png";
inline constexpr int kAdditionLabelTag = 1111;
inline constexpr int kAdditionLabelZ = 100;
inline constexpr float kAdditionLabelY = 90;

// A row of `eAttrRes`: the base names of the rising and sinking word images of one attribute.
struct AttrWordRes {
    std::string inc;
    std::string dec;
};
// The row of an attribute id (`eAttr`), or null for an attribute that has no words.
const AttrWordRes* findAttrRes(int attr);

// The image of a tip kind ("baoji_lv.png" for a healing critical tip); "" for an unknown kind.
std::string tipImage(int kind, bool heal);

// "x" + (tplevel + 1) * multiplier in shortest decimal form ("x2.5", "x3").
std::string additionText(int tplevel, double multiplier);

}  // namespace battlewords

class ActorWords {
  public:
    ActorWords() = default;
    // The actor's root node; it outlives this record (the actor holds both).
    explicit ActorWords(engine::Node* root) : root_(root) {}
    void setRoot(engine::Node* root) { root_ = root; }
    engine::Node* root() const { return root_.get(); }

    // Hit-point number: positive a gain, negative a loss; burn, poison and freeze carry their icon.
    void BubbleWord(double amount, std::uint32_t effectType);
    // The immunity word; `effectType` must be ET_AntiDotEffect.
    void palyMianyi(std::uint32_t effectType, std::uint32_t resistedType);
    // Direction 1 rising, anything else sinking.
    void BubbleAttrWord(int attr, int direction);
    void BubbleWuDi();
    // The dodge: the body (when given) plays the dodge movement of BattleCfg, and the dodge word flies.
    // A figure without a dodge movement (the boss) passes null.
    void playShanbiAnim(engine::Armature* body);
    void tipsBubbleWord(int kind, bool heal);

    void playBaojiAnim(bool heal) { tipsBubbleWord(TT_Crit, heal); }
    void playQusanAnim() { tipsBubbleWord(TT_Qusan, false); }
    void playDouble() { tipsBubbleWord(TT_Double, false); }
    void playRecoverHp() { tipsBubbleWord(TT_RecoverHp, false); }
    void playFantan() { tipsBubbleWord(TT_Fantan, false); }
    void playPofang() { tipsBubbleWord(TT_Pofang, false); }
    void playSMZG() { tipsBubbleWord(TT_SMZG, false); }
    void palyZhisi() { tipsBubbleWord(TT_ZhiSi, false); }
    void palyZLTS() { tipsBubbleWord(TT_ZLTS, false); }
    void palyWLMY() { tipsBubbleWord(TT_WLMY, false); }
    void palyFSMY() { tipsBubbleWord(TT_FSMY, false); }

    // Addition labels on the root (z 100, y 90, tag 1111): the caller's action, then the label's removal.
    // `tplevel` is the owner's breakthrough level. A null action removes the label at once.
    void playAddtionAnim(double multiplier, engine::FiniteTimeActionPtr action, int tplevel);
    void playCampAddtionAnim(engine::FiniteTimeActionPtr action);
    // Rebinding a pooled figure drops labels left over from its last battle.
    void removeAddtionLabels();

    // Pop and rise from `height` above the root (1.0 s).
    void wordflyup(const engine::Node::Ptr& node, double height);
    // Fade and slide from `height` above the root, after `delay` (0.9 s plus the delay).
    void wordAttr(const engine::Node::Ptr& node, double height, bool sinking, double delay = 0);

    // Stacking bookkeeping (server seconds).
    int bubbleWordNum = 1;
    std::int64_t bubbleBloodTime = 0;
    std::int64_t bublleAttrUptime = 0;
    std::int64_t bublleAttrDowntime = 0;
    std::int64_t tipsWordTime = 0;
    struct TipRecord {
        std::optional<std::int64_t> time;
    };
    std::map<int, TipRecord> tipsWord;

    // The stack counters shared by every figure for the whole run.
    struct SharedCounters {
        int attrUp = 0;
        int attrDown = 0;
        int tips = 0;
    };
    static SharedCounters& shared();

  private:
    // The world point `height` above the root; the root's own origin when there is no root.
    engine::Vec2 worldPointAbove(double height) const;
    void sendToEffectLayer(const engine::Node::Ptr& node, engine::Vec2 point) const;
    void addLabel(const engine::Node::Ptr& label, engine::FiniteTimeActionPtr action);

    // The figure's root, handed in; null before the figure has one.
    MadeWidget<engine::Node> root_ = nullptr;
};

// The words record of a figure, made on first use and kept as long as the figure lives (a pooled figure
// keeps its counters from battle to battle, as its other state). Bound to the figure's root node.
ActorWords& wordsOf(Actor& figure);
// The figure-aware forms of the operations whose behaviour depends on the kind of figure: a boss dodges
// without a movement; a hidden weapon shows no addition label; the label's number uses the owner's
// breakthrough level.
void playShanbiAnim(Actor& figure);
void playAddtionAnim(Actor& figure, double multiplier, engine::FiniteTimeActionPtr action);
void playCampAddtionAnim(Actor& figure, engine::FiniteTimeActionPtr action);
