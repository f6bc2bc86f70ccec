// Run state kept in statics: every holder registers its reset, so a clean client starts from nothing. A
// static that never registers leaks one test's account or run into the next; the scan below finds it.

#include "game/core/SourceTree.h"
#include "support/TestClient.h"

#include "app/ui/shenjiang_shop/chargeMsg.h"
#include "engine/base/SourceRoot.h"
#include "engine/base/StateReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Searches the source text of the game for mutable static objects and fails when one is neither
// reached by a reset registration nor exempted. StateScan handles one file: it collects function
// bodies and registration arguments, follows calls outward from the registrations, then reports
// the objects whose names were not reached. scanGame runs it over the source tree once, and the
// coverage and registry tests share that result. Two tests feed StateScan small sample sources
// with known answers, and the last one checks with two successive clients that a pending order is
// gone.
const std::filesystem::path kRoot = std::filesystem::path(HG_SOURCE_ROOT);

// A mutable static object, in a function or a class (`inline static` too): not const, constexpr or a
// function; brace, value or lambda-argument initialised or default constructed. Its type may hold a function
// type inside template arguments (`std::function<void(int)>`); a parameter list is no type.
const std::regex kMutableStatic(
    R"(^\s+(?:inline\s+)?static\s+(?:inline\s+)?(?!const\b|constexpr\b|inline\b|void\b|thread_local\b)(?:[\w:<>, *&]|\([\w:<>, *&]*\)(?=[\w:<>, *&()]*>))+?\s*\b(\w+)\s*(;|\{|=|\(\s*\[))");

