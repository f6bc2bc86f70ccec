// The source tree's contract: which folders may include which, and which files are still stand-ins.

#include "game/core/SourceTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using sourcetree::codeOf;
using sourcetree::isWordChar;
using sourcetree::lineAt;
using sourcetree::quotedInclude;
using sourcetree::relativeToGame;
using sourcetree::sourceFiles;
using sourcetree::sourceTexts;

// The marker a stand-in starts with; the real module replaces the whole file, so no includer changes.
constexpr std::string_view kMarker = "// stand-in: ";

std::map<std::string, std::string> filesWithMarker() {
    std::map<std::string, std::string> found;
    for (const std::filesystem::path& file : sourceFiles()) {
        std::ifstream in(file);
        std::string first;
        std::getline(in, first);
        if (first.starts_with(kMarker)) {
            found["game/" + relativeToGame(file)] = first.substr(kMarker.size());
        }
    }
    return found;
}

TEST(SourceTree, TheStandInsLeftAreTheseWithTheirSubsystems) {
    // Shrinks as the owners arrive: a real module replaces the file and its line goes from here.
    const std::map<std::string, std::string> expected{
        {"game/app/public/enum/RewardEnums.h", "shared enumerations"},
    };
    const std::map<std::string, std::string> found = filesWithMarker();
    for (const auto& [file, subsystem] : found) {
        EXPECT_FALSE(subsystem.empty()) << file << " has a marker without a subsystem";
        const auto listed = expected.find(file);
        EXPECT_TRUE(listed != expected.end())
            << file << " carries the stand-in marker but is not listed here";
        if (listed != expected.end()) {
            EXPECT_EQ(listed->second, subsystem) << file;
        }
    }
    for (const auto& [file, subsystem] : expected) {
        EXPECT_TRUE(found.contains(file)) << file << " no longer carries the marker: take it off the list";
    }
}

enum class Layer { Protocol, Config, Global, Scene, UiCommon, Ui, Other };

Layer layerOf(const std::string& path) {
    if (path.starts_with("app/public/config/") || path.starts_with("app/public/enum/")) {
        return Layer::Config;
    }
    if (path.starts_with("app/public/") && std::count(path.begin(), path.end(), '/') == 2) {
        return Layer::Protocol;
    }
    if (path.starts_with("app/global/")) {
        return Layer::Global;
    }
    if (path.starts_with("app/scene/")) {
        return Layer::Scene;
    }
    if (path.starts_with("app/ui/common/")) {
        return Layer::UiCommon;
    }
    if (path.starts_with("app/ui/")) {
        return Layer::Ui;
    }
    return Layer::Other;
}

// A folder of app/ui/ that holds one feature (not the shared furniture, helpers or widget extensions).
bool isFeatureFolder(const std::string& path) {
    static const std::regex feature(R"(^app/ui/([^/]+)/)");
    std::smatch match;
    if (!std::regex_search(path, match, feature)) {
        return false;
    }
    // The shared floors of app/ui; every other folder is a feature. The battle playback and the guide, which
    // every mode uses, include features of their own, so they are features too.
    static const std::set<std::string> shared{"GameUI", "common", "helper", "extends", "MsgBoxMgr"};
    return !shared.contains(match[1].str());
}

// The player state's records and queries, on the models floor; its module stays in LoginModule, where the
// game's layout puts it, with the handlers that fill it (PlayerData.h).
constexpr std::string_view kPlayerState = "app/public/player/PlayerRecords.h";

// Calls `visit(line number, code)` for each line a `struct Widgets` spans (nested braces included), with its
// comment cut off.
template <class Visit>
void forEachWidgetsLine(std::string_view text, Visit visit) {
    std::size_t lineNo = 0;
    int depth = 0;
    bool inside = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNo;
        if (const std::size_t comment = line.find("//"); comment != std::string_view::npos) {
            line = line.substr(0, comment);
        }
        if (!inside) {
            const std::size_t at = line.find("struct Widgets");
            if (at == std::string_view::npos || line.find('{', at) == std::string_view::npos) {
                continue;
            }
            inside = true;
            depth = 0;
            line.remove_prefix(line.find('{', at));
        }
        visit(lineNo, line);
        for (const char c : line) {
            depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        }
        inside = depth > 0;
    }
}

// A pointer to an engine widget, as a member's type names it.
const std::string kWidgetPointerType =
    R"((engine::[\w:]*|Node|Widget|Text|Button|ImageView|Layout|ListView|ScrollView|PageView|TableView|)"
    R"(RichText|Sprite|LoadingBar|Slider|CheckBox|TextField|TextAtlas|TextBMFont|EditBox|ClippingNode)\s*\*)";

// A pointer to a const widget changes nothing on screen: it names a widget (a map's key, say).
const std::regex& constWidgetPointer() {
    static const std::regex kConstWidgetPointer(R"(\bconst\s+)" + kWidgetPointerType);
    return kConstWidgetPointer;
}

// The lines of a `struct Widgets` that declare a raw pointer: a window's bound widgets are handles that
// cannot be null (`WidgetRef`). Comments do not count.
std::vector<std::size_t> pointerLinesInWidgets(std::string_view text) {
    std::vector<std::size_t> found;
    forEachWidgetsLine(text, [&](std::size_t lineNo, std::string_view line) {
        if (std::regex_replace(std::string(line), constWidgetPointer(), "").find('*') != std::string::npos) {
            found.push_back(lineNo);
        }
    });
    return found;
}

// The lines of a struct whose opening matches `structName` that declare a member `declares` picks. Comments,
// nested function bodies and declarations of functions do not count.
template <class Declares>
std::vector<std::size_t> memberLinesInStructs(std::string_view text, const std::regex& structName,
                                              Declares declares) {
    const auto declaresPointer = [&](std::string_view code) {
        return code.find('(') == std::string_view::npos && declares(code);
    };
    std::vector<std::size_t> found;
    // The depth of each open brace, and whether it opens a matching struct's body.
    std::vector<std::pair<int, bool>> scopes;
    int depth = 0;
    // Open parentheses: a line inside them continues a declaration of a function, whatever it holds.
    int parens = 0;
    // Inside a type alias spread over lines: no member is declared there.
    bool inAlias = false;
    std::size_t lineNo = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNo;
        if (const std::size_t comment = line.find("//"); comment != std::string::npos) {
            line.erase(comment);
        }
        std::smatch opening;
        // The expression is slow unoptimised: only a line that names a class or struct meets it.
        const bool opensStruct =
            (line.find("struct") != std::string::npos || line.find("class") != std::string::npos) &&
            std::regex_search(line, opening, structName);
        const bool inStruct =
            parens == 0 && !scopes.empty() && scopes.back().second && scopes.back().first == depth;
        const std::size_t code = line.find_first_not_of(" \t");
        const bool alias = inAlias || (code != std::string::npos && line.compare(code, 6, "using ") == 0);
        inAlias = alias && line.find(';') == std::string::npos;
        if ((inStruct && !alias && declaresPointer(line)) ||
            (opensStruct &&
             declaresPointer(std::string_view(line).substr(opening.position() + opening.length())))) {
            found.push_back(lineNo);
        }
        bool first = true;
        for (const char c : line) {
            parens += c == '(' ? 1 : c == ')' ? -1 : 0;
            if (c == '{') {
                scopes.emplace_back(++depth, first && opensStruct);
                first = false;
            } else if (c == '}') {
                if (!scopes.empty() && scopes.back().first == depth) {
                    scopes.pop_back();
                }
                --depth;
            }
        }
    }
    return found;
}

// The lines of a struct whose opening matches `structName` that declare a raw pointer to an engine widget as
// a member; other pointers (a config row's, say) are not widgets.
std::vector<std::size_t> widgetPointerLinesInStructs(std::string_view text, const std::regex& structName) {
    static const std::regex kWidgetPointer(R"(\b)" + kWidgetPointerType);
    return memberLinesInStructs(text, structName, [](std::string_view code) {
        if (code.find('*') == std::string_view::npos) {
            return false;
        }
        const std::string member = std::regex_replace(std::string(code), constWidgetPointer(), "");
        return std::regex_search(member, kWidgetPointer);
    });
}

// Any struct but `Widgets`, which its own rule reads.
std::vector<std::size_t> widgetPointerLinesInAnyStruct(std::string_view text) {
    static const std::regex kAnyStruct(R"(\bstruct\s+(?!Widgets\b)(\w+::)*\w+\s*(final\s*)?(:[^{;]*)?\{)");
    return widgetPointerLinesInStructs(text, kAnyStruct);
}

// A class with a base list (a window, or a delegate or cell kind beside it): its own data members hold no raw
// widget or node pointer, whatever their name; the bound ones live in `Widgets`, one made at run time is a
// `MadeWidget` or owned.
std::vector<std::size_t> widgetPointerLinesInDerivedClasses(std::string_view text) {
    static const std::regex kDerivedClass(R"(\bclass\s+(\w+::)*\w+\s*(final\s*)?:[^{;]*\{)");
    return widgetPointerLinesInStructs(text, kDerivedClass);
}

// The bound handles a class with a base list keeps among its own members: a window binds its widgets in one
// place, its `Widgets` (or a cell's parts struct there), not beside it.
std::vector<std::size_t> handleLinesInDerivedClasses(std::string_view text) {
    static const std::regex kDerivedClass(R"(\bclass\s+(\w+::)*\w+\s*(final\s*)?:[^{;]*\{)");
    return memberLinesInStructs(text, kDerivedClass, [](std::string_view code) {
        return code.find("WidgetRef<") != std::string_view::npos;
    });
}

// The lines a `struct Widgets` spans.
std::set<std::size_t> widgetsStructLines(std::string_view text) {
    std::set<std::size_t> lines;
    forEachWidgetsLine(text, [&](std::size_t lineNo, std::string_view) { lines.insert(lineNo); });
    return lines;
}

struct ClassDeclaration {
    std::string name;
    std::vector<std::string> bases;
};

// The classes a text declares with a base list (`class A final : public B, private C<D> {`), read by hand
// for the same reason as the includes.
std::vector<ClassDeclaration> classDeclarations(std::string_view text) {
    std::vector<ClassDeclaration> found;
    for (const std::string_view keyword : {std::string_view("class "), std::string_view("struct ")}) {
        for (std::size_t at = text.find(keyword); at != std::string_view::npos;
             at = text.find(keyword, at + 1)) {
            if (at > 0 && isWordChar(text[at - 1])) {
                continue;
            }
            std::size_t i = at + keyword.size();
            const auto word = [&] {
                while (i < text.size() && text[i] == ' ') {
                    ++i;
                }
                const std::size_t start = i;
                while (i < text.size() && isWordChar(text[i])) {
                    ++i;
                }
                return text.substr(start, i - start);
            };
            ClassDeclaration declaration{std::string(word()), {}};
            std::size_t afterName = i;
            if (word() != "final") {
                i = afterName;
            }
            while (i < text.size() && text[i] == ' ') {
                ++i;
            }
            if (declaration.name.empty() || i + 1 >= text.size() || text[i] != ':' || text[i + 1] == ':') {
                continue;
            }
            const std::size_t end = text.find_first_of("{;", i);
            std::string_view bases = text.substr(i + 1, end == std::string_view::npos ? 0 : end - i - 1);
            while (!bases.empty()) {
                const std::size_t comma = bases.find(',');
                std::string_view part = bases.substr(0, comma);
                bases.remove_prefix(comma == std::string_view::npos ? bases.size() : comma + 1);
                part = part.substr(0, part.find('<'));
                std::size_t last = part.size();
                while (last > 0 && !isWordChar(part[last - 1])) {
                    --last;
                }
                std::size_t first = last;
                while (first > 0 && isWordChar(part[first - 1])) {
                    --first;
                }
                if (first < last) {
                    declaration.bases.emplace_back(part.substr(first, last - first));
                }
            }
            found.push_back(std::move(declaration));
        }
    }
    return found;
}

