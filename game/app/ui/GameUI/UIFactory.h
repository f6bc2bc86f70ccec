#pragma once

#include "app/global/EventArgs.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameUI;
// As GameUI.h names it.
using UIArgs = EventArgs;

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

// A window's sample arguments: a subject from the sample tables that the every-window test opens it with.
using Sample = std::function<UIArgs()>;
bool registerSample(std::string className, Sample sample);
// The class's sample, made anew on each call; empty arguments when it declares none.
UIArgs sampleArgs(std::string_view className);
std::vector<std::string> sampleClassNames();

}  // namespace UIFactory

// Registers a window class under its own name, once per program, from the class's source file.
#define HG_REGISTER_WINDOW(Class)                                                            \
    namespace {                                                                              \
    [[maybe_unused]] const bool kRegistered##Class = UIFactory::registerClass(               \
        #Class, [] { return std::static_pointer_cast<GameUI>(std::make_shared<Class>()); }); \
    }                                                                                        \
    static_assert(true, "HG_REGISTER_WINDOW ends with a semicolon")

// Declares the sample arguments of a window, right after its HG_REGISTER_WINDOW; the rest is the function
// that makes them: HG_WINDOW_SAMPLE(Class, [] { return UIArgs::of(Class::Args{...}); });
#define HG_WINDOW_SAMPLE(Class, ...)                                                             \
    namespace {                                                                                  \
    [[maybe_unused]] const bool kSample##Class = UIFactory::registerSample(#Class, __VA_ARGS__); \
    }                                                                                            \
    static_assert(true, "HG_WINDOW_SAMPLE ends with a semicolon")
