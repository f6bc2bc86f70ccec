// Opening a window, by construction: the scene's opening is private to the window base and openWindow
// (GameScene.h), so code outside a window cannot reach a scene to open on. What construction cannot hold is
// read here: a message module or pool that holds a window and calls its showUI, which opens the window as
// though that window had asked (as its child, when it is hidden). Such code calls openWindow.

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowHost.h"
#include "app/ui/GameUI/eUI.h"
#include "game/core/SourceTree.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace windowopening {

using sourcetree::codeOf;
using sourcetree::lineAt;
using sourcetree::sourceTexts;

// Code that holds a scene, or its window host, cannot open a window on it: only the window base and
// openWindow reach the opening.
template <class Host>
concept OpensOnIt = requires(Host& host, const UIArgs& args) {
    host.showUIWithArgs(eUI::UI_Main, args);
};
template <class Host>
concept OpensByValues = requires(Host& host) {
    host.showUI(eUI::UI_Main);
};
static_assert(!OpensOnIt<GameScene> && !OpensByValues<GameScene> && !OpensOnIt<WindowHost>);
// A window opens through its own showUI.
static_assert(OpensOnIt<GameUI> && OpensByValues<GameUI>);

// A file of a window: it, or the other file of its header and source pair, registers a window class or
// derives one from the window base.
bool isWindowFile(const std::map<std::string, std::string>& texts, const std::string& path) {
    const std::string stem = path.substr(0, path.rfind('.'));
    for (const char* extension : {".h", ".cpp"}) {
        const auto text = texts.find(stem + extension);
        if (text == texts.end()) {
            continue;
        }
        const std::string code = codeOf(text->second);
        if (code.find("HG_REGISTER_WINDOW(") != std::string::npos ||
            code.find("public GameUI") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A message module or pool, by name (the names the feature READMEs list) or by what it registers: a reply
// handler or a pool's reset.
bool isModuleFile(const std::map<std::string, std::string>& texts, const std::string& path) {
    static const std::regex kNamed("(Msg|DataPool|Data|Mgr|Manager)\\.(h|cpp)$");
    const std::string code = codeOf(texts.at(path));
    const bool module = std::regex_search(path, kNamed) ||
                        code.find("RegistScriptPacket") != std::string::npos ||
                        code.find("HG_REGISTER_POOL(") != std::string::npos;
    return module && !isWindowFile(texts, path);
}

// "path:line" of every showUI called on a window object in the message modules and pools of `texts`.
std::vector<std::string> moduleOpeningsThroughAWindow(const std::map<std::string, std::string>& texts) {
    static const std::regex kCall("(\\.|->)\\s*showUI(WithArgs)?\\s*[(<]");
    std::vector<std::string> found;
    for (const auto& [path, text] : texts) {
        if (!isModuleFile(texts, path)) {
            continue;
        }
        const std::string code = codeOf(text);
        for (auto it = std::sregex_iterator(code.begin(), code.end(), kCall); it != std::sregex_iterator();
             ++it) {
            found.push_back(path + ":" +
                            std::to_string(lineAt(code, static_cast<std::size_t>(it->position()))));
        }
    }
    return found;
}

TEST(WindowOpening, AMessageModuleOrPoolOpensWindowsThroughOpenWindow) {
    const std::map<std::string, std::string>& texts = sourceTexts();
    std::size_t modules = 0;
    for (const auto& [path, text] : texts) {
        modules += isModuleFile(texts, path) ? 1 : 0;
    }
    ASSERT_GT(modules, 300u) << "the message modules and pools were not found";
    for (const std::string& breach : moduleOpeningsThroughAWindow(texts)) {
        ADD_FAILURE() << "game/" << breach
                      << ": a message module or pool calls a window's showUI; call openWindow(id, args)";
    }
}

TEST(WindowOpening, TheRuleReadsModulesByNameAndRegistrationAndSparesWindowsAndTheirParts) {
    const std::map<std::string, std::string> texts{
        // Modules by name, by a reply handler, by a pool's reset: each form of the call is caught.
        {"app/ui/a/AMsg.cpp", "void Recv(const pkt::SC_A&) {\n    held->showUI(eUI::UI_A);\n}\n"},
        {"app/ui/a/ADataPool.cpp", "void f() {\n    window.showUIWithArgs(id, args);\n}\n"},
        {"app/ui/a/Replies.cpp",
         "void r() {\n    main\n        ->showUI<>(eUI::UI_A);\n}\nvoid go() { RegistScriptPacket(r); }\n"},
        {"app/ui/a/Ledger.cpp",
         "HG_REGISTER_POOL(\"Ledger\", [] {});\nvoid f() { top . showUI(eUI::UI_A); }\n"},
        // openWindow, a comment, a string and a function of its own named showUI are no window's showUI.
        {"app/ui/a/BMgr.cpp",
         "void f() {\n    openWindow(eUI::UI_A);\n    // window->showUI(eUI::UI_A);\n"
         "    log(\"x->showUI(\");\n    LevelUpPopup::showUI(jump);\n}\n"},
        // A window's own files, whatever their names, and a part of a window handed its window.
        {"app/ui/a/ShowData.h", "class ShowData : public GameUI {};\n"},
        {"app/ui/a/ShowData.cpp", "void ShowData::f() { self->showUI(eUI::UI_A); }\n"},
        {"app/ui/a/BoardData.cpp", "HG_REGISTER_WINDOW(BoardData);\nvoid g() { self->showUI(eUI::UI_A); }\n"},
        {"app/ui/a/TopParts.cpp", "void openA(MainUI& screen) { screen.showUI(eUI::UI_A); }\n"},
    };
    EXPECT_EQ(moduleOpeningsThroughAWindow(texts),
              (std::vector<std::string>{"app/ui/a/ADataPool.cpp:2", "app/ui/a/AMsg.cpp:2",
                                        "app/ui/a/Ledger.cpp:2", "app/ui/a/Replies.cpp:3"}));
}

}  // namespace windowopening