// GameUI's descendants among the given texts, however deep.
std::set<std::string> windowClasses(const std::vector<std::string>& texts) {
    std::multimap<std::string, std::string> derived;
    for (const std::string& text : texts) {
        for (const ClassDeclaration& declaration : classDeclarations(text)) {
            for (const std::string& base : declaration.bases) {
                derived.emplace(base, declaration.name);
            }
        }
    }
    std::set<std::string> windows;
    std::vector<std::string> open{"GameUI"};
    while (!open.empty()) {
        const std::string next = open.back();
        open.pop_back();
        const auto [from, to] = derived.equal_range(next);
        for (auto it = from; it != to; ++it) {
            if (windows.insert(it->second).second) {
                open.push_back(it->second);
            }
        }
    }
    return windows;
}

// Whether a type names a raw pointer to a node or a widget (`engine::Node*`, `engine::ui::Text *`); an owning
// `engine::Node::Ptr` is not one, nor a pointer to const, which can only name a node (a key), not change it.
bool holdsWidgetPointer(std::string_view type) {
    for (const std::string_view prefix :
         {std::string_view("engine::Node"), std::string_view("engine::ui::")}) {
        for (std::size_t at = type.find(prefix); at != std::string_view::npos;
             at = type.find(prefix, at + 1)) {
            std::size_t end = at + prefix.size();
            if (prefix == "engine::ui::") {
                while (end < type.size() &&
                       (std::isalnum(static_cast<unsigned char>(type[end])) != 0 || type[end] == '_')) {
                    ++end;
                }
            }
            while (end < type.size() && type[end] == ' ') {
                ++end;
            }
            const bool toConst = at >= 6 && type.substr(at - 6, 6) == "const ";
            if (end < type.size() && type[end] == '*' && !toConst) {
                return true;
            }
        }
    }
    return false;
}

// What a window's file breaks of the binding rule, line by line: a data member (a name ending in `_`) that
// holds a raw node or widget pointer outside `struct Widgets`, and a lookup by name or tag, which the binder
// does once in build(). Comments do not count.
enum class Loose { Member, Lookup };

struct LooseLine {
    std::size_t line;
    Loose what;
    bool operator==(const LooseLine&) const = default;
};

void PrintTo(const LooseLine& line, std::ostream* out) {
    *out << "line " << line.line << (line.what == Loose::Member ? " member" : " lookup");
}

const char* describe(Loose what) {
    return what == Loose::Member ? "a widget pointer member outside struct Widgets; bind a WidgetRef there"
                                 : "a lookup by name or tag; bind the widget once in build()";
}

std::vector<LooseLine> looseLines(std::string_view text) {
    std::vector<LooseLine> found;
    const std::set<std::size_t> inWidgets = widgetsStructLines(text);
    std::size_t lineNo = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNo;
        if (const std::size_t comment = line.find("//"); comment != std::string_view::npos) {
            line = line.substr(0, comment);
        }
        for (const std::string_view lookup : {"getChildByName", "findByName", "getChildByTag"}) {
            if (line.find(lookup) != std::string_view::npos) {
                found.push_back({lineNo, Loose::Lookup});
                break;
            }
        }
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
            line.remove_suffix(1);
        }
        if (inWidgets.contains(lineNo) || !line.ends_with(';') || line.find('(') != std::string_view::npos) {
            continue;
        }
        // The declared name: the last word before an initialiser or the semicolon.
        std::string_view head = line.substr(0, line.size() - 1);
        const std::size_t depth0 = head.rfind('>');
        const std::size_t init = head.find_first_of("={", depth0 == std::string_view::npos ? 0 : depth0);
        if (init != std::string_view::npos) {
            head = head.substr(0, init);
        }
        while (!head.empty() && head.back() == ' ') {
            head.remove_suffix(1);
        }
        if (head.ends_with(']')) {
            head = head.substr(0, head.rfind('['));
        }
        std::size_t start = head.size();
        while (start > 0 &&
               (std::isalnum(static_cast<unsigned char>(head[start - 1])) != 0 || head[start - 1] == '_')) {
            --start;
        }
        const std::string_view name = head.substr(start);
        if (name.size() > 1 && name.ends_with('_') && holdsWidgetPointer(head.substr(0, start))) {
            found.push_back({lineNo, Loose::Member});
        }
    }
    return found;
}

TEST(SourceTree, StandInsSitWhereTheirOwnersWillLive) {
    // The owner's module replaces the file in place, so a stand-in lives in a feature folder of app/ui or
    // with the shared models of app/public, never in the helper library, the core or the scenes.
    for (const auto& [file, subsystem] : filesWithMarker()) {
        const std::string path = file.substr(std::string_view("game/").size());
        const bool sharedModel = path.starts_with("app/public/") && layerOf(path) != Layer::Protocol;
        EXPECT_TRUE(isFeatureFolder(path) || sharedModel)
            << file << " is a stand-in outside its owner's folder";
    }
}

TEST(SourceTree, AnIncludeInQuotesIsReadAsTheLayerRulesSeeIt) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(#include "app/ui/bag/InventoryMsg.h")", "app/ui/bag/InventoryMsg.h"},
        {"  #  include\t \"engine/net/Schema.h\" // why", "engine/net/Schema.h"},
        {"#include <vector>", ""},
        {R"(// #include "app/scene/GameScene.h")", ""},
        {R"(#include"app/scene/GameScene.h")", ""},
        {R"(#include "app/scene/GameScene.h)", ""},
        {R"(#pragma once)", ""},
    };
    for (const auto& [line, expected] : cases) {
        EXPECT_EQ(quotedInclude(line), expected) << line;
    }
}

// A change to the handlers recompiles every file that includes their header; a file that only reads the
// player state takes the records header.
TEST(SourceTree, OnlyTheFilesThatFillThePlayerStateIncludeItsHandlers) {
    constexpr std::string_view kHandlers = "app/ui/LoginModule/PlayerData.h";
    std::size_t includers = 0;
    for (const auto& [path, text] : sourceTexts()) {
        std::istringstream lines(text);
        bool includes = false;
        for (std::string line; !includes && std::getline(lines, line);) {
            includes = quotedInclude(line) == kHandlers;
        }
        if (!includes) {
            continue;
        }
        ++includers;
        EXPECT_NE(text.find("PlayerDataHandlers::"), std::string::npos)
            << "game/" << path << " includes PlayerData.h but calls no handler; include " << kPlayerState;
    }
    EXPECT_GT(includers, 0U) << "nothing includes the handlers' header: the rule above checked nothing";
}

// Fails on each line of app/ui (but the folders `skip`) that `rule` finds in its file, with `why`.
void failOnUiLines(std::vector<std::size_t> (*rule)(std::string_view), std::string_view why,
                   std::initializer_list<std::string_view> skip = {}) {
    for (const auto& [path, text] : sourceTexts()) {
        const std::string& file = path;
        if (!file.starts_with("app/ui/") ||
            std::any_of(skip.begin(), skip.end(),
                        [&](std::string_view folder) { return file.starts_with(folder); })) {
            continue;
        }
        for (const std::size_t line : rule(text)) {
            ADD_FAILURE() << "game/" << path << ":" << line << ": " << why;
        }
    }
}

TEST(SourceTree, AWindowsWidgetsStructHoldsNoPointers) {
    // No struct Widgets in app/ui holds a pointer: a window's bound widgets are `WidgetRef`s.
    failOnUiLines(pointerLinesInWidgets, "a pointer in struct Widgets; bind a WidgetRef");
}

TEST(SourceTree, ThePointerRuleReadsOnlyInsideWidgets) {
    struct Case {
        const char* text;
        std::vector<std::size_t> lines;
    };
    const Case cases[] = {
        {"struct Widgets {\n    engine::ui::Text* a = nullptr;\n};\n", {2}},
        {"struct Widgets {\n    WidgetRef<engine::ui::Text> a;\n};\nengine::Node* loose = nullptr;\n", {}},
        {"struct Widgets {\n    std::array<engine::Node*, 2> tabs{};\n    // a * in a comment\n};\n", {2}},
        {"struct Widgets {\n    struct Cell {\n        Text* t;\n    };\n    Cell c;\n    Text* u;\n};\n",
         {3, 6}},
        {"struct Widgets { Text* inline; };\nText* after;\n", {1}},
        {"struct Row {\n    Text* t;\n};\nstruct Widgets {\n    WidgetRef<Text> t;\n};\n", {}},
        {"struct Widgets {\n    std::map<const engine::ui::Widget*, WidgetRef<Text>> byButton;\n"
         "    std::map<const Row*, Text*> texts;\n};\n",
         {3}},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(pointerLinesInWidgets(item.text), item.lines) << item.text;
    }
}

TEST(SourceTree, APartStructsWidgetsAreHandles) {
    // Any part of a window (a page, a head, a slot, a side, a table's cell) binds its widgets once. A widget
    // made at run time or handed in is a `MadeWidget`. The extensions floor is left out: its event structs
    // carry the engine's widget that fired, below the window floor that declares the handles.
    failOnUiLines(widgetPointerLinesInAnyStruct,
                  "a raw widget pointer in a struct; bind a WidgetRef, or name a widget made at run time "
                  "a MadeWidget",
                  {"app/ui/extends/"});
}

TEST(SourceTree, TheStructRuleReadsEveryStructButWidgets) {
    struct Case {
        const char* text;
        std::vector<std::size_t> lines;
    };
    // clang-format off
    const Case cases[] = {
        {"struct Head {\n    engine::ui::Text* name = nullptr;\n};\n", {2}},
        {"struct Page {\n    WidgetRef<engine::ui::Text> name;\n    MadeWidget<engine::Node> model = nullptr;\n};\n",
         {}},
        {"struct Widgets {\n    engine::Node* n;\n};\n", {}},
        {"struct Side final : Base {\n    std::array<engine::Node*, 2> heads{};\n};\n", {2}},
        {"struct Args {\n    const gamedata::HeroRow* row = nullptr;\n    std::weak_ptr<engine::Node> owner;\n};\n",
         {}},
        {"struct Outer {\n    struct Widgets {\n        engine::Node* n;\n    };\n    ImageView* m;\n};\n", {5}},
        {"struct Registry {\n    std::map<const engine::Node*, Bound> widgets;\n    const Text* shown = nullptr;\n"
         "    std::vector<engine::Node*> loose;\n};\n", {4}},
        // Table cells, rows and slot groups, whatever they are named.
        {"struct Cell {\n    engine::ui::Text* name = nullptr;\n};\n", {2}},
        {"struct RewardCell {\n    WidgetRef<engine::ui::Text> name;\n    std::size_t index = 0;\n};\n", {}},
        {"struct TaskParts {\n    std::array<engine::Node*, 2> tabs{};\n    // a Text* in a comment\n};\n", {2}},
        {"struct MaLaSong::Row {\n    Widget* get;\n};\n", {2}},
        {"struct ChapterRows {\n    ImageView *picture;\n};\n", {2}},
        {"struct Row {\n    const gamedata::MarathonRow* data = nullptr;\n};\n", {}},
        {"struct Cell {\n    struct Slot {\n        engine::Node* n;\n    };\n    engine::Node* m;\n};\n", {3, 5}},
        {"struct Cell {\n    void draw(engine::ui::Text* t);\n    bool shown() const {\n"
         "        engine::Node* n = root;\n        return n;\n    }\n};\n", {}},
        {"struct Row;\nengine::Node* loose = nullptr;\n", {}},
        {"struct Cell { engine::Node* inlined; };\n", {1}},
        {"struct FragmentCell : StoreListParts::FragmentCell {\n    engine::Node* content = nullptr;\n};\n", {2}},
    };
    // clang-format on
    for (const Case& item : cases) {
        EXPECT_EQ(widgetPointerLinesInAnyStruct(item.text), item.lines) << item.text;
    }
}