// Statics not reset through the registry, each by file and name, with why; a new static in one of these
// files is held to the rule like any other.
const std::map<std::string, std::string>& exempt() {
    // Built at the first call and const from then on. A key is the path starting at game/, a colon
    // and the name StateScan reports, which is the holding function for a function-local static.
    // Two statics in one function therefore share a key, and one entry covers both.
    static const std::map<std::string, std::string> objects = [] {
        std::map<std::string, std::string> list;
        // The reasons are only printed, when an entry has gone stale; no test checks that they
        // hold. Whoever adds an object to a group has to make sure by hand that the group's reason
        // is true of it.
        const char* const inOrder = "reset in its place by TestClient::resetAll";
        const char* const registrations = "registrations made when the program or a module loads";
        const char* const config = "config read once and kept, or checked against the loader's generation";
        const char* const distinct = "counters and random engines whose values only have to differ";
        const char* const machinery =
            "the port sets' machinery: each set is made once and reset by its registration";
        for (const char* object : {
                 "game/app/AppEntry.cpp:state",
                 "game/app/Game.cpp:get",
                 "game/app/ModuleRegistry.cpp:registry",
                 "game/app/PushManager.cpp:desktopQueue",
                 "game/app/PushManager.cpp:table",
                 "game/app/ResLoadMgr.cpp:state",
                 "game/app/global/AsynMsgCall.cpp:state",
                 "game/app/global/EventManager.cpp:bus",
                 "game/app/global/PoolRegistry.cpp:pools",
                 "game/app/global/TimerMgr.cpp:state",
                 "game/app/global/helper/Sounds.cpp:soundList",
                 "game/app/network/LoginMgr.cpp:get",
                 "game/app/network/NetInit.cpp:NETPACKETSKIP",
                 "game/app/network/NetInit.cpp:state",
                 "game/app/public/config/GameDataLoader.cpp:bufferPool",
                 "game/app/public/config/GameDataLoader.cpp:documentPool",
                 "game/app/public/config/GameDataLoader.cpp:fileParser",
                 "game/app/public/config/GameDataLoader.cpp:get",
                 "game/app/scene/MainSceneExit.cpp:registry",
                 "game/app/sdkMgr/SdkMgr.cpp:desktopPaid",
                 "game/app/sdkMgr/SdkMgr.cpp:desktopShareResult",
                 "game/app/sdkMgr/SdkMgr.cpp:desktopShared",
                 "game/app/sdkMgr/SdkMgr.cpp:enterMainHandler",
                 "game/app/sdkMgr/SdkMgr.cpp:pendingShare",
                 "game/app/sdkMgr/SdkMgr.cpp:state",
                 "game/app/sdkMgr/SdkMgr.cpp:storeVisits",
                 "game/app/ui/GameUI/GameUI.cpp:get",
                 "game/app/ui/GameUI/UiTable.cpp:addedRows",
                 "game/app/ui/MainModule/RedPoint.cpp:registry",
                 "game/app/ui/extends/NodeExtras.cpp:entries",
                 "game/app/ui/helper/GlobalFunLayout.cpp:GOTO_CLOSEUILIST",
                 "game/app/ui/helper/GlobalFunLayout.cpp:printDeltaTime",
                 "game/config/Config.cpp:get",
                 "game/launcher/Boot.cpp:state",
                 "game/launcher/Launcher.cpp:module",
             }) {
            list[object] = inOrder;
        }
        for (const char* object : {
                 "game/app/global/EventIds.cpp:table",
                 "game/app/global/EventManager.cpp:eventName",
                 "game/app/public/bagsystem/ItemKinds.cpp:containers",
                 "game/app/public/bagsystem/ItemKinds.cpp:newUuid",
                 "game/app/public/bagsystem/ItemKinds.cpp:registry",
                 "game/app/public/config/AttrMap.cpp:registry",
                 "game/app/scene/HookReport.cpp:bagsAbove",
                 "game/app/ui/Debug/DebugUI.cpp:commandPrefix",
                 "game/app/ui/GameUI/UIFactory.cpp:classes",
                 "game/app/ui/GameUI/UIFactory.cpp:samples",
                 "game/app/ui/GameUI/WindowId.cpp:lookups",
                 "game/app/ui/GameUI/WindowId.cpp:table",
                 "game/app/ui/LoginModule/EnterMainCall.cpp:table",
                 "game/app/ui/activity/ActivityKuangshiMsg.cpp:kuangshiRegistration",
                 "game/app/ui/bag/EquipDevUI.cpp:pageRegistry",
                 "game/app/ui/battle/actor/Hero.cpp:bossMaker",
                 "game/app/ui/battle/actor/Hero.cpp:petMaker",
                 "game/app/ui/common/SystemSettings.cpp:table",
                 "game/app/ui/common/transition/TransitionManager.cpp:registered",
                 "game/app/ui/fightend/FightEndServices.cpp:rows",
                 "game/app/ui/guide/GuideTargets.cpp:registry",
                 "game/app/ui/mystery/MysteryGame.cpp:mysteryGameSlots",
                 "game/launcher/LauncherScene.cpp:appEntry",
             }) {
            list[object] = registrations;
        }
        for (const char* object : {
                 "game/app/global/GlobaVar.cpp:g_maxDjLevel",
                 "game/app/global/GlobaVar.cpp:g_maxVipLevel",
                 "game/app/global/helper/TimeFormats.cpp:numerals",
                 "game/app/public/config/FieldParsers.cpp:meritBounds",
                 "game/app/public/config/GameDataLoader.h:section",
                 "game/app/public/config/GameDataLoader.h:table",
                 "game/app/ui/battle/actor/ActorDriver.cpp:actorTimings",
                 "game/app/ui/battle/actor/ActorDriver.cpp:installed",
                 "game/app/ui/battle/actor/ActorDriver.cpp:quietDriver",
                 "game/app/ui/battle/skill/BattleHelper.cpp:files",
                 "game/app/ui/battle/skill/SkillCfg.cpp:cache",
                 "game/app/ui/chat/ChatMarkup.cpp:countedFaces",
                 "game/app/ui/energyTower/energyTowerMainUI.cpp:towerBoxDescription",
                 "game/app/ui/shenjinzhidi/SJZDMainUI.cpp:loadedFloorCount",
             }) {
            list[object] = config;
        }
        // These carry on from one client to the next in the same process, so a test must not
        // expect a particular value from them.
        for (const char* object : {
                 "game/app/ui/bag/HeroStoreParts.cpp:start",
                 "game/app/ui/battle/skill/ArtEffect.cpp:boneCounter",
                 "game/app/ui/battle/skill/ArtEffect.cpp:liveBullets",
                 "game/app/ui/battle/skill/ArtEffect.cpp:liveEffects",
                 "game/app/ui/battle/skill/SkillSequencer.cpp:splitAmount",
                 "game/app/ui/jindixiulian/JinDiXunLuoStateUI.cpp:stateRandom",
                 "game/app/ui/redPackets/RedPacketsMainUI.cpp:fallingPacketX",
                 "game/app/ui/shenjiang_shop/ResultWindows.cpp:resultRandom",
                 "game/app/ui/shenjiang_shop/ResultWindows.cpp:resultSkipIntroMark",
                 "game/app/ui/shenjiang_shop/chargeMsg.cpp:newNonce",
             }) {
            list[object] = distinct;
        }
        for (const char* object : {
                 "game/app/global/HookBag.cpp:building",
                 "game/app/global/PortSetMaker.h:madeOnce",
             }) {
            list[object] = machinery;
        }
        list["game/app/ui/dragonlegend/DragonFightUI.cpp:leftHpOf"] = "a sink zeroed at each use";
        list["game/app/ui/battle/data/BattleDataPool.cpp:getAllHeros"] = "a sink zeroed at each use";
        list["game/app/ui/midas/MidasDataPool.cpp:MidasMain_checkShowRedPoint"] =
            "once per run, not per login: the activity list replays queued tips at every entry";
        // The scan judges by the declaration and cannot tell that an object is stateless, so such
        // objects need an entry as well.
        list["game/app/ui/battle/BattleManager.cpp:bridge"] = "no state: forwards the battle driver's calls";
        list["game/app/ui/LoginModule/LoginNewWorldMgr.cpp:getInstance"] = "no state: routes two messages";
        list["game/app/ui/wujiangchengzhang/WJHunGeService.cpp:getInstance"] =
            "no state: answers from config";
        return list;
    }();
    return objects;
}

