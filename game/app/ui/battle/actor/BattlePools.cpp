/*
 * Hands out reusable fighter models and figures from two shared pools. Each pool splits one vector
 * into a used front and a free tail, with the free count alone marking the border. Taking moves
 * the border right, or appends when the tail is empty; releasing swaps the object to the border
 * and moves it left.
 */
#include "app/ui/battle/actor/BattlePools.h"

#include "app/ui/battle/actor/Actor.h"
#include "app/ui/battle/actor/Hero.h"
#include "engine/base/StateReset.h"

#include <algorithm>

template <class T>
bool BattlePool<T>::isFree(const T* object) const {
    const auto used = objects_.size() - free_;
    for (std::size_t i = used; i < objects_.size(); ++i) {
        if (objects_[i].get() == object) {
            return true;
        }
    }
    return false;
}

template <class T>
std::shared_ptr<T> BattlePool<T>::take() {
    if (free_ == 0) {
        std::shared_ptr<T> made;
        if constexpr (std::is_same_v<T, Actor>) {
            made = Actor::create(nullptr);
        } else {
            made = T::create();
        }
        objects_.push_back(made);
        return made;
    }
    // With 5 objects and 2 free, entry 3 is handed out. It still carries whatever state its last
    // user left.
    std::shared_ptr<T> handed = objects_[objects_.size() - free_];
    --free_;
    return handed;
}

template <class T>
void BattlePool<T>::release(const T* object) {
    const auto found =
        std::find_if(objects_.begin(), objects_.end(),
                     [object](const std::shared_ptr<T>& kept) { return kept.get() == object; });
    if (found == objects_.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(found - objects_.begin());
    const auto used = objects_.size() - free_;
    // Already in the free tail: counting it again would pull an object still in use into the tail.
    if (index >= used) {
        return;
    }
    // The freed object becomes the first free entry, so it is handed out next.
    std::swap(objects_[index], objects_[used - 1]);
    ++free_;
}

template <class T>
void BattlePool<T>::reset() {
    // Only the pool's references go. An object held elsewhere lives on, and releasing it later
    // finds no match.
    objects_.clear();
    free_ = 0;
}

template class BattlePool<Actor>;
template class BattlePool<Hero>;

namespace ActorPoll {
BattlePool<Actor>& pool() {
    static BattlePool<Actor> actors;
    return actors;
}
std::shared_ptr<Actor> getActor() {
    return pool().take();
}
void freeActor(const Actor* actor) {
    if (actor == nullptr || actor->isBoss()) {
        return;
    }
    pool().release(actor);
}
// Figures handed out earlier become available again, so their holders must be done with them.
void freeAll() {
    pool().freeAll();
}
}  // namespace ActorPoll

namespace HeroPoll {
BattlePool<Hero>& pool() {
    static BattlePool<Hero> heroes;
    return heroes;
}
std::shared_ptr<Hero> getHero() {
    auto hero = pool().take();
    hero->dropReward.reset();
    return hero;
}
void freeHero(const Hero* hero) {
    pool().release(hero);
}
void freeAll() {
    pool().freeAll();
}
}  // namespace HeroPoll

HG_REGISTER_STATE("BattlePools", [] {
    ActorPoll::pool().reset();
    HeroPoll::pool().reset();
});