// The lines of the every-window test that compare a class name to a text, in a condition whose block makes
// window arguments (`UIArgs`): a window's sample lives beside its registration (HG_WINDOW_SAMPLE), so the
// test holds no chain of them. Setting up a pool by class name (`prepareFor`) does not count.
std::vector<std::size_t> sampleChainLines(std::string_view text) {
    static const std::regex kNameCompare(
        R"(className\s*(==|!=)\s*"|"\s*==\s*className|className\.(starts_with|ends_with|find|compare)\(\s*")");
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    const auto code = [](std::string_view line) {
        return std::string(line.substr(0, std::min(line.size(), line.find("//"))));
    };
    std::vector<std::size_t> found;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const std::string line = code(lines[at]);
        if (!std::regex_search(line, kNameCompare)) {
            continue;
        }
        // The rest of the statement: from the comparison to the brace that closes the block it opens, or to
        // the end of a braceless branch or a ternary's statement.
        int depth = 0;
        bool opened = false;
        bool makesArgs = false;
        for (std::size_t next = at; next < lines.size(); ++next) {
            const std::string part = code(lines[next]);
            makesArgs = makesArgs || part.find("UIArgs") != std::string::npos;
            for (const char c : part) {
                depth += c == '{' ? 1 : c == '}' ? -1 : 0;
                opened = opened || c == '{';
            }
            if ((opened && depth <= 0) || (!opened && part.find(';') != std::string::npos)) {
                break;
            }
        }
        if (makesArgs) {
            found.push_back(at + 1);
        }
    }
    return found;
}

// The test, the set-up of each window's subject it shares with the window-opening benchmark, and the
// benchmark.
TEST(SourceTree, TheEveryWindowTestMakesNoArgumentsByClassName) {
    for (const char* file : {"tests/game/windows/every_window_test.cpp", "tests/support/WindowSubjects.cpp",
                             "bench/window_open_bench.cpp"}) {
        std::ifstream in(std::filesystem::path(HG_SOURCE_ROOT) / file);
        ASSERT_TRUE(in) << file;
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (const std::size_t line : sampleChainLines(text)) {
            ADD_FAILURE()
                << file << ":" << line
                << ": arguments made by class name; declare them with HG_WINDOW_SAMPLE beside the window";
        }
    }
}

TEST(SourceTree, TheSampleChainRuleCatchesArgumentsMadeByName) {
    struct Case {
        const char* text;
        std::vector<std::size_t> lines;
    };
    const Case cases[] = {
        {"if (className == \"BoxUI\") {\n    return UIArgs::of(BoxUI::Args{});\n}\n", {1}},
        {"if (className.starts_with(\"HunBing\")) {\n    return UIArgs::of(std::string(\"x\"));\n}\n", {1}},
        {"if (className == \"A\" ||\n    className == \"B\") {\n    UIArgs args;\n    return args;\n}\n",
         {1, 2}},
        {"if (className == \"A\") return UIArgs::of(1);\n", {1}},
        {"return className == \"A\" ? UIArgs::of(1)\n                         : UIArgs{};\n", {1}},
        // Pool state by class name, and arguments that come from the registry.
        {"if (className == \"MysteryPubUI\") {\n    PubDataPool::get().setInfoData(pub);\n}\n", {}},
        {"if (className == \"A\") {\n    prepare();\n}\nconst UIArgs args = "
         "UIFactory::sampleArgs(className);\n",
         {}},
        {"// if (className == \"A\") return UIArgs::of(1);\n", {}},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(sampleChainLines(item.text), item.lines) << item.text;
    }
}

// The sources of app/ui by path, and the files of its windows: the header and source of each class that
// derives from the window base.
struct UiSources {
    std::map<std::string, std::string> texts;
    std::set<std::string> windowFiles;
};

// Made once: four rules read it.
const UiSources& uiSources() {
    static const UiSources kSources = [] {
        UiSources ui;
        for (const auto& [path, text] : sourceTexts()) {
            if (path.starts_with("app/ui/")) {
                ui.texts[path] = text;
            }
        }
        std::vector<std::string> all;
        for (const auto& [path, text] : ui.texts) {
            all.push_back(text);
        }
        const std::set<std::string> windows = windowClasses(all);
        for (const auto& [path, text] : ui.texts) {
            const std::vector<ClassDeclaration> declared = classDeclarations(text);
            if (std::none_of(declared.begin(), declared.end(),
                             [&](const ClassDeclaration& d) { return windows.contains(d.name); })) {
                continue;
            }
            ui.windowFiles.insert(path);
            const std::string stem = path.substr(0, path.rfind('.'));
            for (const char* extension : {".h", ".cpp"}) {
                if (ui.texts.contains(stem + extension)) {
                    ui.windowFiles.insert(stem + extension);
                }
            }
        }
        return ui;
    }();
    return kSources;
}

// The lines that send a packet (`SendGamePacket(`) outside comments.
std::vector<std::size_t> packetSendLines(std::string_view text) {
    std::vector<std::size_t> found;
    std::size_t lineNo = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNo;
        line = line.substr(0, std::min(line.size(), line.find("//")));
        if (line.find("SendGamePacket(") != std::string_view::npos) {
            found.push_back(lineNo);
        }
    }
    return found;
}

TEST(SourceTree, AWindowSendsItsRequestsThroughItsFeaturesMessageModule) {
    const UiSources& ui = uiSources();
    ASSERT_GT(ui.windowFiles.size(), 400u) << "the window classes were not found";
    for (const std::string& path : ui.windowFiles) {
        for (const std::size_t line : packetSendLines(ui.texts.at(path))) {
            ADD_FAILURE() << "game/" << path << ":" << line
                          << ": a window sends a packet; send it through the feature's message module";
        }
    }
}

TEST(SourceTree, ThePacketRuleSkipsComments) {
    EXPECT_EQ(packetSendLines("SendGamePacket(msg);\n// SendGamePacket(old);\nx(); // SendGamePacket(y)\n"
                              "    SendGamePacket(pkt::CS_A{}, awaits<pkt::SC_A>);\n"),
              (std::vector<std::size_t>{1, 4}));
}

TEST(SourceTree, AWindowKeepsItsWidgetsInWidgetsAndLooksNothingUp) {
    const UiSources& ui = uiSources();
    ASSERT_GT(ui.windowFiles.size(), 400u) << "the window classes were not found";
    for (const std::string& path : ui.windowFiles) {
        for (const LooseLine& line : looseLines(ui.texts.at(path))) {
            ADD_FAILURE() << "game/" << path << ":" << line.line << ": " << describe(line.what);
        }
    }
}

TEST(SourceTree, AWindowClassHoldsNoRawWidgetMember) {
    // Whatever a member is called (a layer the effects read, a button named as in the layout), a window's
    // widgets are bound handles and its made nodes are MadeWidgets.
    const UiSources& ui = uiSources();
    for (const std::string& path : ui.windowFiles) {
        for (const std::size_t line : widgetPointerLinesInDerivedClasses(ui.texts.at(path))) {
            ADD_FAILURE()
                << "game/" << path << ":" << line
                << ": a raw widget pointer member of a window; bind a WidgetRef in Widgets, or name a "
                   "node made at run time a MadeWidget";
        }
    }
}

TEST(SourceTree, TheWindowClassRuleReadsClassMembersOnly) {
    struct Case {
        const char* text;
        std::vector<std::size_t> lines;
    };
    // clang-format off
    const Case cases[] = {
        {"class BattleUI : public GameUI {\n  public:\n    engine::Node* mapLayer = nullptr;\n  private:\n"
         "    engine::ui::Button* fightBtn = nullptr;\n    std::vector<engine::ui::Button*> items;\n"
         "    engine::Armature* glow_ = nullptr;\n};\n", {3, 5, 6, 7}},
        {"class A final : public GameUI {\n    struct Widgets {\n        WidgetRef<engine::ui::Text> t;\n    };\n"
         "    std::optional<Widgets> widgets_;\n    MadeWidget<engine::Node> made_;\n"
         "    engine::Node::Ptr owned_;\n    const engine::Node* key_ = nullptr;\n"
         "    std::map<const engine::Node*, int> rows_;\n};\n", {}},
        {"class A : public GameUI {\n    engine::Node* layerOf(int host) const;\n"
         "    engine::Node* root() const { return root_.get(); }\n    void f() {\n"
         "        engine::Node* local = nullptr;\n    }\n    std::function<void(engine::Node*)> onPick_;\n};\n",
         {}},
        {"class Later;\nengine::Node* loose = nullptr;\nclass Plain {\n    engine::Node* n;\n};\n", {}},
        {"class A : public GameUI {\n    void fill(int count,\n              engine::ui::Text* money);\n"
         "    engine::ui::Text* after = nullptr;\n};\n", {4}},
    };
    // clang-format on
    for (const Case& item : cases) {
        EXPECT_EQ(widgetPointerLinesInDerivedClasses(item.text), item.lines) << item.text;
    }
}

TEST(SourceTree, AWindowKeepsItsBoundHandlesInWidgets) {
    const UiSources& ui = uiSources();
    for (const std::string& path : ui.windowFiles) {
        for (const std::size_t line : handleLinesInDerivedClasses(ui.texts.at(path))) {
            ADD_FAILURE() << "game/" << path << ":" << line
                          << ": a bound handle beside Widgets; bind it into the window's Widgets";
        }
    }
}

TEST(SourceTree, TheHandleRuleReadsAWindowsOwnMembers) {
    struct Case {
        const char* text;
        std::vector<std::size_t> lines;
    };
    // clang-format off
    const Case cases[] = {
        {"class A : public GameUI {\n    std::vector<WidgetRef<engine::ui::Text>> labels_;\n"
         "    std::map<int, WidgetRef<engine::Node>> marks_;\n};\n", {2, 3}},
        {"class A : public GameUI {\n    struct Widgets {\n        WidgetRef<engine::ui::Text> t;\n"
         "        std::vector<WidgetRef<engine::Node>> marks;\n    };\n    struct Row {\n"
         "        WidgetRef<engine::ui::Text> name;\n    };\n    std::optional<Widgets> widgets_;\n"
         "    WidgetRef<engine::ui::Text> title() const { return widgets_->t; }\n"
         "    void fill(const WidgetRef<engine::Node>& into);\n    using Rows =\n"
         "        std::array<WidgetRef<engine::ui::Text>, 2>;\n    Rows rows_;\n};\n", {}},
    };
    // clang-format on
    for (const Case& item : cases) {
        EXPECT_EQ(handleLinesInDerivedClasses(item.text), item.lines) << item.text;
    }
}