// A static object that holds state: a mutable static in a function, or a mutable object at namespace scope.
struct StaticObject {
    // Counts from 1: the first sample source below expects 3 for the object on its third line.
    std::size_t line = 0;
    std::string text;
    // The function that holds a local static, or the object's own name at namespace scope.
    std::string name;
};

// Where a file keeps state and which of it its registrations reset. A registration resets what its body
// names and what the functions it calls (defined in the same file, followed to the end) name: a
// function-local static by the function that holds it, an object at namespace scope by its name.
class StateScan {
  public:
    // The order matters: both finders must be done before the reach starts. It begins from the
    // ranges that findRegistrations queued and looks up called functions in functions_; with that
    // list still empty, a registration that calls clear() would not get credit for what clear
    // names.
    explicit StateScan(std::string_view text) : code_(sourcetree::codeOf(text)) {
        findFunctions();
        findRegistrations();
        reachFromRegistrations();
    }

    bool registers() const { return registers_; }

    // Works by elimination: takes the local statics and the namespace objects and keeps those
    // whose name is missing from called_ or named_. Being reached counts as being reset; what the
    // code does with the object is not examined.
    std::vector<StaticObject> unreset() const {
        std::vector<StaticObject> found;
        for (const auto& [offset, holder, name] : localStatics()) {
            // A function's static is reset by a call of the function; a class's by its name.
            if (holder ? !called_.contains(*holder) : !named_.contains(name)) {
                found.push_back(objectAt(offset, holder.value_or(name)));
            }
        }
        for (const auto& [offset, name] : namespaceObjects()) {
            if (!named_.contains(name)) {
                found.push_back(objectAt(offset, name));
            }
        }
        // The two kinds are gathered separately, so the sort puts them back in file order, which
        // the sample tests compare against.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.line < b.line; });
        return found;
    }

  private:
    // open and close are the offsets in code_ of the body's two braces. Overloads and methods of
    // different classes give several entries with one name.
    struct Function {
        std::string name;
        std::size_t open = 0;
        std::size_t close = 0;
    };

    static bool word(char c) { return sourcetree::isWordChar(c); }

    // Expects `up` at `open`, since any other character leaves the depth at 0 and returns at once.
    // For "{a{}b}" from 0 the depth goes 1, 2, 1, 0 and the result is 5. An unclosed bracket gives
    // code_.size(), so a range made from it runs to the end of the text.
    std::size_t matching(std::size_t open, char up, char down) const {
        int depth = 0;
        for (std::size_t k = open; k < code_.size(); ++k) {
            depth += code_[k] == up ? 1 : code_[k] == down ? -1 : 0;
            if (depth == 0) {
                return k;
            }
        }
        return code_.size();
    }

    // The identifier that ends just before `end`, skipping spaces.
    std::string wordBefore(std::size_t end) const {
        // The result is empty when something other than an identifier stands there, such as the
        // `]` of a lambda; findFunctions relies on that to pass lambdas over. A qualifier is left
        // out as well: before the parenthesis of `Foo::bar(` it gives `bar`, which is also how
        // noteNames splits a call.
        while (end > 0 && std::isspace(static_cast<unsigned char>(code_[end - 1])) != 0) {
            --end;
        }
        std::size_t start = end;
        while (start > 0 && (word(code_[start - 1]) || code_[start - 1] == '~')) {
            --start;
        }
        return code_.substr(start, end - start);
    }

