#pragma once

// Lasting effects on one fighter: buffs counted per key (`BuffManager`) and one look per effect id however
// many buffs share it (`EffectCach`).

#include "app/ui/battle/actor/ActorDriver.h"

#include <cstdint>
#include <map>
#include <memory>

class Hero;
class BuffManager;

// "Cach" (sic): the name the fighters share.
class EffectCach {
  public:
    bool isExistEffect(std::uint32_t effectId) const;
    // Counts one more user; the object is kept for the first.
    void addEffect(std::uint32_t effectId, std::shared_ptr<engine::Node> object);
    // One user fewer; the last takes the look off its host. False when nothing was live.
    bool removeEffect(std::uint32_t effectId);
    // Forgets everything without touching the looks.
    void clear();
    int useCount(std::uint32_t effectId) const;

  private:
    std::map<std::uint32_t, int> effectNum_;
    std::map<std::uint32_t, std::shared_ptr<engine::Node>> effectTable_;
};

class Buff {
  public:
    Buff(const TargetRecord& record, BuffManager* parent) : targetInfo_(record), parent_(parent) {}
    std::uint32_t buffType() const { return targetInfo_.defineId; }
    const TargetRecord& targetInfo() const { return targetInfo_; }
    int buffRef() const { return buffRef_; }

    // One more application; true only when it started a new look.
    bool added();
    // One application fewer; the last releases the look and the buff.
    void removed();
    void removedDirectly();
    bool active();
    void setParent(BuffManager* parent) { parent_ = parent; }

  private:
    void release();

    TargetRecord targetInfo_;
    int buffRef_ = 0;
    BuffManager* parent_;
};

class BuffManager {
  public:
    explicit BuffManager(Hero& owner) : owner_(owner) {}
    BuffManager(const BuffManager&) = delete;
    BuffManager& operator=(const BuffManager&) = delete;

    // True when the record started a new look (then the driver's playBuffEffect reported it ended).
    bool addBuff(const TargetRecord& record);
    void removeOneBuff(const TargetRecord& record);
    void removeOneBuffDirectly(const TargetRecord& record);
    void removeAllBuff();
    void clear();
    bool isExistBuff(std::uint32_t key) const;
    void removeBuff(std::uint32_t key);
    std::size_t buffCount() const { return buffTable_.size(); }
    const Buff* findBuff(std::uint32_t key) const;

    Hero& owner() const { return owner_; }

  private:
    std::map<std::uint32_t, std::unique_ptr<Buff>> buffTable_;
    Hero& owner_;
};