TEST(SourceTree, TheLooseWidgetRuleCatchesMembersAndLookupsOutsideWidgets) {
    struct Case {
        const char* text;
        std::vector<LooseLine> lines;
    };
    const Case cases[] = {
        {"class A : public GameUI {\n    engine::ui::Button* closeBtn_ = nullptr;\n    engine::Node "
         "*panel_;\n};\n",
         {{2, Loose::Member}, {3, Loose::Member}}},
        {"    std::array<engine::ui::Text*, 3> labels_{};\n    std::map<int, engine::Node*> cells_;\n"
         "    engine::ui::ImageView* areas_[2] = {nullptr, nullptr};\n",
         {{1, Loose::Member}, {2, Loose::Member}, {3, Loose::Member}}},
        {"void A::onShow() {\n    root_->getChildByName(\"Text_a\")->setVisible(false);\n"
         "    auto* b = engine::ui::findByName(root_, \"//B\");\n    root_->getChildByTag(3);\n}\n",
         {{2, Loose::Lookup}, {3, Loose::Lookup}, {4, Loose::Lookup}}},
        // A converted window: its widgets in Widgets, a node it made held owning, pointers to non-widgets.
        {"  private:\n    struct Widgets {\n        WidgetRef<engine::ui::Text> title;\n"
         "        engine::ui::Text* left = nullptr;\n    };\n    std::optional<Widgets> widgets_;\n"
         "    engine::Node::Ptr effect_;\n    engine::Armature* armature_ = nullptr;\n"
         "    const gamedata::ShopGoodsRow* row_ = nullptr;\n    std::map<const engine::Node*, int> "
         "rows_;\n};\n",
         {}},
        // A getter, a callback type, a cell's own fields and comments are no members of the window.
        {"    engine::Node* getShopBtn() const { return widgets_->shop; }\n"
         "    std::function<void(engine::Node*)> onPick_;\n    struct Row {\n        engine::ui::Text* rank "
         "= nullptr;\n"
         "    };\n    // engine::Node* old_; getChildByName\n",
         {}},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(looseLines(item.text), item.lines) << item.text;
    }
    const std::vector<std::string> texts{
        "class Base : public GameUI {\n};\nclass Leaf final : public Base, public Delegate<int> {\n};\n",
        "struct Cell : public engine::ui::Widget {};\nclass Pool : private Singleton<Pool> {};\n"
        "class Later;\nstd::map<std::string, int>::iterator at;\n",
    };
    EXPECT_EQ(windowClasses(texts), (std::set<std::string>{"Base", "Leaf"}));
}

// The lines that send an event with its values in positions, `sendEvent(id, value...)` or
// `postEvent(id, value...)`: an event with values goes as its declared struct, `sendEvent(evt::X{...})`.
std::vector<std::size_t> positionalSendLines(std::string_view text) {
    const std::string code = codeOf(text);
    std::set<std::size_t> found;
    for (const std::string_view call : {std::string_view("sendEvent("), std::string_view("postEvent(")}) {
        for (std::size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
            if (at > 0 && isWordChar(code[at - 1])) {
                continue;
            }
            int depth = 0;
            for (std::size_t k = at + call.size(); k < code.size(); ++k) {
                const char c = code[k];
                if (c == '(' || c == '[' || c == '{') {
                    ++depth;
                } else if (c == ')' || c == ']' || c == '}') {
                    if (depth-- == 0) {
                        break;
                    }
                } else if (c == ',' && depth == 0) {
                    found.insert(lineAt(code, at));
                    break;
                }
            }
        }
    }
    return {found.begin(), found.end()};
}

// The lines that read an argument by its number: `.get<T>(0)`, `.getOr<T>(1, fallback)`, `.raw(2)`. A window
// reads its declared `Args`, a listener its event's struct.
std::vector<std::size_t> positionalReadLines(std::string_view text) {
    static const std::regex kRead(
        R"((\.|->)\s*(get|getOr)\s*<[^;()]*>\s*\(\s*[0-9]|(\.|->)\s*raw\s*\(\s*[0-9])");
    const std::string code = codeOf(text);
    std::vector<std::size_t> found;
    std::size_t lineNo = 0;
    std::string_view rest = code;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        ++lineNo;
        // The expression is slow in the sanitizer build: only lines that could match meet it.
        if ((line.find("get") != std::string_view::npos && line.find('<') != std::string_view::npos) ||
            line.find("raw") != std::string_view::npos) {
            if (std::regex_search(line.begin(), line.end(), kRead)) {
                found.push_back(lineNo);
            }
        }
    }
    return found;
}

// The lines that name `std::any` (`std::any_of` and `std::any_cast` are other names): a value of a known set
// of types is that type or a std::variant.
std::vector<std::size_t> anyLines(std::string_view text) {
    const std::string code = codeOf(text);
    std::vector<std::size_t> found;
    constexpr std::string_view kAny = "std::any";
    for (std::size_t at = code.find(kAny); at != std::string::npos; at = code.find(kAny, at + 1)) {
        const std::size_t after = at + kAny.size();
        if ((after >= code.size() || !isWordChar(code[after])) && (at == 0 || !isWordChar(code[at - 1]))) {
            found.push_back(lineAt(code, at));
        }
    }
    return found;
}

// The event machinery carries values of any type; every other file of game/ sends and reads them typed.
bool eventMachinery(const std::string& path) {
    return path.starts_with("app/global/Event");
}

// Every source of game/ apart from the event machinery, with its path from game/.
std::map<std::string, std::string> sourcesOutsideTheEventMachinery() {
    std::map<std::string, std::string> texts;
    for (const auto& [path, text] : sourceTexts()) {
        if (!eventMachinery(path)) {
            texts[path] = text;
        }
    }
    return texts;
}

// The lines that look a node up by name (`getChildByName`, `findByName`) in code.
std::vector<std::size_t> nameLookupLines(std::string_view text) {
    static const std::regex kLookup(R"(\b(getChildByName|findByName)\s*\()");
    const std::string code = codeOf(text);
    std::vector<std::size_t> found;
    std::size_t lineNo = 1;
    std::size_t start = 0;
    while (start <= code.size()) {
        const std::size_t end = std::min(code.find('\n', start), code.size());
        const std::string_view line = std::string_view(code).substr(start, end - start);
        if (line.find("ByName") != std::string_view::npos &&
            std::regex_search(code.begin() + static_cast<std::ptrdiff_t>(start),
                              code.begin() + static_cast<std::ptrdiff_t>(end), kLookup)) {
            found.push_back(lineNo);
        }
        start = end + 1;
        ++lineNo;
    }
    return found;
}

TEST(SourceTree, NoPartOfAWindowLooksAWidgetUpByName) {
    // Windows bind their layouts once (the rule above), and so do the parts they build: pages, status strips,
    // cells. Only the binder (the window floor) and the engine's extensions look names up. A tag marks a node
    // made at run time, which code may still sweep away by its tag.
    failOnUiLines(nameLookupLines, "a widget looked up by name; bind it once through the WidgetBinder",
                  {"app/ui/GameUI/", "app/ui/extends/"});
}

TEST(SourceTree, TheNameLookupRuleReadsCodeOnly) {
    EXPECT_EQ(nameLookupLines("auto* a = root->getChildByName(\"Text_a\");\n"
                              "// root->getChildByName(\"old\");\n"
                              "const char* s = \"findByName(x)\";\n"
                              "engine::ui::findByName (root, \"//B\");\n"
                              "root->getChildByTag(3);\n"),
              (std::vector<std::size_t>{1, 4}));
}

TEST(SourceTree, EveryEventIsSentAsItsStruct) {
    const auto texts = sourcesOutsideTheEventMachinery();
    ASSERT_GT(texts.size(), 1000u) << "the sources were not found";
    for (const auto& [path, text] : texts) {
        for (const std::size_t line : positionalSendLines(text)) {
            ADD_FAILURE()
                << "game/" << path << ":" << line
                << ": an event sent with positional values; declare it with HG_EVENT and send the struct";
        }
    }
}

TEST(SourceTree, EveryArgumentIsReadAsItsType) {
    const auto texts = sourcesOutsideTheEventMachinery();
    ASSERT_GT(texts.size(), 1000u) << "the sources were not found";
    for (const auto& [path, text] : texts) {
        for (const std::size_t line : positionalReadLines(text)) {
            ADD_FAILURE() << "game/" << path << ":" << line
                          << ": an argument read by its position; read the window's Args, the event's struct "
                             "or the values' HG_ARGS struct";
        }
    }
}

TEST(SourceTree, NoValueIsAStdAnyOutsideTheEventMachinery) {
    const auto texts = sourcesOutsideTheEventMachinery();
    ASSERT_GT(texts.size(), 1000u) << "the sources were not found";
    for (const auto& [path, text] : texts) {
        for (const std::size_t line : anyLines(text)) {
            ADD_FAILURE()
                << "game/" << path << ":" << line
                << ": a std::any; give the value its type, or a std::variant of the types it can be";
        }
    }
}

TEST(SourceTree, TheEventRulesReadCodeAndCatchEachForm) {
    struct Case {
        const char* text;
        std::vector<std::size_t> sends;
        std::vector<std::size_t> reads;
        std::vector<std::size_t> anys;
    };
    const Case cases[] = {
        // Typed sends and reads, and sends without values.
        {"EventManager::sendEvent(evt::UPDATE_PRO{3, \"a, b\"});\nEventManager::sendEvent(EVT::ENTER_MAIN);\n"
         "sendEvent(cond ? EVT::A : EVT::B);\nconst int page = update.page;\nstd::get<1>(pair);\n"
         "EventManager::sendEvent(\n    evt::X{f(1, 2), {3, 4}});\n",
         {},
         {},
         {}},
        // Each positional form, on one line or over two.
        {"EventManager::sendEvent(EVT::UPDATE_PRO, 3);\nEventManager::sendEvent(\n    cond ? EVT::A : "
         "EVT::B, "
         "reply);\nEventManager::postEvent(\"named\", std::vector<int>{1, 2});\nsendEvent(kName, a(1), b);\n",
         {1, 2, 4, 5},
         {},
         {}},
        {"page_ = args.get<int>(0);\nconst auto r = args.getOr<pkt::SC_Reply>(1, "
         "{});\nevent->get<std::map<int, "
         "int>>( 2);\nconst std::any& v = args.raw(0);\nargs.get<int>(index);\nrow.raw(name);\n",
         {},
         {1, 2, 3, 4},
         {4}},
        {"std::any value;\nconst bool some = std::any_of(a.begin(), a.end(), "
         "p);\nstd::any_cast<int>(&held);\n"
         "void f(const std::any&);\nmy::std::anyway x;\n",
         {},
         {},
         {1, 4}},
        // Comments, texts and characters do not count.
        {"// EventManager::sendEvent(EVT::A, 1);\n/* args.get<int>(0);\n   std::any x; */\n"
         "log(\"sendEvent(EVT::A, 1) std::any .get<int>(0)\");\nconst char c = ',';\n"
         "const char* raw = R\"(sendEvent(EVT::A, 1))\";\nint n = 100'000; sendEvent(EVT::A, n);\n",
         {7},
         {},
         {}},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(positionalSendLines(item.text), item.sends) << item.text;
        EXPECT_EQ(positionalReadLines(item.text), item.reads) << item.text;
        EXPECT_EQ(anyLines(item.text), item.anys) << item.text;
    }
}