    // The end of the parameter list that the body opening at `open` follows (past `const`, `noexcept`,
    // `override`, `final` and a trailing return type), or 0.
    std::size_t parametersEnd(std::size_t open) const {
        std::size_t k = open;
        // In `auto f() -> int {` the word before the brace is the return type, so the search has
        // to start at the arrow. An arrow counts only when no `;`, `{` or `}` lies between it and
        // this brace; otherwise it belongs to earlier code, as in `p->run(); void f() {`.
        const std::size_t arrow = code_.rfind("->", open);
        if (arrow != std::string::npos && code_.find_first_of(";{}", arrow) == open) {
            k = arrow;
        }
        // Peels one trailing word per turn: for `int f() const noexcept {` first noexcept, then
        // const, which leaves k just past the `)`.
        while (k > 0) {
            while (k > 0 && std::isspace(static_cast<unsigned char>(code_[k - 1])) != 0) {
                --k;
            }
            const std::string before = wordBefore(k);
            if (before == "const" || before == "noexcept" || before == "override" || before == "final") {
                k -= before.size();
                continue;
            }
            break;
        }
        // k is one past the `)`, so a real result is at least 1 and 0 is free to mean that there
        // is no parameter list.
        return k > 0 && code_[k - 1] == ')' ? k : 0;
    }

    bool followsParameters(std::size_t open) const { return parametersEnd(open) != 0; }

