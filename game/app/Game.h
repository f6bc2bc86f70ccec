#pragma once

#include <memory>

namespace engine {
class Director;
class Scene;
class Scheduler;
}  // namespace engine

// The game object (`game`): the one record of the
// running client. `init` and `start` are the last steps of boot.
class Game {
  public:
    struct Size {
        float width = 0;
        float height = 0;
    };
    struct Point {
        float x = 0;
        float y = 0;
    };

    static Game& get();

    engine::Director* director = nullptr;
    Size visibleSize;
    Point origin;
    engine::Scheduler* scheduler = nullptr;
    // The scene now running; every scene sets it to itself when it is entered.
    std::weak_ptr<engine::Scene> curScene;
    // Set once by the enter-main reply and never cleared.
    bool enterMain = false;
    // 1/30 s: the client binary runs its frames at this interval.
    double animationInterval = 0;
    // The director's frame statistics display (CC_SHOW_FPS).
    bool displayStats = false;
    bool initialized = false;
    bool started = false;

    // Takes the director, its visible area and scheduler; loads the login-phase modules; sets 30 fps.
    void init();
    // Creates the login scene and enters it.
    void start();
    // Logs "=========game.over".
    void over();

    // A fresh game object for the next test.
    void reset();

  private:
    Game() = default;
};

#ifdef HG_DEV_TOOLS
// Developer aid, in developer builds only: logs "TestHelp" and opens the developer console.
void TestHelp();
#endif