// Any class or struct but `Widgets` (which its own rule reads), with or without a base list.
std::vector<std::size_t> widgetPointerLinesInAnyClass(std::string_view text) {
    static const std::regex kAnyClass(
        R"(\b(class|struct)\s+(?!Widgets\b)(\w+::)*\w+\s*(final\s*)?(:[^{;]*)?\{)");
    return widgetPointerLinesInStructs(text, kAnyClass);
}

// A class of app/ui is a UI class when it is a window, a widget of its own or holds widgets: a page on a
// layout, a panel, a cell, a strip made at run time.
bool declaresUiClass(std::string_view text) {
    const std::string code = codeOf(text);
    for (const std::string_view mark :
         {std::string_view("WidgetRef<"), std::string_view("MadeWidget<"), std::string_view("WidgetBinder"),
          std::string_view("binderFor("), std::string_view("public GameUI"),
          std::string_view("public engine::ui::"), std::string_view("public engine::Node")}) {
        if (code.find(mark) != std::string::npos) {
            return true;
        }
    }
    return !widgetPointerLinesInAnyClass(text).empty();
}

// The lines that look a node up by its name by hand: a node's name compared or used as a key (a walk by name,
// a map of parts by name). A player's name (`PlayerData`) and a log line are not lookups.
std::vector<std::size_t> nameWalkLines(std::string_view text) {
    const std::string code = codeOf(text);
    std::vector<std::size_t> found;
    std::size_t lineNo = 0;
    std::size_t start = 0;
    while (start <= code.size()) {
        const std::size_t end = std::min(code.find('\n', start), code.size());
        const std::string_view line = std::string_view(code).substr(start, end - start);
        ++lineNo;
        start = end + 1;
        const std::size_t at = line.find("getName()");
        if (at == std::string_view::npos || at < 1 || (line[at - 1] != '.' && line[at - 1] != '>') ||
            line.find("PlayerData") != std::string_view::npos ||
            line.find("log::") != std::string_view::npos) {
            continue;
        }
        // A key: the name inside an index's brackets.
        const std::size_t open = line.rfind('[', at);
        const bool key = open != std::string_view::npos && line.find(']', open) > at;
        bool compared = false;
        for (const std::string_view use : {"==", "!=", "startsWith(", "starts_with(", "find(", "contains("}) {
            compared = compared || line.find(use) != std::string_view::npos;
        }
        if (key || compared) {
            found.push_back(lineNo);
        }
    }
    return found;
}

// The lines that bind a cell again outside its making: `binderFor(` in a function that shows, updates,
// refreshes, redraws, selects or answers an event (`onX`) and makes no node there (a clone, a new child). A
// cell is bound once, when it is made.
std::vector<std::size_t> rebindLines(std::string_view text) {
    static const std::regex kDefinition(R"(^[\w:<>,&*\s]*\b\w+::(\w+)\s*\()");
    static const std::regex kRefresh(R"(^(show|update|refresh|redraw|select|on[A-Z]))");
    const std::string code = codeOf(text);
    std::vector<std::size_t> found;
    // The current function's binding lines, and whether it makes nodes.
    std::vector<std::size_t> binds;
    bool makes = false;
    bool refresh = false;
    int depth = 0;
    std::size_t lineNo = 0;
    std::size_t start = 0;
    while (start <= code.size()) {
        const std::size_t end = std::min(code.find('\n', start), code.size());
        const std::string line = code.substr(start, end - start);
        ++lineNo;
        start = end + 1;
        std::smatch defined;
        if (depth == 0 && line.find("::") != std::string::npos &&
            std::regex_search(line, defined, kDefinition)) {
            refresh = std::regex_search(defined[1].str(), kRefresh);
            binds.clear();
            makes = false;
        }
        if (depth > 0 || line.find('{') != std::string::npos) {
            if (line.find("binderFor(") != std::string::npos) {
                binds.push_back(lineNo);
            }
            for (const std::string_view made : {"clone(", "create(", "pushBackCustomItem(", "addChild(",
                                                "insertCustomItem(", "make_shared<"}) {
                makes = makes || line.find(made) != std::string::npos;
            }
        }
        for (const char c : line) {
            depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        }
        if (depth == 0 && !binds.empty()) {
            if (refresh && !makes) {
                found.insert(found.end(), binds.begin(), binds.end());
            }
            binds.clear();
        }
    }
    return found;
}

struct Breach {
    std::size_t line;
    const char* why;
};

// What a UI class's file breaks of the contract, line by line.
std::vector<Breach> breaches(std::string_view text) {
    std::vector<Breach> found;
    for (const std::size_t line : widgetPointerLinesInAnyClass(text)) {
        found.push_back({line,
                         "a raw widget pointer member; bind a WidgetRef, or name a node made at run time "
                         "a MadeWidget"});
    }
    for (const std::size_t line : packetSendLines(text)) {
        found.push_back({line, "a UI class sends a packet; send it through the feature's message module"});
    }
    for (const std::size_t line : nameWalkLines(text)) {
        found.push_back(
            {line, "a node looked up by its name by hand; bind it once through the WidgetBinder"});
    }
    for (const std::size_t line : rebindLines(text)) {
        found.push_back(
            {line, "a cell bound again on a refresh; bind it once when it is made and keep handles"});
    }
    return found;
}

// The files of every UI class of app/ui (the window floor and the engine's extensions are the machinery).
std::map<std::string, std::vector<Breach>> uiClassBreaches() {
    const UiSources& ui = uiSources();
    std::set<std::string> stems;
    for (const auto& [path, text] : ui.texts) {
        if (path.starts_with("app/ui/GameUI/") || path.starts_with("app/ui/extends/")) {
            continue;
        }
        if (ui.windowFiles.contains(path) || declaresUiClass(text)) {
            stems.insert(path.substr(0, path.rfind('.')));
        }
    }
    std::map<std::string, std::vector<Breach>> found;
    for (const std::string& stem : stems) {
        for (const char* extension : {".h", ".cpp"}) {
            const auto text = ui.texts.find(stem + extension);
            if (text != ui.texts.end()) {
                if (std::vector<Breach> lines = breaches(text->second); !lines.empty()) {
                    found[text->first] = std::move(lines);
                }
            }
        }
    }
    return found;
}

TEST(SourceTree, EveryUiClassKeepsTheWindowContract) {
    const std::map<std::string, std::vector<Breach>> found = uiClassBreaches();
    ASSERT_GT(uiSources().windowFiles.size(), 400u) << "the window classes were not found";
    for (const auto& [path, lines] : found) {
        for (const Breach& breach : lines) {
            ADD_FAILURE() << "game/" << path << ":" << breach.line << ": " << breach.why;
        }
    }
}

TEST(SourceTree, TheUiClassRulesCatchEachForm) {
    struct Case {
        const char* text;
        bool uiClass;
        std::vector<std::size_t> lines;
    };
    // clang-format off
    const Case cases[] = {
        // A page on a layout with raw members, sending its own request.
        {"class Mammon {\n    engine::ui::Text* cost_ = nullptr;\n    engine::ui::Button* go_;\n};\n"
         "void Mammon::onGo() {\n    SendGamePacket(pkt::CS_A{});\n}\n", true, {2, 3, 6}},
        // A walk by name and a cell bound again on a refresh.
        {"engine::Node* deep(engine::Node& root, std::string_view name) {\n    if (root.getName() == name) {\n"
         "        return &root;\n    }\n    return nullptr;\n}\nvoid Main::showTip(int id) {\n"
         "    if (auto* m = binderFor(*icon, kCell).maybe<engine::Node>(\"Image_tip\")) {\n"
         "        m->setVisible(true);\n    }\n}\n", true, {2, 8}},
        // Bound once when made, handles kept, the request through the message module: nothing to say.
        {"struct Cell {\n    WidgetRef<engine::ui::Text> name;\n};\nCell Main::makeCell(engine::Node& node) {\n"
         "    WidgetBinder bind = binderFor(node, kCell);\n    return Cell{bind.ref<engine::ui::Text>(\"T\")};\n}\n"
         "void Main::onGo() {\n    MammonMsg::sendGo();\n    log(\"getName()\");\n}\n", true, {}},
        // A pool holds no widgets: not a UI class.
        {"class MammonPool {\n    std::vector<int> rows_;\n};\n", false, {}},
    };
    // clang-format on
    for (const Case& item : cases) {
        EXPECT_EQ(declaresUiClass(item.text), item.uiClass) << item.text;
        std::vector<std::size_t> lines;
        for (const Breach& breach : breaches(item.text)) {
            lines.push_back(breach.line);
        }
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, item.lines) << item.text;
    }
}

// A header a pool may not include: the engine's widgets, nodes, armatures and drawing, the window floor's
// handles, binders and window base, and the widget extensions. A pool keeps records and says what changed
// (its events); the windows and cells draw.
bool isWidgetHeader(std::string_view header) {
    for (const std::string_view floor :
         {std::string_view("engine/ui/"), std::string_view("engine/armature/"),
          std::string_view("engine/render/"), std::string_view("app/ui/extends/")}) {
        if (header.starts_with(floor)) {
            return true;
        }
    }
    for (const std::string_view one :
         {std::string_view("engine/base/Node.h"), std::string_view("app/ui/GameUI/WidgetRef.h"),
          std::string_view("app/ui/GameUI/WidgetBinder.h"), std::string_view("app/ui/GameUI/GameUI.h"),
          std::string_view("app/ui/GameUI/UIFactory.h")}) {
        if (header == one) {
            return true;
        }
    }
    return false;
}

// The lines that include a widget header.
std::vector<std::size_t> widgetIncludeLines(std::string_view text) {
    std::vector<std::size_t> found;
    std::size_t number = 0;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (isWidgetHeader(quotedInclude(line))) {
            found.push_back(number);
        }
    }
    return found;
}

// The file a source includes first: its own header.
std::string firstInclude(std::string_view text) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (const std::string_view header = quotedInclude(line); !header.empty()) {
            return std::string(header);
        }
    }
    return {};
}

// The names a text registers as pools (HG_REGISTER_POOL("Name", ...)), outside comments.
std::set<std::string> registeredPoolNames(std::string_view text) {
    constexpr std::string_view kRegister = "HG_REGISTER_POOL(";
    const std::string code = codeOf(text);
    std::set<std::string> names;
    for (std::size_t at = code.find(kRegister); at != std::string::npos; at = code.find(kRegister, at + 1)) {
        const std::size_t open = text.find('"', at + kRegister.size());
        const std::size_t close = open == std::string_view::npos ? open : text.find('"', open + 1);
        if (close != std::string_view::npos) {
            names.emplace(text.substr(open + 1, close - open - 1));
        }
    }
    return names;
}

// Whether `text` defines class (or struct) `name` with no base: a record, not a widget or a page.
bool declaresPlainClass(std::string_view text, const std::string& name) {
    const std::regex plain("\\b(class|struct)\\s+" + name + "\\s*(final\\s*)?\\{");
    const std::string code = codeOf(text);
    return std::regex_search(code, plain);
}