    static std::string_view trimmedEnd(std::string_view text) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
            text.remove_suffix(1);
        }
        return text;
    }

    // The character before the keyword must not belong to a word, so `mynamespace` does not count
    // as `namespace`. The size test comes first because with equal sizes there is no character
    // before it and the index would wrap around.
    static bool endsWithWord(std::string_view text, std::string_view keyword) {
        return text.ends_with(keyword) &&
               (text.size() == keyword.size() || !word(text[text.size() - keyword.size() - 1]));
    }

    // `namespace`, `namespace a::b` or `extern "C"` just before a brace.
    static bool opensNamespace(std::string_view before) {
        // The linkage form ends in a quote: the search for the opening quote starts one character
        // before the closing one, and the word in front of the pair must be extern.
        before = trimmedEnd(before);
        if (before.ends_with('"')) {
            const std::size_t open = before.find_last_of('"', before.size() - 2);
            return open != std::string_view::npos &&
                   endsWithWord(trimmedEnd(before.substr(0, open)), "extern");
        }
        // Strips the name from the back. `namespace a::b` loses b, both colons and a, stops at the
        // space, and the last test finds the keyword once the space is trimmed. An unnamed
        // namespace matches in the first turn, and `struct Window` ends at `struct` and is
        // refused.
        while (!before.empty() && (word(before.back()) || before.back() == ':')) {
            if (endsWithWord(before, "namespace")) {
                return true;
            }
            before.remove_suffix(1);
        }
        return endsWithWord(trimmedEnd(before), "namespace");
    }

    // Looks for a whole word anywhere in the text, not just at its start, because the keyword may
    // follow others, as in `typedef struct`. The checks on both sides keep `construct` from
    // matching.
    static bool namesType(std::string_view text) {
        for (const std::string_view keyword : {"struct", "class", "enum", "union"}) {
            for (std::size_t at = text.find(keyword); at != std::string_view::npos;
                 at = text.find(keyword, at + 1)) {
                const std::size_t after = at + keyword.size();
                if ((at == 0 || !word(text[at - 1])) && (after >= text.size() || !word(text[after]))) {
                    return true;
                }
            }
        }
        return false;
    }

    // Statements at namespace scope that declare no mutable object, by their first word.
    static bool notAnObject(std::string_view statement) {
        // std::less<> lets the set be searched with a string_view; with the default comparison the
        // lookup below would not compile without building a std::string.
        static const std::set<std::string, std::less<>> kWords = {
            "const",   "constexpr", "constinit", "using",  "typedef", "namespace", "template",
            "struct",  "class",     "enum",      "union",  "extern",  "friend",    "static_assert",
            "concept", "requires",  "return",    "public", "private", "protected"};
        if (statement.starts_with('#') || statement.starts_with("HG_")) {
            return true;
        }
        // Reads the whole first word before comparing, so a type called `constants` is not taken
        // for `const`.
        std::size_t end = 0;
        while (end < statement.size() && word(statement[end])) {
            ++end;
        }
        return kWords.contains(statement.substr(0, end));
    }

    // Every body that follows a parameter list, by the name before that list (lambdas have none).
    void findFunctions() {
        // These keywords also stand before a parenthesis and a body. Were they kept, holderOf,
        // which picks the innermost body, would name `if` as the holder of a static inside an if
        // block instead of the function around it.
        static const std::set<std::string> kNotFunctions = {"if",     "for",   "while",
                                                            "switch", "catch", "return"};
        // Moves on from brace to brace without jumping over bodies, so methods inside classes are
        // found too.
        for (std::size_t at = code_.find('{'); at != std::string::npos; at = code_.find('{', at + 1)) {
            const std::size_t k = parametersEnd(at);
            if (k == 0) {
                continue;
            }
            // Walks back from the closing parenthesis to its partner, counting nested pairs, so
            // that a parameter like `std::function<void(int)> f` does not end the walk early. The
            // name is then the word before `open`.
            int depth = 0;
            std::size_t open = k - 1;
            for (; open > 0; --open) {
                depth += code_[open] == ')' ? 1 : code_[open] == '(' ? -1 : 0;
                if (depth == 0) {
                    break;
                }
            }
            const std::string name = wordBefore(open);
            if (!name.empty() && !kNotFunctions.contains(name)) {
                functions_.push_back(Function{name, at, matching(at, '{', '}')});
            }
        }
    }

    // Queues the parenthesised arguments of each registration as a range for
    // reachFromRegistrations. The argument list, with any lambda in it, is the starting point of
    // what counts as reset.
    void findRegistrations() {
        for (const std::string_view macro : {"HG_REGISTER_STATE", "HG_REGISTER_POOL", "HG_FEATURE_PORT_SET",
                                             "keepForReconnect", "MainSceneExit::join"}) {
            for (std::size_t at = code_.find(macro); at != std::string::npos;
                 at = code_.find(macro, at + 1)) {
                std::size_t open = at + macro.size();
                while (open < code_.size() && code_[open] == ' ') {
                    ++open;
                }
                // Only the exact name followed by a parenthesis counts: a longer identifier that
                // contains it fails on the character before it or on the one after it.
                if ((at > 0 && word(code_[at - 1])) || open >= code_.size() || code_[open] != '(') {
                    continue;
                }
                registers_ = true;
                pending_.emplace_back(open, matching(open, '(', ')'));
            }
        }
    }

    // Records every word between the two offsets in named_, and those followed by a parenthesis in
    // called_ too. `feature::pool().reset()` gives feature, pool and reset, with pool and reset as
    // calls. Keywords and numbers land in named_ as well, which does no harm because only object
    // names are looked up there.
    void noteNames(std::size_t from, std::size_t to) {
        std::size_t k = from;
        while (k < to) {
            if (!word(code_[k]) || (k > 0 && word(code_[k - 1]))) {
                ++k;
                continue;
            }
            std::size_t end = k;
            while (end < to && word(code_[end])) {
                ++end;
            }
            const std::string name = code_.substr(k, end - k);
            named_.insert(name);
            std::size_t after = end;
            while (after < to && std::isspace(static_cast<unsigned char>(code_[after])) != 0) {
                ++after;
            }
            // The insert succeeds once per name, so a function's body is queued a single time and
            // recursive or mutually calling functions still come to an end. Matching goes by name
            // alone, so all overloads are followed. A function passed without parentheses is named
            // but not followed.
            if (after < to && code_[after] == '(' && called_.insert(name).second) {
                for (const Function& function : functions_) {
                    if (function.name == name) {
                        pending_.emplace_back(function.open, function.close);
                    }
                }
            }
            k = end;
        }
    }

    // Runs until no range is left; noteNames may add more while it works. The order in which
    // ranges are taken does not change the result, because the two sets only grow.
    void reachFromRegistrations() {
        while (!pending_.empty()) {
            // The pair is copied before pop_back removes it; a reference into pending_ would
            // dangle, and noteNames may also make the vector reallocate.
            const auto [from, to] = pending_.back();
            pending_.pop_back();
            noteNames(from, to);
        }
    }

    // The innermost function whose body holds the offset.
    std::optional<std::string> holderOf(std::size_t offset) const {
        // Among the bodies around the offset, the one that opens last is the innermost. Lambdas
        // are not in functions_, so a static inside a lambda is credited to the named function
        // around it.
        const Function* best = nullptr;
        for (const Function& function : functions_) {
            if (function.open < offset && offset < function.close &&
                (best == nullptr || function.open > best->open)) {
                best = &function;
            }
        }
        return best != nullptr ? std::optional<std::string>(best->name) : std::nullopt;
    }

    // Each static in a function or a class, with the function that holds it (none in a class) and its name.
    std::vector<std::tuple<std::size_t, std::optional<std::string>, std::string>> localStatics() const {
        // Goes line by line, so a declaration has to show its static, type and name on one line to
        // be matched.
        std::vector<std::tuple<std::size_t, std::optional<std::string>, std::string>> found;
        std::size_t start = 0;
        while (start < code_.size()) {
            std::size_t end = code_.find('\n', start);
            end = end == std::string::npos ? code_.size() : end;
            const std::string line = code_.substr(start, end - start);
            std::smatch match;
            // The plain search spares most lines the costly regex. The pattern asks for leading
            // white space, which leaves a static at the start of a line to namespaceObjects.
            if (line.find("static") != std::string::npos && std::regex_search(line, match, kMutableStatic)) {
                found.emplace_back(start, holderOf(start + line.find("static")), match[1]);
            }
            start = end + 1;
        }
        return found;
    }

    // Objects declared at namespace scope and not const: `int g = 0;`, `Foo held;`, `Foo held{...};`.
    std::vector<std::pair<std::size_t, std::string>> namespaceObjects() const {
        // Needs a type, a separator and then a name right before the end mark, so a lone word such
        // as `held;` is no declaration. The parenthesised alternative lets types like
        // `std::function<void(int)>` through.
        static const std::regex kDeclaration(
            R"(^(?:[\w:<>, *&]|\([\w:<>, *&]*\))+?[\s*&]+(\w+)\s*(=|\{|;|$))");
        // A parenthesis outside template arguments makes a function (or a call), not an object's type.
        const auto parenthesisOutsideTemplates = [](std::string_view head) {
            // Depth counts open angle brackets. In `std::function<void(int)> gKept` the
            // parenthesis comes at depth 1 and is passed over; in `bool check(std::string a)` it
            // comes at depth 0 and rules the statement out.
            int depth = 0;
            for (const char c : head) {
                depth += c == '<' ? 1 : c == '>' ? -1 : 0;
                if (c == '(' && depth <= 0) {
                    return true;
                }
            }
            return false;
        };
        std::vector<std::pair<std::size_t, std::string>> found;
        // One entry per open namespace brace. With no entry the all_of below is true, so
        // declarations outside any namespace are judged as well.
        std::vector<bool> namespaces;
        // Offset where the current statement begins. It moves past a finished statement, a
        // namespace's brace or a skipped body, but stays put over an initializer, so that the
        // whole declaration is still there when its `;` comes.
        std::size_t statement = 0;
        const auto atNamespaceScope = [&namespaces] {
            return std::all_of(namespaces.begin(), namespaces.end(), [](bool n) { return n; });
        };
        const auto judge = [&](std::size_t from, std::size_t to) {
            std::string text = code_.substr(from, to - from);
            std::size_t lead = 0;
            while (lead < text.size() && std::isspace(static_cast<unsigned char>(text[lead])) != 0) {
                ++lead;
            }
            // The view looks into `text`, a local that outlives it; calling substr on the string
            // itself would yield a temporary and leave the view dangling.
            std::string_view rest = std::string_view(text).substr(lead);
            // A preprocessor line before the statement belongs to neither.
            while (rest.starts_with('#')) {
                const std::size_t eol = rest.find('\n');
                rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
                while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())) != 0) {
                    rest.remove_prefix(1);
                }
            }
            // Repeats until a full turn removes nothing, so attributes and specifiers may come in
            // any order. This has to happen before notAnObject looks at the first word: `static
            // const int k = 1;` is recognised as const only once `static ` is gone.
            for (bool stripped = true; stripped;) {
                stripped = false;
                if (rest.starts_with("[[")) {
                    const std::size_t close = rest.find("]]");
                    rest = close == std::string_view::npos ? std::string_view() : rest.substr(close + 2);
                    stripped = true;
                }
                for (const std::string_view prefix : {"static ", "inline ", "thread_local "}) {
                    if (rest.starts_with(prefix)) {
                        rest.remove_prefix(prefix.size());
                        stripped = true;
                    }
                }
                while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())) != 0) {
                    rest.remove_prefix(1);
                    stripped = true;
                }
            }
            // Cuts the initializer off and ends the rest with a semicolon, so `Table table{1, 2};`
            // is judged as `Table table;`. Parentheses inside an initializer therefore cannot make
            // an object look like a function.
            const std::string head = std::string(rest.substr(0, rest.find_first_of("={;"))) + ";";
            std::smatch match;
            if (rest.empty() || notAnObject(rest) || parenthesisOutsideTemplates(head) ||
                !std::regex_search(head, match, kDeclaration)) {
                return;
            }
            // Everything was trimmed from the front, so the difference in length is the distance
            // from the start of the text to the declaration. Without it the reported line could be
            // that of a blank line or a preprocessor line before the object.
            const std::size_t offset = from + (text.size() - rest.size());
            found.emplace_back(offset, match[1]);
        };
        for (std::size_t k = 0; k < code_.size(); ++k) {
            const char c = code_[k];
            if (c == '{') {
                // The order of the tests below matters. In `std::function<void(int)> g = [](int a)
                // {` the brace follows a parameter list, yet it belongs to an initializer; testing
                // for `=` first keeps the statement open so that g is judged.
                const std::string before = code_.substr(statement, k - statement);
                if (!atNamespaceScope()) {
                    namespaces.push_back(false);
                } else if (opensNamespace(before)) {
                    namespaces.push_back(true);
                    statement = k + 1;
                } else if (before.find('=') != std::string::npos) {
                    // An initializer: the statement goes on after it.
                    k = matching(k, '{', '}');
                } else if (followsParameters(k) || namesType(before)) {
                    // A function's or a type's body.
                    k = matching(k, '{', '}');
                    statement = k + 1;
                } else {
                    // `Foo held{...}`: a brace initializer.
                    k = matching(k, '{', '}');
                }
            } else if (c == '}') {
                // A closing brace with no namespace open must not reach pop_back, which is
                // undefined on an empty vector.
                if (!namespaces.empty()) {
                    namespaces.pop_back();
                }
                statement = k + 1;
            } else if (c == ';' && atNamespaceScope()) {
                judge(statement, k + 1);
                statement = k + 1;
            }
        }
        return found;
    }

    // The offset may point anywhere in the line; the whole line is returned, so that a failure
    // message shows the declaration as written. If the last line has no newline, `end` is npos and
    // substr stops at the end of the text.
    StaticObject objectAt(std::size_t offset, std::string name) const {
        const std::size_t start =
            code_.rfind('\n', offset) == std::string::npos ? 0 : code_.rfind('\n', offset) + 1;
        const std::size_t end = code_.find('\n', offset);
        return StaticObject{sourcetree::lineAt(code_, offset), code_.substr(start, end - start),
                            std::move(name)};
    }

    // All offsets in this class are positions in this string, so it must not change once the
    // constructor has begun to scan.
    std::string code_;
    std::vector<Function> functions_;
    // Ranges still to be read for names; empty again once the constructor is done.
    std::vector<std::pair<std::size_t, std::size_t>> pending_;
    // Names that reached code calls; these settle function-local statics, and they also mark which
    // functions were already followed.
    std::set<std::string> called_;
    // All words in reached code, called or not; these settle class statics and namespace objects.
    std::set<std::string> named_;
    bool registers_ = false;
};

