#pragma once

// The on-screen figure of one fighter: body, pedestal, name, hit-point bar, anger flames and banners, and
// the fixed status machine of an attack. Every wait is an action on the root node, so it runs at the
// battle speed, pauses with the root and is dropped when the root leaves the battle layer.

#include "app/public/config/BattleModelTables.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/battle/actor/ActorTables.h"

#include "engine/armature/Armature.h"
#include "engine/base/Node.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class Hero;
namespace engine::ui {
class Text;
class LoadingBar;
class ImageView;
}  // namespace engine::ui

enum eActorStatus : int {
    AS_Idle = 1,
    AS_AttackReady = 2,
    AS_MoveToAttackPos = 3,
    AS_PlayJiqiEffect = 4,
    AS_AttackAnimReady = 5,
    AS_PlayAttackAnim = 6,
    AS_AttackFinish = 7,
    AS_Back = 8,
};

enum eActorType : int {
    AT_Normal = 1,
    AT_Boss = 2,
    AT_Pet = 3,
};

// Tags shared with the words and effects that host themselves on a figure.
inline constexpr int kHitedEffectTag = 77777;
inline constexpr int kAdditionLabelTag = 1111;
inline constexpr int kWingBoneTag = 99999;
// The gap between a hit's end and its report, the same for every figure and the boss.
inline constexpr double kHitEndDelay = 0.02;

class Actor : public std::enable_shared_from_this<Actor> {
  public:
    using Ptr = std::shared_ptr<Actor>;
    // `owner` may be null: the pool binds later.
    static Ptr create(Hero* owner = nullptr);
    explicit Actor(eActorType type = AT_Normal);
    virtual ~Actor();
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    virtual void init(Hero* owner);
    static void loadModalTemplete();
    static bool hasLoadedModle();
    // Forgets the loaded common armature and the bone counter: a fresh client.
    static void resetClassState();

    virtual engine::Armature::Ptr createHeroModal();
    virtual void bindHero(Hero* owner);
    void bindToBattlePos(int battlePos);

    engine::Node* getRootNode() const { return rootNode.get(); }
    const engine::Node::Ptr& getRootPtr() const { return rootNode; }
    engine::Armature* getBodyNode() const { return bodyNode.get(); }
    engine::Node* getInfoNode() const { return infoNode.get(); }
    engine::Vec2 getPositionInScreen() const { return positionInScreen; }
    engine::Vec2 getBulletBonePosInScreen() const;
    Hero* getOwner() const { return owner; }

    void updateHpProgress();
    void updateAnger();
    virtual void setName();
    void changeDisplay();
    void setBaseHighlighted(engine::Bone* bone, bool highlighted);
    void updateActorScale();

    // Asked by the driver, in the order of a step.
    virtual void ShowSkillName(std::int64_t skillId);
    // The sound the owner's row gives a skill of its own list (`skillsound`), 0 for none.
    std::int64_t skillVoice(std::int64_t skillId) const;
    // "Postion" (sic), as the skill steps call it.
    void setAttackPostion(engine::Vec2 point) { attackPos = point; }
    void castSkill(const battleactor::SkillRow& skill);
    void skillEffectFinish();
    void playHitedAnim(const std::string& movement);
    std::shared_ptr<engine::Node> playHitedEffect(std::uint32_t effectId, bool isBuff);
    virtual void dead();
    void jumpToBattlePos();
    void stopAllActions();
    virtual void burthIn(const std::function<void()>& callback);
    void pauseAllActions();
    void resumeAllActions();
    void setVisible(bool visible);
    virtual bool isBoss() const { return false; }
    virtual bool isPet() const { return false; }
    void enterStatus(eActorStatus status);
    std::optional<eActorStatus> getStatus() const { return curStatus; }
    bool isMoving() const { return moving; }
    double getNormalScale() const { return normalScale; }

    // Read by the driver and the skill effects.
    eActorType actorType;
    std::int64_t modalId = 0;
    gamedata::ModalRow modelCfg;
    double normalScale = 1;
    engine::Vec2 positionInScreen;
    std::optional<eActorStatus> curStatus;
    battleactor::SkillRow castingSkillCfg;
    std::optional<engine::Vec2> attackPos;
    engine::Armature::Ptr attackAnim;
    engine::Node::Ptr attackAnimNode;

    // Stacking of the floating words.
    int bubbleWordNum = 1;
    double bubbleBloodTime = 0;
    double bublleAttrUptime = 0;
    double bublleAttrDowntime = 0;
    double tipsWordTime = 0;

  protected:
    virtual void idle();
    bool isFriendSide() const;
    // Delayed call on the root that is dropped with it and never reaches a gone actor.
    void after(double seconds, std::function<void(Actor&)> step);
    std::function<void()> guarded(std::function<void(Actor&)> step);
    engine::Node::Ptr makeBodySprite() const;

    Hero* owner = nullptr;
    bool moving = false;
    engine::Node::Ptr rootNode;
    engine::Armature::Ptr bodyNode;
    // Bones of the body armature, found when the body is made; null for a body without them.
    MadeWidget<engine::Bone> bulletBone = nullptr;
    MadeWidget<engine::Bone> baseBone = nullptr;
    engine::Node::Ptr infoNode;
    std::shared_ptr<engine::ui::Text> textName;
    std::shared_ptr<engine::ui::LoadingBar> progressBar;
    std::array<std::shared_ptr<engine::ui::ImageView>, 4> angerImgTable;
    std::array<std::shared_ptr<engine::ui::ImageView>, 4> angerRedImgTable;
    std::shared_ptr<engine::ui::Text> angerLabel;
    std::array<std::shared_ptr<engine::ui::ImageView>, 3> foodBuff;
    std::shared_ptr<engine::ui::ImageView> imgHeji;
    std::shared_ptr<engine::ui::ImageView> imgSkillName;
    std::shared_ptr<engine::ui::Text> labelSkillName;

  private:
    void createInfoPanle();
    void createHejiImg();
    void createSkillName();
    void showFoodBuffs();
    void attackReady();
    void moveToAttackPos();
    void playJiqiEffect();
    // "Atack" (sic), as the skill steps call it.
    void preAtackAnim();
    void playAttackAnim();
    void attackFinish();
    void backToBattlePos();
    void startMove();
    void stopMove();
    void hitFinished();
    engine::Scheduler::Handle moveUpdate_ = 0;
};

// Effects loaded for a figure; the battle armature loader of the skill module may take this over. Null
// (logged) for a name that would leave the search paths.
engine::Armature::Ptr createBattleEffect(const std::string& effectRes);
engine::Armature::Ptr createBattleAnimWithJson(const std::string& name);