// The files of the pools among `texts` (paths from game/): a file that registers a pool's reset
// (HG_REGISTER_POOL) with the header of the same name, and each source whose own header that is, however the
// pool's members are spread over files. A window's files that keep a reset of their own are no pool, nor are
// those of another UI class (a cell, a widget kept in a class) by its shape: their own rules read them. A
// class of no base that the registration names, in files that derive no UI class, is a pool whatever members
// it has, widget handles included.
std::set<std::string> poolFiles(const std::map<std::string, std::string>& texts,
                                const std::set<std::string>& windowFiles) {
    const auto uiFile = [&](const std::string& path) {
        const auto text = texts.find(path);
        return windowFiles.contains(path) || (text != texts.end() && declaresUiClass(text->second));
    };
    std::set<std::string> pools;
    for (const auto& [path, text] : texts) {
        const std::set<std::string> names = registeredPoolNames(text);
        if (names.empty()) {
            continue;
        }
        const std::string stem = path.substr(0, path.rfind('.'));
        std::vector<std::string> pair;
        for (const char* extension : {".h", ".cpp"}) {
            if (texts.contains(stem + extension)) {
                pair.push_back(stem + extension);
            }
        }
        const bool namesItsClass = std::any_of(pair.begin(), pair.end(), [&](const std::string& file) {
            return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
                return declaresPlainClass(texts.at(file), name);
            });
        });
        // A window, page or widget class of the pair keeps the reset for itself, whatever it names.
        const bool window = std::any_of(pair.begin(), pair.end(), [&](const std::string& file) {
            const std::string code = codeOf(texts.at(file));
            return windowFiles.contains(file) || code.find("public GameUI") != std::string::npos ||
                   code.find("public engine::ui::") != std::string::npos ||
                   code.find("public engine::Node") != std::string::npos;
        });
        if (!window && (namesItsClass || std::none_of(pair.begin(), pair.end(), uiFile))) {
            pools.insert(pair.begin(), pair.end());
        }
    }
    for (const auto& [path, text] : texts) {
        if (path.ends_with(".cpp") && !uiFile(path) && pools.contains(firstInclude(text))) {
            pools.insert(path);
        }
    }
    return pools;
}

TEST(SourceTree, APoolIncludesNoWidgetHeader) {
    const UiSources& ui = uiSources();
    const std::set<std::string> pools = poolFiles(ui.texts, ui.windowFiles);
    ASSERT_GT(pools.size(), 100u) << "the pools were not found";
    for (const std::string& path : pools) {
        for (const std::size_t line : widgetIncludeLines(ui.texts.at(path))) {
            ADD_FAILURE()
                << "game/" << path << ":" << line
                << ": a pool includes a widget header; let its window draw what the pool says changed";
        }
    }
}

TEST(SourceTree, ThePoolRuleFindsPoolsByTheirShapeAndReadsTheirIncludes) {
    const std::map<std::string, std::string> texts{
        // A pool by its registration, whatever its name, with its header and a second source of its members.
        {"app/ui/a/Ledger.h", "#pragma once\n#include \"engine/ui/Button.h\"\nclass Ledger {};\n"},
        {"app/ui/a/Ledger.cpp", "#include \"app/ui/a/Ledger.h\"\n\nHG_REGISTER_POOL(\"Ledger\", [] {});\n"},
        {"app/ui/a/LedgerRanks.cpp", "#include \"app/ui/a/Ledger.h\"\n#include \"engine/base/Node.h\"\n"},
        // Named like a pool but registering nothing, and a window keeping a reset of its own: no pools.
        {"app/ui/a/ADataPool.cpp", "#include \"engine/ui/Text.h\"\n"},
        {"app/ui/a/APage.cpp",
         "#include \"app/ui/GameUI/WidgetBinder.h\"\nWidgetBinder b;\nHG_REGISTER_POOL(\"APage\", [] {});\n"},
        // A registration in a comment does not make a pool.
        {"app/ui/a/Note.cpp", "#include \"engine/ui/Text.h\"\n// HG_REGISTER_POOL(\"Note\", ...)\n"},
        // The class the registration names is a pool though it holds the labels a window hands it.
        {"app/ui/a/Clock.h",
         "#pragma once\n#include \"engine/ui/Text.h\"\nclass Clock {\n"
         "    MadeWidget<engine::ui::Text> label;\n};\n"},
        {"app/ui/a/Clock.cpp", "#include \"app/ui/a/Clock.h\"\nHG_REGISTER_POOL(\"Clock\", [] {});\n"},
        // A window registering itself stays a window.
        {"app/ui/a/Board.h",
         "#pragma once\nclass Board : public GameUI {\n    WidgetRef<engine::ui::Text> t;\n};\n"},
        {"app/ui/a/Board.cpp", "#include \"app/ui/a/Board.h\"\nHG_REGISTER_POOL(\"Board\", [] {});\n"},
    };
    EXPECT_EQ(poolFiles(texts, {"app/ui/a/Board.h", "app/ui/a/Board.cpp"}),
              (std::set<std::string>{"app/ui/a/Clock.cpp", "app/ui/a/Clock.h", "app/ui/a/Ledger.cpp",
                                     "app/ui/a/Ledger.h", "app/ui/a/LedgerRanks.cpp"}));
    EXPECT_EQ(widgetIncludeLines("#include \"engine/ui/Button.h\"\n#include \"engine/base/Scheduler.h\"\n"
                                 "  #  include \"app/ui/GameUI/GameUI.h\"\n#include \"app/ui/GameUI/eUI.h\"\n"
                                 "// #include \"engine/armature/Bone.h\", a commented include\n"),
              (std::vector<std::size_t>{1, 3}));
}

// Modules register from their files in one form, HG_REGISTER_MODULE; the registry's own `add` serves the
// start-up's table of built-in modules, which chooses its loaders as it runs.
TEST(SourceTree, EveryModuleRegistersInTheRegistrationForm) {
    constexpr std::string_view kAdd = "ModuleRegistry::add(";
    for (const auto& [path, text] : sourceTexts()) {
        if (path == "app/init.cpp" || path.starts_with("app/ModuleRegistry.") ||
            text.find(kAdd) == std::string::npos) {
            continue;
        }
        const std::string code = codeOf(text);
        for (std::size_t at = code.find(kAdd); at != std::string::npos; at = code.find(kAdd, at + 1)) {
            ADD_FAILURE() << "game/" << path << ":" << lineAt(code, at)
                          << ": registers a module by hand; use HG_REGISTER_MODULE";
        }
    }
}

// The operations a feature lets others fill are ports of a port set, which the start-up check and the reset
// see. A bag of plain std::function members handed out by reference (`Hooks& hooks();`) escapes both.
std::vector<std::string> handWrittenBags(const std::map<std::string, std::string>& texts) {
    std::vector<std::string> found;
    for (const auto& [path, text] : texts) {
        const std::string code = codeOf(text);
        constexpr std::string_view kStruct = "struct ";
        for (std::size_t at = code.find(kStruct); at != std::string::npos; at = code.find(kStruct, at + 1)) {
            std::size_t end = at + kStruct.size();
            while (end < code.size() && isWordChar(code[end])) {
                ++end;
            }
            const std::string name = code.substr(at + kStruct.size(), end - at - kStruct.size());
            std::size_t open = end;
            while (open < code.size() && code[open] == ' ') {
                ++open;
            }
            if (name.empty() || (at > 0 && isWordChar(code[at - 1])) || open >= code.size() ||
                code[open] != '{') {
                continue;
            }
            int depth = 0;
            std::size_t close = open;
            for (; close < code.size(); ++close) {
                depth += code[close] == '{' ? 1 : code[close] == '}' ? -1 : 0;
                if (depth == 0) {
                    break;
                }
            }
            if (code.substr(open, close - open).find("std::function<") == std::string::npos) {
                continue;
            }
            // The bag handed out by mutable reference from a function of no arguments: `Hooks& hooks();`.
            const std::string accessor = name + "& ";
            for (std::size_t use = code.find(accessor); use != std::string::npos;
                 use = code.find(accessor, use + 1)) {
                std::size_t k = use + accessor.size();
                while (k < code.size() && (isWordChar(code[k]) || code[k] == ':')) {
                    ++k;
                }
                if ((use == 0 || !isWordChar(code[use - 1])) && code.compare(k, 3, "();") == 0) {
                    found.push_back("game/" + path + ":" + std::to_string(lineAt(code, use)) + ": " + name +
                                    " is a bag of functions; make it a port set (hookbag::PortSet)");
                }
            }
        }
        // One function handed out by mutable reference from a header, `std::function<void()>& done();`: a
        // port of one, which no start-up report names.
        if (path.ends_with(".h")) {
            static const std::regex kOneFunction(R"(std::function<[^;{}]*>&\s*(\w+)\s*\(\s*\)\s*;)");
            for (auto it = std::sregex_iterator(code.begin(), code.end(), kOneFunction);
                 it != std::sregex_iterator(); ++it) {
                found.push_back("game/" + path + ":" +
                                std::to_string(lineAt(code, static_cast<std::size_t>(it->position()))) +
                                ": " + (*it)[1].str() +
                                " is a hand-written port; make it a port of a port set");
            }
        }
    }
    return found;
}

// A port set above the scenes' floor is made in one form, which names it in the start-up check (and resets
// it with the account where its owner fills it as it loads): the parts it is made of are not written apart.
std::vector<std::string> portSetsMadeApart(const std::map<std::string, std::string>& texts) {
    std::vector<std::string> found;
    for (const auto& [path, text] : texts) {
        if (path == "app/scene/PortSetRegistration.h" || path == "app/global/PortSetMaker.h") {
            continue;
        }
        const std::string code = codeOf(text);
        const bool aboveScenes = path.starts_with("app/ui/");
        for (const std::string_view macro : {"HG_PORT_SET_REPORT(", "HG_PORT_SET("}) {
            if (macro == "HG_PORT_SET(" && !aboveScenes) {
                continue;
            }
            for (std::size_t at = code.find(macro); at != std::string::npos; at = code.find(macro, at + 1)) {
                if (at == 0 || !isWordChar(code[at - 1])) {
                    found.push_back("game/" + path + ":" + std::to_string(lineAt(code, at)) + ": " +
                                    std::string(macro.substr(0, macro.size() - 1)) +
                                    " written apart; say HG_FEATURE_PORT_SET or HG_STARTUP_PORT_SET");
                }
            }
        }
    }
    return found;
}

TEST(SourceTree, APortSetAboveTheScenesIsMadeInOneForm) {
    for (const std::string& breach : portSetsMadeApart(sourceTexts())) {
        ADD_FAILURE() << breach;
    }
    const std::map<std::string, std::string> texts = {
        {"app/ui/a/A.cpp", "HG_PORT_SET(Hooks, get);\nHG_PORT_SET_REPORT(\"A\", get);\n"},
        {"app/ui/b/B.cpp", "HG_STARTUP_PORT_SET(Hooks, get, \"B\");\n"},
        {"app/global/C.cpp", "HG_PORT_SET(Hooks, get);\n"},
    };
    EXPECT_EQ(portSetsMadeApart(texts),
              (std::vector<std::string>{
                  "game/app/ui/a/A.cpp:2: HG_PORT_SET_REPORT written apart; say HG_FEATURE_PORT_SET or "
                  "HG_STARTUP_PORT_SET",
                  "game/app/ui/a/A.cpp:1: HG_PORT_SET written apart; say HG_FEATURE_PORT_SET or "
                  "HG_STARTUP_PORT_SET",
              }));
}