// What one pass over the source tree leaves for the tests. Both members use paths that begin with
// game/, as the exemption keys do.
struct Scan {
    // Each static object that no registration resets, by "file" and by "file:name" (the keys an exemption
    // may name), with the object.
    std::multimap<std::string, StaticObject> unregistered;
    // Files that register through HG_REGISTER_STATE.
    std::set<std::string> registering;
};

// A registration in code, not in a macro that makes one.
bool registersFromItsText(std::string_view source) {
    // HG_REGISTER_POOL is not in this list, so a file that uses nothing else is not asked for in
    // the registry test, though StateScan does follow its registrations.
    for (const std::string_view macro : {"HG_REGISTER_STATE(", "HG_FEATURE_PORT_SET("}) {
        for (std::size_t at = source.find(macro); at != std::string_view::npos;
             at = source.find(macro, at + 1)) {
            const std::size_t start =
                source.rfind('\n', at) == std::string_view::npos ? 0 : source.rfind('\n', at) + 1;
            // find gives npos, the largest value, when the last line has no newline; min turns
            // that into the end of the text.
            const std::size_t end = std::min(source.find('\n', at), source.size());
            const std::string_view line = source.substr(start, end - start);
            // source[start - 1] is the newline before this line, so start - 2 is the last
            // character of the line above; a backslash there means this line continues a macro.
            const bool continued = start >= 2 && source[start - 2] == '\\';
            if (!line.starts_with("#define") && !line.ends_with('\\') && !continued) {
                return true;
            }
        }
    }
    return false;
}

