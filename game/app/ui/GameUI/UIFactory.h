#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameUI;

// Window classes by class name, the names the window registry's `ClassName` column holds. Each window source
// file registers its own class with HG_REGISTER_WINDOW, so a new window needs no shared list.
namespace UIFactory {

using Creator = std::function<std::shared_ptr<GameUI>()>;

// Registers (or replaces) a class; returns true so that a static registrar can hold the result.
bool registerClass(std::string className, Creator creator);
bool has(std::string_view className);
// A new window of the class with its class name set, not yet initialised; null when the class is unknown.
std::shared_ptr<GameUI> create(std::string_view className);
std::vector<std::string> classNames();

}  // namespace UIFactory

// Registers a window class under its own name, once per program, from the class's source file.
#define HG_REGISTER_WINDOW(Class)                                                            \
    namespace {                                                                              \
    [[maybe_unused]] const bool kRegistered##Class = UIFactory::registerClass(               \
        #Class, [] { return std::static_pointer_cast<GameUI>(std::make_shared<Class>()); }); \
    }                                                                                        \
    static_assert(true, "HG_REGISTER_WINDOW ends with a semicolon")