TEST(SourceTree, NoFeatureKeepsAHandWrittenBagOfFunctions) {
    for (const std::string& breach : handWrittenBags(sourceTexts())) {
        ADD_FAILURE() << breach;
    }
}

TEST(SourceTree, TheBagRuleFindsAnAccessorToPlainFunctions) {
    const std::map<std::string, std::string> texts = {
        {"app/ui/a/A.h", "struct Hooks {\n    std::function<void()> done;\n};\nHooks& hooks();\n"},
        {"app/ui/b/B.h",
         "struct Ports : hookbag::PortSet {\n    HG_PORT(done, void());\n};\nPorts& ports();\n"},
        {"app/ui/c/C.h", "struct Args {\n    std::function<void()> done;\n};\nvoid run(const Args& args);\n"},
        {"app/ui/d/D.h", "namespace d {\nstd::function<std::optional<int>(int, bool)>& source();\n}\n"},
        // Inside one file it is that file's own registration, no port.
        {"app/ui/e/E.cpp",
         "std::function<void()>& entry() {\n    static std::function<void()> held;\n"
         "    return held;\n}\n"},
    };
    EXPECT_EQ(handWrittenBags(texts),
              (std::vector<std::string>{"game/app/ui/a/A.h:4: Hooks is a bag of functions; "
                                        "make it a port set (hookbag::PortSet)",
                                        "game/app/ui/d/D.h:2: source is a hand-written port; "
                                        "make it a port of a port set"}));
}

// The headers that hold one feature's messages, each with the folder of the feature that owns it, as the
// header declares it in a line `// owner: game/<folder>/`. A new message in one of them rebuilds only what
// reaches the header, so within game/ only the owner and the table and codec units may reach it (the
// devserver's answers and the tests, outside game/, may too).
std::map<std::string, std::string> declaredMessageHeaderOwners(
    const std::map<std::string, std::string>& texts) {
    constexpr std::string_view kOwnerLine = "// owner: game/";
    std::map<std::string, std::string> owners;
    for (const auto& [path, text] : texts) {
        if (!path.starts_with("app/public/") || !path.ends_with(".h")) {
            continue;
        }
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(kOwnerLine)) {
                owners[path] = line.substr(kOwnerLine.size());
                break;
            }
        }
    }
    return owners;
}

const std::map<std::string, std::string>& featureMessageHeaders() {
    static const std::map<std::string, std::string> owners = declaredMessageHeaderOwners(sourceTexts());
    return owners;
}

// The message headers (headers of app/public/ that declare a message or a schema) that name no owner: one
// feature's (`// owner: game/<folder>/`) or several features' (`// owner: shared`). A header that names none
// would be held to neither rule, the one feature's reach or what a shared header may hold.
std::vector<std::string> messageHeadersWithoutOwner(const std::map<std::string, std::string>& texts) {
    std::vector<std::string> found;
    for (const auto& [path, text] : texts) {
        if (!path.starts_with("app/public/") || !path.ends_with(".h")) {
            continue;
        }
        bool declares = false;
        bool owned = false;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            declares = declares || line.starts_with("HG_MESSAGE(") || line.starts_with("HG_SCHEMA(");
            owned = owned || line == "// owner: shared" ||
                    (line.starts_with("// owner: game/") && line.ends_with('/'));
        }
        if (declares && !owned) {
            found.push_back(
                "game/" + path +
                " names no owner: a line `// owner: game/<folder>/` for the one feature that uses "
                "it, or `// owner: shared`");
        }
    }
    return found;
}

TEST(SourceTree, EveryMessageHeaderNamesItsOwner) {
    for (const std::string& breach : messageHeadersWithoutOwner(sourceTexts())) {
        ADD_FAILURE() << breach;
    }
    const std::map<std::string, std::string> texts = {
        {"app/public/FooPacket.h", "// owner: game/app/ui/foo/\nHG_MESSAGE(CS_Foo, ClientToServer, 1);\n"},
        {"app/public/CommonPacketCore.h", "// owner: shared\nHG_SCHEMA(Shared, (std::uint8_t, a));\n"},
        {"app/public/NewPacket.h",
         "#include \"app/public/Message.h\"\nHG_MESSAGE(CS_New, ClientToServer, 2);\n"},
        {"app/public/RecordPacket.h", "HG_SCHEMA(Record, (std::uint8_t, a));\n"},
        // An owner outside game/ names no folder the rules can read.
        {"app/public/BarPacket.h", "// owner: app/ui/bar/\nHG_MESSAGE(CS_Bar, ClientToServer, 3);\n"},
        {"app/public/Message.h", "#define HG_MESSAGE(Name, Direction, Id, ...)\n"},
        {"app/ui/baz/Baz.h", "HG_SCHEMA(Local, (std::uint8_t, a));\n"},
    };
    EXPECT_EQ(
        messageHeadersWithoutOwner(texts),
        (std::vector<std::string>{
            "game/app/public/BarPacket.h names no owner: a line `// owner: game/<folder>/` for the one "
            "feature that uses it, or `// owner: shared`",
            "game/app/public/NewPacket.h names no owner: a line `// owner: game/<folder>/` for the one "
            "feature that uses it, or `// owner: shared`",
            "game/app/public/RecordPacket.h names no owner: a line `// owner: game/<folder>/` for the one "
            "feature that uses it, or `// owner: shared`",
        }));
}

// The files of `texts` that each file of it includes in quotes.
std::map<std::string, std::vector<std::string>> includesWithin(
    const std::map<std::string, std::string>& texts) {
    std::map<std::string, std::vector<std::string>> includes;
    for (const auto& [path, text] : texts) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const std::string_view included = quotedInclude(line);
            if (!included.empty() && texts.contains(std::string(included))) {
                includes[path].emplace_back(included);
            }
        }
    }
    return includes;
}

// Every file of `texts` outside its owner that reaches a feature's message header, directly or through
// other headers, with the include it reaches it through.
std::vector<std::string> messageHeaderBreaches(const std::map<std::string, std::string>& texts,
                                               const std::map<std::string, std::string>& owners) {
    std::map<std::string, std::vector<std::string>> includes = includesWithin(texts);
    // The owned headers each file reaches; a file met again on the way (a cycle) adds nothing.
    std::map<std::string, std::set<std::string>> reached;
    std::set<std::string> open;
    const auto reach = [&](const auto& self, const std::string& file) -> const std::set<std::string>& {
        const auto known = reached.find(file);
        if (known != reached.end() || !open.insert(file).second) {
            return reached[file];
        }
        std::set<std::string> found;
        for (const std::string& included : includes[file]) {
            if (owners.contains(included)) {
                found.insert(included);
            }
            const std::set<std::string>& further = self(self, included);
            found.insert(further.begin(), further.end());
        }
        open.erase(file);
        return reached[file] = std::move(found);
    };
    std::vector<std::string> found;
    for (const auto& [path, text] : texts) {
        if (owners.contains(path) || path.starts_with("app/public/PacketCatalogue") ||
            path.starts_with("app/public/SchemaCodecs")) {
            continue;
        }
        for (const std::string& header : reach(reach, path)) {
            const std::string& owner = owners.at(header);
            if (path.starts_with(owner)) {
                continue;
            }
            for (const std::string& included : includes[path]) {
                if (included == header || reach(reach, included).contains(header)) {
                    found.push_back("game/" + path + " reaches " + header + " through " + included +
                                    "; only game/" + owner + " may");
                    break;
                }
            }
        }
    }
    return found;
}

TEST(SourceTree, AFeaturesMessageHeaderReachesOnlyItsFeature) {
    for (const std::string& breach : messageHeaderBreaches(sourceTexts(), featureMessageHeaders())) {
        ADD_FAILURE() << breach;
    }
    // Each declared owner is a folder of game/ that uses its header (a misspelt owner would exempt nothing
    // and hold its feature to nothing).
    EXPECT_FALSE(featureMessageHeaders().empty());
    for (const auto& entry : featureMessageHeaders()) {
        const std::string& header = entry.first;
        const std::string& owner = entry.second;
        const bool aFolder =
            owner.ends_with('/') &&
            std::any_of(sourceTexts().begin(), sourceTexts().end(), [&](const auto& file) {
                return file.first.starts_with(owner) && !file.first.starts_with("app/public/");
            });
        EXPECT_TRUE(aFolder) << header << " declares the owner " << owner << ", no folder of game/";
        const bool used = std::any_of(sourceTexts().begin(), sourceTexts().end(), [&](const auto& file) {
            return file.first.starts_with(owner) &&
                   file.second.find("#include \"" + header + "\"") != std::string::npos;
        });
        EXPECT_TRUE(used) << "nothing in game/" << owner << " includes " << header;
    }
}

TEST(SourceTree, TheMessageHeaderRuleFollowsIncludesOutOfTheFeature) {
    const std::map<std::string, std::string> texts = {
        {"app/public/FooPacket.h", "#include \"app/public/Message.h\"\n"},
        {"app/public/Message.h", ""},
        {"app/ui/foo/FooEvents.h", "#include \"app/public/FooPacket.h\"\n"},
        {"app/ui/foo/Foo.h", "#include \"app/ui/foo/FooEvents.h\"\n"},
        {"app/ui/foo/FooMsg.cpp", "#include \"app/public/FooPacket.h\"\n"},
        {"app/public/PacketCatalogueCommon.cpp", "#include \"app/public/FooPacket.h\"\n"},
        {"app/public/SchemaCodecsFoo.cpp", "#include \"app/public/FooPacket.h\"\n"},
        // Reaches it through the feature's public header.
        {"app/ui/bar/BarUI.cpp", "#include \"app/ui/foo/Foo.h\"\n"},
        // A folder whose name only starts with the owner's.
        {"app/ui/foobar/X.cpp", "#include \"app/public/FooPacket.h\"\n"},
        // A shared header would take it to all of its includers.
        {"app/public/CommonPacketCore.h", "#include \"app/public/FooPacket.h\"\n"},
        {"app/ui/baz/Baz.cpp", "// #include \"app/public/FooPacket.h\"\n#include \"app/public/Message.h\"\n"},
        // Two headers including each other end the walk.
        {"app/ui/qux/A.h", "#include \"app/ui/qux/B.h\"\n"},
        {"app/ui/qux/B.h", "#include \"app/ui/qux/A.h\"\n"},
    };
    const std::map<std::string, std::string> owners{{"app/public/FooPacket.h", "app/ui/foo/"}};
    EXPECT_EQ(messageHeaderBreaches(texts, owners),
              (std::vector<std::string>{
                  "game/app/public/CommonPacketCore.h reaches app/public/FooPacket.h through "
                  "app/public/FooPacket.h; only game/app/ui/foo/ may",
                  "game/app/ui/bar/BarUI.cpp reaches app/public/FooPacket.h through app/ui/foo/Foo.h; only "
                  "game/app/ui/foo/ may",
                  "game/app/ui/foobar/X.cpp reaches app/public/FooPacket.h through app/public/FooPacket.h; "
                  "only game/app/ui/foo/ may",
              }));
}