// The static runs the scan at the first call, and later calls get the same result, so the tests
// may run in any order or alone.
const Scan& scanGame() {
    static const Scan scan = [] {
        Scan made;
        for (const auto& [path, source] : sourcetree::sourceTexts()) {
            const std::string file = "game/" + path;
            if (registersFromItsText(source)) {
                made.registering.insert(file);
            }
            // unreset returns a vector whose objects own their strings, so the loop does not
            // depend on the temporary StateScan.
            for (StaticObject& object : StateScan(source).unreset()) {
                // Each object goes in twice: under its full key to look up exemptions, and under
                // the file to list what is left. The copy has to come first, because the next line
                // moves the object and its name away.
                made.unregistered.emplace(file + ":" + object.name, object);
                made.unregistered.emplace(file, std::move(object));
            }
        }
        return made;
    }();
    return scan;
}

// Checks both directions: an unreset static must have an exemption, and an exemption must still
// match an unreset static. The second part keeps an old entry from silently covering a new static
// of the same name.
TEST(StateReset, EveryStaticThatHoldsStateRegistersItsReset) {
    const Scan& scan = scanGame();
    for (const auto& [key, object] : scan.unregistered) {
        const std::string file = key.substr(0, key.find(':'));
        // Takes just the entries stored under the bare file, which have no colon, so an object is
        // not reported twice. For those, the substr above with npos returns the whole key.
        if (key.find(':') == std::string::npos && !exempt().contains(key) &&
            !exempt().contains(file + ":" + object.name)) {
            ADD_FAILURE() << file << ":" << object.line
                          << " keeps state in a static that no registration resets "
                          << "(HG_REGISTER_STATE, HG_REGISTER_POOL):\n"
                          << object.text;
        }
    }
    for (const auto& [key, reason] : exempt()) {
        // A bare file name contains neither mark, so both searches give npos, are equal and fail.
        // In `game/app/Game.cpp:get` the first gives 13 and the second npos, which passes.
        EXPECT_NE(key.find(".cpp:"), key.find(".h:")) << key << ": an exemption names one object, not a file";
        EXPECT_TRUE(scan.unregistered.contains(key))
            << key << " (" << reason << ") has no unregistered static any more: take it off the list";
    }
}

