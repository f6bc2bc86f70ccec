#pragma once

// Free lists of fighter models and normal figures, reused battle after battle. The last `free` entries of
// each list are the free ones, so the object freed last is handed out first.

#include <memory>
#include <vector>

class Actor;
class Hero;

template <class T>
class BattlePool {
  public:
    std::shared_ptr<T> take();
    // Ignores objects the pool did not make and ones already free.
    void release(const T* object);
    void freeAll() { free_ = objects_.size(); }
    std::size_t size() const { return objects_.size(); }
    std::size_t freeCount() const { return free_; }
    bool isFree(const T* object) const;
    // Drops every object: only for a fresh start of the client.
    void reset();

  private:
    std::vector<std::shared_ptr<T>> objects_;
    std::size_t free_ = 0;
};

namespace ActorPoll {
std::shared_ptr<Actor> getActor();
// Boss figures are not pooled.
void freeActor(const Actor* actor);
void freeAll();
BattlePool<Actor>& pool();
}  // namespace ActorPoll

namespace HeroPoll {
// A reused model has no drop.
std::shared_ptr<Hero> getHero();
void freeHero(const Hero* hero);
void freeAll();
BattlePool<Hero>& pool();
}  // namespace HeroPoll