// The feature folder a path sits in ("app/ui/friend/"), or nothing outside them.
std::string featureFolderOf(const std::string& path) {
    if (!isFeatureFolder(path)) {
        return {};
    }
    return path.substr(0, path.find('/', std::string_view("app/ui/").size()) + 1);
}

// The schemas a shared message header (every message header of app/public/ the list above gives to no
// feature) holds that the code of one feature alone names, by header and feature. Such a schema belongs in
// a header of that feature's own: in a shared header a new message of the feature rebuilds every feature
// that includes the header. A schema is shared when another schema nests it, when code outside the feature
// folders names it, or when a feature header that other features include names it.
std::vector<std::string> singleFeatureSchemas(const std::map<std::string, std::string>& texts,
                                              const std::map<std::string, std::string>& owners) {
    std::map<std::string, std::string> codes;
    for (const auto& [path, text] : texts) {
        if (!path.starts_with("app/public/PacketCatalogue") && !path.starts_with("app/public/SchemaCodecs")) {
            codes[path] = codeOf(text);
        }
    }
    std::map<std::string, std::string> declaredIn;
    for (const auto& [path, code] : codes) {
        if (!path.starts_with("app/public/") || !path.ends_with(".h") || owners.contains(path)) {
            continue;
        }
        std::istringstream lines(code);
        for (std::string line; std::getline(lines, line);) {
            for (const std::string_view macro : {"HG_MESSAGE(", "HG_SCHEMA("}) {
                if (line.starts_with(macro)) {
                    const std::size_t start = macro.size();
                    std::size_t end = start;
                    while (end < line.size() && isWordChar(line[end])) {
                        ++end;
                    }
                    declaredIn.emplace(line.substr(start, end - start), path);
                }
            }
        }
    }
    std::set<std::string> publicFaces;
    for (const auto& [path, included] : includesWithin(texts)) {
        for (const std::string& header : included) {
            const std::string folder = featureFolderOf(header);
            if (!folder.empty() && !path.starts_with(folder)) {
                publicFaces.insert(header);
            }
        }
    }
    std::map<std::string, std::set<std::string>> folders;
    std::set<std::string> shared;
    for (const auto& [path, code] : codes) {
        // In its own header a schema is named by its declaration, its routes and the module's list; any
        // other naming there is another schema nesting it.
        const std::size_t list =
            path.starts_with("app/public/") ? code.find("SchemaList<") : std::string::npos;
        for (std::size_t at = 0; at < code.size();) {
            if (!isWordChar(code[at])) {
                ++at;
                continue;
            }
            std::size_t end = at;
            while (end < code.size() && isWordChar(code[end])) {
                ++end;
            }
            const std::string word = code.substr(at, end - at);
            const std::size_t start = at;
            at = end;
            const auto declared = declaredIn.find(word);
            if (declared == declaredIn.end() || (start > 0 && isWordChar(code[start - 1]))) {
                continue;
            }
            if (path.starts_with("app/public/")) {
                const std::string_view before = std::string_view(code).substr(0, start);
                const bool itsOwnEntry =
                    path == declared->second &&
                    (before.ends_with("HG_MESSAGE(") || before.ends_with("HG_SCHEMA(") ||
                     before.ends_with("HG_ROUTES(") || before.ends_with("HG_ID_ALIAS(") ||
                     before.ends_with("HG_LOGIN_ROUTE(") || (list != std::string::npos && start > list));
                if (!itsOwnEntry) {
                    shared.insert(word);
                }
                continue;
            }
            const std::string folder = featureFolderOf(path);
            if (folder.empty() || publicFaces.contains(path)) {
                shared.insert(word);
            } else {
                folders[word].insert(folder);
            }
        }
    }
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> alone;
    for (const auto& [name, header] : declaredIn) {
        const auto users = folders.find(name);
        if (!shared.contains(name) && users != folders.end() && users->second.size() == 1) {
            alone[{header, *users->second.begin()}].push_back(name);
        }
    }
    std::vector<std::string> found;
    for (const auto& [where, names] : alone) {
        std::string line = "game/" + where.first + " holds what only game/" + where.second + " names:";
        for (const std::string& name : names) {
            line += " " + name;
        }
        found.push_back(line + "; move them to a message header of that feature's own");
    }
    return found;
}

TEST(SourceTree, ASharedMessageHeaderHoldsOnlyWhatFeaturesShare) {
    for (const std::string& breach : singleFeatureSchemas(sourceTexts(), featureMessageHeaders())) {
        ADD_FAILURE() << breach;
    }
}

TEST(SourceTree, TheSharedHeaderRuleCountsEveryWayASchemaIsShared) {
    const std::map<std::string, std::string> texts = {
        {"app/public/CommonPacketCore.h",
         "HG_MESSAGE(CS_Alone, ClientToServer, 1);\n"
         "HG_SCHEMA(Nested, (std::uint8_t, a));\n"
         "HG_MESSAGE(SC_Twice, ServerToClient, 2, (std::vector<Nested>, list));\n"
         "HG_MESSAGE(SC_InAFace, ServerToClient, 3);\n"
         "HG_MESSAGE(SC_OutsideFeatures, ServerToClient, 4);\n"
         "HG_MESSAGE(SC_Unused, ServerToClient, 5);\n"
         "using CommonPacketCoreSchemas = SchemaList<CS_Alone, Nested, SC_Twice, SC_InAFace, "
         "SC_OutsideFeatures, SC_Unused>;\n"},
        {"app/public/FooPacket.h", "HG_MESSAGE(CS_Owned, ClientToServer, 6);\n"},
        {"app/public/PacketCatalogueCommon.cpp", "CS_Alone Nested SC_Twice\n"},
        {"app/ui/foo/FooMsg.cpp",
         "send(pkt::CS_Alone{}); pkt::Nested n; pkt::SC_Twice t; pkt::CS_Owned o; // SC_Commented\n"},
        {"app/ui/foo/Foo.h", "HG_EVENT(FOO_SEEN, (pkt::SC_InAFace, reply));\n"},
        {"app/ui/bar/Bar.cpp",
         "#include \"app/ui/foo/Foo.h\"\npkt::SC_Twice t; const char* s = \"CS_Alone\";\n"},
        {"app/global/Global.cpp", "pkt::SC_OutsideFeatures o;\n"},
        {"app/ui/foo/FooUI.cpp", "pkt::SC_OutsideFeatures o; pkt::NotNested_Nested x;\n"},
    };
    const std::map<std::string, std::string> owners{{"app/public/FooPacket.h", "app/ui/foo/"}};
    EXPECT_EQ(
        singleFeatureSchemas(texts, owners),
        (std::vector<std::string>{"game/app/public/CommonPacketCore.h holds what only game/app/ui/foo/ "
                                  "names: CS_Alone; move them to a message header of that feature's own"}));
}

// Test sources have one form of name, `<subject>_test.cpp`, so that a suite's files read alike.
TEST(SourceTree, EveryTestSourceIsNamedInOneForm) {
    const std::filesystem::path tests = std::filesystem::path(HG_SOURCE_ROOT) / "tests";
    std::size_t seen = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tests)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp") {
            continue;
        }
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (text.find("TEST(") == std::string::npos && text.find("TEST_F(") == std::string::npos &&
            text.find("TEST_P(") == std::string::npos) {
            continue;
        }
        ++seen;
        EXPECT_TRUE(entry.path().filename().string().ends_with("_test.cpp"))
            << std::filesystem::relative(entry.path(), tests.parent_path()).generic_string()
            << " holds tests: name it <subject>_test.cpp";
    }
    EXPECT_GT(seen, 500u) << "the test sources were not found";
}

// The records of ConfigTypes.h (a reward's `RewardRecord`, `RewardEntry`) that a config row of `texts`
// restates as its first columns, one line each: a record that adds columns to one extends it
// (HG_CONFIG_ROW_EXTENDING), so that the reward's reading and its readers stay one.
std::vector<std::string> restatedRecords(const std::map<std::string, std::string>& texts) {
    constexpr std::string_view kRow = "HG_CONFIG_ROW(";
    // Each row's type and columns, by file and line.
    struct Row {
        std::string file;
        std::size_t line = 0;
        std::string type;
        std::vector<std::string> columns;
    };
    std::vector<Row> rows;
    for (const auto& [path, text] : texts) {
        const std::string code = codeOf(text);
        for (std::size_t at = code.find(kRow); at != std::string::npos; at = code.find(kRow, at + 1)) {
            const std::size_t close = code.find(')', at);
            if ((at > 0 && isWordChar(code[at - 1])) || close == std::string::npos) {
                continue;
            }
            Row row{path, lineAt(code, at), {}, {}};
            std::istringstream names(code.substr(at + kRow.size(), close - at - kRow.size()));
            for (std::string name; std::getline(names, name, ',');) {
                const std::size_t start = name.find_first_not_of(" \t\n");
                const std::size_t end = name.find_last_not_of(" \t\n");
                (row.type.empty() ? row.type : row.columns.emplace_back()) =
                    start == std::string::npos ? std::string() : name.substr(start, end - start + 1);
            }
            rows.push_back(std::move(row));
        }
    }
    std::vector<std::string> found;
    for (const Row& record : rows) {
        if (record.file != "app/public/config/ConfigTypes.h") {
            continue;
        }
        for (const Row& row : rows) {
            if (&row != &record && row.columns.size() >= record.columns.size() &&
                std::equal(record.columns.begin(), record.columns.end(), row.columns.begin())) {
                found.push_back("game/" + row.file + ":" + std::to_string(row.line) + ": " + row.type +
                                " restates the columns of " + record.type + "; say HG_CONFIG_ROW_EXTENDING(" +
                                row.type + ", " + record.type + ", ...) or use " + record.type);
            }
        }
    }
    return found;
}

TEST(SourceTree, ARowThatAddsToARewardRecordExtendsIt) {
    for (const std::string& breach : restatedRecords(sourceTexts())) {
        ADD_FAILURE() << breach;
    }
    const std::map<std::string, std::string> texts = {
        {"app/public/config/ConfigTypes.h",
         "HG_CONFIG_ROW(RewardRecord, enctype, id, num);\nHG_CONFIG_ROW(RewardEntry, RewardType, DefineID, "
         "Count);\n"},
        {"app/public/config/A.h",
         "HG_CONFIG_ROW(Weighted, enctype, id, num, rata);\n"
         "HG_CONFIG_ROW(Copied,\n              RewardType, DefineID, Count);\n"
         "HG_CONFIG_ROW_EXTENDING(Powered, RewardRecord, power);\n"
         "HG_CONFIG_ROW(Keyed, defineid, enctype, id, num);\n"
         "HG_CONFIG_ROW(Ranged, enctype, id, nummin, nummax);\n"
         "// HG_CONFIG_ROW(Old, enctype, id, num, odds);\n"},
    };
    EXPECT_EQ(restatedRecords(texts),
              (std::vector<std::string>{
                  "game/app/public/config/A.h:1: Weighted restates the columns of RewardRecord; say "
                  "HG_CONFIG_ROW_EXTENDING(Weighted, RewardRecord, ...) or use RewardRecord",
                  "game/app/public/config/A.h:2: Copied restates the columns of RewardEntry; say "
                  "HG_CONFIG_ROW_EXTENDING(Copied, RewardEntry, ...) or use RewardEntry",
              }));
}

}  // namespace