TEST(StateReset, TheScanSeesEveryStaticAFileKeeps) {
    // One registration does not cover the file: each object is reset or not by what the registration reaches.
    const char* const text =
        "namespace feature {\n"
        "namespace {\n"
        "bool gLock = false;\n"
        "int gCount = 0;\n"
        "const int kLimit = 4;\n"
        "void clear() { gCount = 0; }\n"
        "}  // namespace\n"
        "Pool& pool() {\n    static Pool held;\n    return held;\n}\n"
        "Cache& cache() {\n    static Cache kept{};\n    return kept;\n}\n"
        "void lock(bool on) { gLock = on; }\n"
        "Table table{1, 2};\n"
        "}  // namespace feature\n"
        "HG_REGISTER_POOL(\"feature\", [] {\n    feature::pool().reset();\n    feature::clear();\n});\n";
    std::vector<std::size_t> lines;
    for (const StaticObject& object : StateScan(text).unreset()) {
        lines.push_back(object.line);
    }
    EXPECT_EQ(lines, (std::vector<std::size_t>{3, 13, 17}));
}

TEST(StateReset, TheScanSeesStaticsInClassesAndOfFunctionTypes) {
    const char* const text =
        "struct Window {\n"
        "    inline static int drawn = 0;\n"
        "    static inline Pool cached{};\n"
        "    static int count(int a, int b);\n"
        "    static Window make(Pool p = {});\n"
        "};\n"
        "namespace {\n"
        "std::function<void()> gDone;\n"
        "std::function<void(int)> gKept = nullptr;\n"
        "bool check(std::string a);\n"
        "}  // namespace\n"
        "void hook() {\n"
        "    static std::function<void()> pending;\n"
        "    static std::map<int, std::function<bool(int, int)>> byId{};\n"
        "}\n"
        "HG_REGISTER_STATE(\"window\", [] {\n    Window::cached = {};\n    gKept = nullptr;\n});\n";
    std::vector<std::size_t> lines;
    for (const StaticObject& object : StateScan(text).unreset()) {
        lines.push_back(object.line);
    }
    EXPECT_EQ(lines, (std::vector<std::size_t>{2, 8, 13, 14}));
}

TEST(StateReset, EveryRegisteringFileIsInTheRegistry) {
    // A registrar the link dropped would pass the scan and reset nothing.
    std::vector<std::string> registered;
    // generic_string writes the path with forward slashes, the form the scan uses.
    for (const StateReset::Holder& holder : StateReset::holders()) {
        registered.push_back(std::filesystem::path(holder.file).generic_string());
    }
    for (const std::string& file : scanGame().registering) {
        // Compares the end of the path, because the registered one may have directories in front
        // of game/.
        EXPECT_TRUE(
            std::ranges::any_of(registered, [&](const std::string& path) { return path.ends_with(file); }))
            << file << " registers a reset that the client does not hold";
    }
}

TEST(StateReset, APaymentOrderLeftPendingDoesNotReachTheNextClient) {
    pkt::ChargeGoods goods;
    goods.goods = "60";
    goods.worth_money = 6;
    goods.cl_name = "钻石";
    {
        // The inner block destroys this client before the next one is made, so the second starts
        // after the first has ended.
        TestClient client;
        client.connectGameServer();
        requestOrderSerial(goods);
        // Ends the test if no order is pending here; without one, the last check would pass and
        // prove nothing.
        ASSERT_TRUE(chargeMsg::pendingGoods()) << "the first order is pending";
    }
    TestClient client;
    client.connectGameServer();
    EXPECT_FALSE(chargeMsg::pendingGoods()) << "an order of the last client is pending in this one";
}

}  // namespace
