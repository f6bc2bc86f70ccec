/*
 * Keeps two levels of counting for lasting effects. A buff counts its own applications, and its
 * first one adds a single use to the owner's effect cache, where buffs with the same effect id
 * share one look. Removal runs the other way: the last application gives up that use, and the last
 * use detaches the look.
 */
#include "app/ui/battle/actor/BuffManager.h"

#include "app/ui/battle/actor/Hero.h"

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"

bool EffectCach::isExistEffect(std::uint32_t effectId) const {
    return useCount(effectId) > 0;
}

int EffectCach::useCount(std::uint32_t effectId) const {
    const auto found = effectNum_.find(effectId);
    return found == effectNum_.end() ? 0 : found->second;
}

void EffectCach::addEffect(std::uint32_t effectId, std::shared_ptr<engine::Node> object) {
    int& count = effectNum_[effectId];
    ++count;
    // Later users only raise the count; what they pass is ignored, which is why a null look is
    // fine for them.
    if (count == 1) {
        effectTable_[effectId] = std::move(object);
    }
}

bool EffectCach::removeEffect(std::uint32_t effectId) {
    const auto found = effectNum_.find(effectId);
    if (found == effectNum_.end() || found->second <= 0) {
        return false;
    }
    if (--found->second > 0) {
        return false;
    }
    effectNum_.erase(found);
    const auto kept = effectTable_.find(effectId);
    if (kept == effectTable_.end()) {
        return true;
    }
    // The local reference keeps the look alive while its host lets go of it.
    std::shared_ptr<engine::Node> object = std::move(kept->second);
    effectTable_.erase(kept);
    if (!object) {
        return true;
    }
    if (auto* bone = dynamic_cast<engine::Bone*>(object.get()); bone != nullptr && bone->getArmature()) {
        bone->getArmature()->removeBone(bone, true);
    } else {
        object->removeFromParent(true);
    }
    return true;
}

void EffectCach::clear() {
    effectNum_.clear();
    effectTable_.clear();
}

bool Buff::added() {
    ++buffRef_;
    return buffRef_ == 1 && active();
}

bool Buff::active() {
    if (parent_ == nullptr) {
        return false;
    }
    EffectCach& cache = parent_->owner().effects();
    std::shared_ptr<engine::Node> look;
    // Must be asked before addEffect, which would make the effect exist already. If buffs 11 and
    // 12 share effect 5, the first starts the look and the second only raises the count to 2.
    if (!cache.isExistEffect(targetInfo_.effectid)) {
        look = actorDriver().playBuffEffect(targetInfo_);
    }
    cache.addEffect(targetInfo_.effectid, look);
    return look != nullptr;
}

void Buff::removed() {
    if (--buffRef_ <= 0) {
        release();
    }
}

void Buff::removedDirectly() {
    // Drops all applications at once, yet gives back one cache use, since a buff takes just one
    // however often it is applied.
    release();
}

void Buff::release() {
    buffRef_ = 0;
    if (parent_ == nullptr) {
        return;
    }
    BuffManager* parent = parent_;
    parent_ = nullptr;
    const std::uint32_t key = targetInfo_.defineId;
    parent->owner().effects().removeEffect(targetInfo_.effectid);
    // Last, like `delete this`: forgetting the entry may destroy this buff.
    parent->removeBuff(key);
}

bool BuffManager::addBuff(const TargetRecord& record) {
    // Without a look nothing is stored, so there is no entry to count or remove later; the driver
    // is called for each such record.
    if (record.effectid == 0) {
        if (!actorDriver().isDamageOverTime(record.type)) {
            return false;
        }
        actorDriver().playBuffEffect(record);
        return true;
    }
    auto& slot = buffTable_[record.defineId];
    if (!slot) {
        slot = std::make_unique<Buff>(record, this);
    }
    return slot->added();
}

void BuffManager::removeOneBuff(const TargetRecord& record) {
    const auto found = buffTable_.find(record.defineId);
    if (found != buffTable_.end()) {
        found->second->removed();
    }
}

void BuffManager::removeOneBuffDirectly(const TargetRecord& record) {
    const auto found = buffTable_.find(record.defineId);
    if (found != buffTable_.end()) {
        found->second->removedDirectly();
    }
}

void BuffManager::removeAllBuff() {
    clear();
}

void BuffManager::clear() {
    // Each release calls removeBuff on the manager. Moving the entries out first makes that erase
    // find nothing, so it cannot invalidate this loop or destroy the buff being released.
    auto old = std::move(buffTable_);
    buffTable_.clear();
    for (auto& [key, buff] : old) {
        // The entry is gone from the table already; the buff only releases its look.
        buff->removedDirectly();
    }
}

bool BuffManager::isExistBuff(std::uint32_t key) const {
    return buffTable_.count(key) != 0;
}

const Buff* BuffManager::findBuff(std::uint32_t key) const {
    const auto found = buffTable_.find(key);
    return found == buffTable_.end() ? nullptr : found->second.get();
}

void BuffManager::removeBuff(std::uint32_t key) {
    buffTable_.erase(key);
}
