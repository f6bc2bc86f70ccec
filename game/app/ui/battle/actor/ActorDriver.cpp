#include "app/ui/battle/actor/ActorDriver.h"

namespace {

// Outside a battle nothing waits for the reports, and figures stand where they were put.
class QuietDriver final : public ActorDriver {
  public:
    void incDamage(double) override {}
    void decHp(double) override {}
    void playHitedEffectFinish(int) override {}
    std::shared_ptr<engine::Node> playBuffEffect(const TargetRecord&) override { return nullptr; }
    bool isDamageOverTime(std::uint32_t) const override { return false; }
    void afterSkillNameHide() override {}
    void shootBulletOrPlaySkillEffect() override {}
    void attackFinish() override {}
    engine::Vec2 getHeroPosition(int) const override { return {}; }
    double calcScale(engine::Vec2) const override { return 1; }
    bool isFriendPos(int battlePos) const override { return battlePos >= 1 && battlePos <= 7; }
    void removeHero(int) override {}
};

// kept across resets: config read once and kept, or checked against the loader's generation
QuietDriver quietDriver;
ActorDriver* installed = nullptr;

}  // namespace

ActorTimings& actorTimings() {
    // kept across resets: config read once and kept, or checked against the loader's generation
    static ActorTimings timings;
    return timings;
}

void setActorDriver(ActorDriver* driver) {
    installed = driver;
}

ActorDriver& actorDriver() {
    return installed != nullptr ? *installed : quietDriver;
}
