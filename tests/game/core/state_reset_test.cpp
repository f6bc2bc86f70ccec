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

const std::filesystem::path kRoot = std::filesystem::path(HG_SOURCE_ROOT);

// The words that open a mutable static: `static`, `thread_local` or both, `inline` around them, and no
// const, constexpr or void after them.
const std::string kStaticWordsPattern =
    R"(^\s+(?:inline\s+)?(?:static\s+(?:inline\s+)?(?:thread_local\s+)?|thread_local\s+(?:static\s+)?)(?!const\b|constexpr\b|inline\b|void\b|thread_local\b|static\b))";
const std::regex kStaticWords(kStaticWordsPattern);

// A mutable static object, in a function or a class: brace, value or lambda-argument initialised, default
// constructed or an array. Its type may hold a function type inside template arguments
// (`std::function<void(int)>`); a parameter list is no type. An object initialised in parentheses
// (`static std::string last("x");`) would declare a function in a class: it is read by hand after the words.
const std::regex kMutableStatic(
    kStaticWordsPattern +
    R"((?:[\w:<>, *&]|\([\w:<>, *&]*\)(?=[\w:<>, *&()]*>))+?\s*\b(\w+)\s*(;|\{|=|\[|\(\s*\[))");

// The marker that keeps a static out of the reset, with why, on the static's line or in the comment just
// above it (above the first of statics declared on consecutive lines): `// kept across resets: <why>`.
constexpr std::string_view kKeptMarker = "// kept across resets:";

// A static object that holds state: a mutable static in a function, or a mutable object at namespace scope.
struct StaticObject {
    std::size_t line = 0;
    std::string text;
    // The function that holds a local static, or the object's own name at namespace scope.
    std::string name;
    // Why it is kept across resets, as its marker says; empty when it is not marked.
    std::string kept;
    // The line of its marker, or 0.
    std::size_t marker = 0;
};

// Where a file keeps state and which of it its registrations reset. A registration resets what its body
// names and what the functions it calls (defined in the same file, followed to the end) name: a
// function-local static by the function that holds it, an object at namespace scope by its name.
class StateScan {
  public:
    explicit StateScan(std::string_view text) : code_(sourcetree::codeOf(text)) {
        std::istringstream lines{std::string(text)};
        for (std::string line; std::getline(lines, line);) {
            lines_.push_back(std::move(line));
        }
        findFunctions();
        findRegistrations();
        reachFromRegistrations();
    }

    bool registers() const { return registers_; }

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
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.line < b.line; });
        // A marker above statics declared on consecutive lines stands at each of them.
        for (std::size_t k = 1; k < found.size(); ++k) {
            if (found[k].marker == 0 && found[k].line == found[k - 1].line + 1) {
                found[k].marker = found[k - 1].marker;
                found[k].kept = found[k - 1].kept;
            }
        }
        return found;
    }

    // The lines of markers that stand at no static the registrations leave alone.
    std::vector<std::size_t> strayMarkers() const {
        std::set<std::size_t> used;
        for (const StaticObject& object : unreset()) {
            used.insert(object.marker);
        }
        std::vector<std::size_t> stray;
        for (std::size_t line = 1; line <= lines_.size(); ++line) {
            if (lines_[line - 1].find(kKeptMarker) != std::string::npos && !used.contains(line)) {
                stray.push_back(line);
            }
        }
        return stray;
    }

  private:
    struct Function {
        std::string name;
        std::size_t open = 0;
        std::size_t close = 0;
    };

    static bool word(char c) { return sourcetree::isWordChar(c); }

    static bool onlyComment(std::string_view line) {
        const std::size_t start = line.find_first_not_of(" \t");
        return start != std::string_view::npos && line.substr(start).starts_with("//");
    }

    // The line of the marker that stands at the declaration on `line`: on that line, or in the comment lines
    // right above it.
    std::optional<std::size_t> markerOf(std::size_t line) const {
        if (line == 0 || line > lines_.size()) {
            return std::nullopt;
        }
        if (lines_[line - 1].find(kKeptMarker) != std::string::npos) {
            return line;
        }
        for (std::size_t above = line - 1; above >= 1 && onlyComment(lines_[above - 1]); --above) {
            if (lines_[above - 1].find(kKeptMarker) != std::string::npos) {
                return above;
            }
        }
        return std::nullopt;
    }

    // The reason a marker gives, with the comment lines that carry it on; empty for a marker without one.
    std::string keptReason(std::size_t line) const {
        const std::optional<std::size_t> marker = markerOf(line);
        if (!marker) {
            return {};
        }
        const std::string& first = lines_[*marker - 1];
        std::string reason = first.substr(first.find(kKeptMarker) + kKeptMarker.size());
        for (std::size_t next = *marker + 1; next < line && onlyComment(lines_[next - 1]); ++next) {
            const std::string& more = lines_[next - 1];
            reason += " " + more.substr(more.find("//") + 2);
        }
        const std::size_t start = reason.find_first_not_of(" \t");
        return start == std::string::npos ? std::string() : reason.substr(start);
    }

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

    // The identifier of `text` that ends just before `end`, skipping spaces.
    static std::string wordBefore(std::string_view text, std::size_t end) {
        while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) {
            --end;
        }
        std::size_t start = end;
        while (start > 0 && (word(text[start - 1]) || text[start - 1] == '~')) {
            --start;
        }
        return std::string(text.substr(start, end - start));
    }

    std::string wordBefore(std::size_t end) const { return wordBefore(code_, end); }

    // The first parenthesis outside template arguments, or npos.
    static std::size_t parenthesisOutsideTemplates(std::string_view text) {
        int depth = 0;
        for (std::size_t k = 0; k < text.size(); ++k) {
            depth += text[k] == '<' ? 1 : text[k] == '>' ? -1 : 0;
            if (text[k] == '(' && depth <= 0) {
                return k;
            }
        }
        return std::string_view::npos;
    }

    // `type name` before a parenthesis: the name, or nothing when no type comes before it.
    static std::string declaredName(std::string_view head) {
        const std::string name = wordBefore(head, head.size());
        const std::string_view type =
            trimmedEnd(trimmedEnd(head).substr(0, trimmedEnd(head).size() - name.size()));
        return name.empty() || head.find_first_of("={") != std::string_view::npos ||
                       std::none_of(type.begin(), type.end(), word)
                   ? std::string()
                   : name;
    }

    // Whether the parenthesis at `open` holds a value (a literal or a brace), not a parameter list.
    static bool holdsAValue(std::string_view text, std::size_t open) {
        const std::size_t first = text.find_first_not_of(" \t", open + 1);
        if (first == std::string_view::npos) {
            return false;
        }
        const std::string_view inside = text.substr(first);
        return std::string_view("\"'-{").find(inside.front()) != std::string_view::npos ||
               std::isdigit(static_cast<unsigned char>(inside.front())) != 0 || inside.starts_with("true") ||
               inside.starts_with("false") || inside.starts_with("nullptr");
    }

    // The end of the parameter list that the body opening at `open` follows (past `const`, `noexcept`,
    // `override`, `final` and a trailing return type), or 0.
    std::size_t parametersEnd(std::size_t open) const {
        std::size_t k = open;
        const std::size_t arrow = code_.rfind("->", open);
        if (arrow != std::string::npos && code_.find_first_of(";{}", arrow) == open) {
            k = arrow;
        }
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
        return k > 0 && code_[k - 1] == ')' ? k : 0;
    }

    bool followsParameters(std::size_t open) const { return parametersEnd(open) != 0; }

    static std::string_view trimmedEnd(std::string_view text) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
            text.remove_suffix(1);
        }
        return text;
    }

    static bool endsWithWord(std::string_view text, std::string_view keyword) {
        return text.ends_with(keyword) &&
               (text.size() == keyword.size() || !word(text[text.size() - keyword.size() - 1]));
    }

    // `namespace`, `namespace a::b` or `extern "C"` just before a brace.
    static bool opensNamespace(std::string_view before) {
        before = trimmedEnd(before);
        if (before.ends_with('"')) {
            const std::size_t open = before.find_last_of('"', before.size() - 2);
            return open != std::string_view::npos &&
                   endsWithWord(trimmedEnd(before.substr(0, open)), "extern");
        }
        while (!before.empty() && (word(before.back()) || before.back() == ':')) {
            if (endsWithWord(before, "namespace")) {
                return true;
            }
            before.remove_suffix(1);
        }
        return endsWithWord(trimmedEnd(before), "namespace");
    }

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
        static const std::set<std::string, std::less<>> kWords = {
            "const",   "constexpr", "constinit", "using",  "typedef", "namespace", "template",
            "struct",  "class",     "enum",      "union",  "extern",  "friend",    "static_assert",
            "concept", "requires",  "return",    "public", "private", "protected"};
        if (statement.starts_with('#') || statement.starts_with("HG_")) {
            return true;
        }
        std::size_t end = 0;
        while (end < statement.size() && word(statement[end])) {
            ++end;
        }
        return kWords.contains(statement.substr(0, end));
    }

    // Every body that follows a parameter list, by the name before that list (lambdas have none).
    void findFunctions() {
        static const std::set<std::string> kNotFunctions = {"if",     "for",   "while",
                                                            "switch", "catch", "return"};
        for (std::size_t at = code_.find('{'); at != std::string::npos; at = code_.find('{', at + 1)) {
            const std::size_t k = parametersEnd(at);
            if (k == 0) {
                continue;
            }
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

    void findRegistrations() {
        for (const std::string_view macro : {"HG_REGISTER_STATE", "HG_REGISTER_POOL", "HG_FEATURE_PORT_SET",
                                             "keepForReconnect", "MainSceneExit::join"}) {
            for (std::size_t at = code_.find(macro); at != std::string::npos;
                 at = code_.find(macro, at + 1)) {
                std::size_t open = at + macro.size();
                while (open < code_.size() && code_[open] == ' ') {
                    ++open;
                }
                if ((at > 0 && word(code_[at - 1])) || open >= code_.size() || code_[open] != '(') {
                    continue;
                }
                registers_ = true;
                pending_.emplace_back(open, matching(open, '(', ')'));
            }
        }
    }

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

    void reachFromRegistrations() {
        while (!pending_.empty()) {
            const auto [from, to] = pending_.back();
            pending_.pop_back();
            noteNames(from, to);
        }
    }

    // The innermost function whose body holds the offset.
    std::optional<std::string> holderOf(std::size_t offset) const {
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
        std::vector<std::tuple<std::size_t, std::optional<std::string>, std::string>> found;
        std::size_t start = 0;
        while (start < code_.size()) {
            std::size_t end = code_.find('\n', start);
            end = end == std::string::npos ? code_.size() : end;
            const std::string line = code_.substr(start, end - start);
            std::smatch match;
            if (line.find("static") == std::string::npos && line.find("thread_local") == std::string::npos) {
                start = end + 1;
                continue;
            }
            const std::optional<std::string> holder = holderOf(start + line.find_first_not_of(" \t"));
            if (std::regex_search(line, match, kMutableStatic)) {
                found.emplace_back(start, holder, match[1]);
            } else if (holder && std::regex_search(line, match, kStaticWords)) {
                // In a function a name before a parenthesis is an object (`static T name(...)` declares no
                // function there); the parenthesis that counts is outside template arguments.
                const std::string rest = match.suffix();
                const std::size_t open = parenthesisOutsideTemplates(rest);
                const std::string name = open == std::string::npos
                                             ? std::string()
                                             : declaredName(std::string_view(rest).substr(0, open));
                if (!name.empty()) {
                    found.emplace_back(start, holder, name);
                }
            }
            start = end + 1;
        }
        return found;
    }

    // Objects declared at namespace scope and not const: `int g = 0;`, `Foo held;`, `Foo held{...};`.
    std::vector<std::pair<std::size_t, std::string>> namespaceObjects() const {
        static const std::regex kDeclaration(
            R"(^(?:[\w:<>, *&]|\([\w:<>, *&]*\))+?[\s*&]+(\w+)\s*(=|\{|;|\[|$))");
        std::vector<std::pair<std::size_t, std::string>> found;
        std::vector<bool> namespaces;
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
            std::string_view rest = std::string_view(text).substr(lead);
            // A preprocessor line before the statement belongs to neither.
            while (rest.starts_with('#')) {
                const std::size_t eol = rest.find('\n');
                rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
                while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())) != 0) {
                    rest.remove_prefix(1);
                }
            }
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
            std::string head = std::string(rest.substr(0, rest.find_first_of("={;"))) + ";";
            // A parenthesis outside template arguments makes a function (or a call), not an object's type,
            // unless it holds a value: `std::string last("x");`.
            const std::size_t open = parenthesisOutsideTemplates(head);
            if (open != std::string::npos && holdsAValue(rest, open)) {
                head = head.substr(0, open) + ";";
            }
            std::smatch match;
            if (rest.empty() || notAnObject(rest) || parenthesisOutsideTemplates(head) != std::string::npos ||
                !std::regex_search(head, match, kDeclaration)) {
                return;
            }
            const std::size_t offset = from + (text.size() - rest.size());
            found.emplace_back(offset, match[1]);
        };
        for (std::size_t k = 0; k < code_.size(); ++k) {
            const char c = code_[k];
            if (c == '{') {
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

    StaticObject objectAt(std::size_t offset, std::string name) const {
        const std::size_t start =
            code_.rfind('\n', offset) == std::string::npos ? 0 : code_.rfind('\n', offset) + 1;
        const std::size_t end = code_.find('\n', offset);
        const std::size_t line = sourcetree::lineAt(code_, offset);
        return StaticObject{line, code_.substr(start, end - start), std::move(name), keptReason(line),
                            markerOf(line).value_or(0)};
    }

    std::string code_;
    std::vector<std::string> lines_;
    std::vector<Function> functions_;
    std::vector<std::pair<std::size_t, std::size_t>> pending_;
    std::set<std::string> called_;
    std::set<std::string> named_;
    bool registers_ = false;
};

struct Scan {
    // Each static object that no registration resets, by file.
    std::multimap<std::string, StaticObject> unregistered;
    // Each marker that stands at no such object, by file and line.
    std::vector<std::pair<std::string, std::size_t>> strayMarkers;
    // Files that register through HG_REGISTER_STATE.
    std::set<std::string> registering;
};

// A registration in code, not in a macro that makes one.
bool registersFromItsText(std::string_view source) {
    for (const std::string_view macro : {"HG_REGISTER_STATE(", "HG_FEATURE_PORT_SET("}) {
        for (std::size_t at = source.find(macro); at != std::string_view::npos;
             at = source.find(macro, at + 1)) {
            const std::size_t start =
                source.rfind('\n', at) == std::string_view::npos ? 0 : source.rfind('\n', at) + 1;
            const std::size_t end = std::min(source.find('\n', at), source.size());
            const std::string_view line = source.substr(start, end - start);
            const bool continued = start >= 2 && source[start - 2] == '\\';
            if (!line.starts_with("#define") && !line.ends_with('\\') && !continued) {
                return true;
            }
        }
    }
    return false;
}

const Scan& scanGame() {
    static const Scan scan = [] {
        Scan made;
        for (const auto& [path, source] : sourcetree::sourceTexts()) {
            const std::string file = "game/" + path;
            if (registersFromItsText(source)) {
                made.registering.insert(file);
            }
            const StateScan state(source);
            for (StaticObject& object : state.unreset()) {
                made.unregistered.emplace(file, std::move(object));
            }
            for (const std::size_t line : state.strayMarkers()) {
                made.strayMarkers.emplace_back(file, line);
            }
        }
        return made;
    }();
    return scan;
}

TEST(StateReset, EveryStaticThatHoldsStateRegistersItsReset) {
    const Scan& scan = scanGame();
    for (const auto& [file, object] : scan.unregistered) {
        if (object.kept.empty()) {
            ADD_FAILURE() << file << ":" << object.line
                          << " keeps state in a static that no registration resets (HG_REGISTER_STATE, "
                          << "HG_REGISTER_POOL); register it, or say why it stays with `" << kKeptMarker
                          << " <why>` on its line or just above:\n"
                          << object.text;
        }
    }
    for (const auto& [file, line] : scan.strayMarkers) {
        ADD_FAILURE() << file << ":" << line
                      << " keeps across resets no static that the registrations leave: take the marker off";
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

TEST(StateReset, TheScanSeesEachFormOfStaticAndReadsItsMarker) {
    struct Case {
        const char* text;
        // The holders (a function's, or the object's own name) of the statics reported as unreset and
        // unmarked.
        std::vector<std::string> reported;
        // The lines of markers that stand at nothing unreset.
        std::vector<std::size_t> stray;
    };
    const Case cases[] = {
        {"void f() {\n    static int counts[4];\n}\n", {"f"}, {}},
        {"void f() {\n    static std::string last(\"x\");\n}\n", {"f"}, {}},
        {"void f() {\n    static std::function<void(int)> done(nullptr);\n}\n", {"f"}, {}},
        {"void f() {\n    static thread_local int calls = 0;\n}\n", {"f"}, {}},
        {"void f() {\n    thread_local static Pool held;\n}\n", {"f"}, {}},
        {"void f() {\n    thread_local AttrMap scratch;\n}\n", {"f"}, {}},
        {"int counts[4];\n", {"counts"}, {}},
        {"std::string last(\"x\");\nbool check(std::string a);\n", {"last"}, {}},
        // In a class a name before a parenthesis declares a function.
        {"struct S {\n    static int counts[4];\n    static Pool make(int a);\n};\n", {"counts"}, {}},
        // Marked on its line, or in the comment just above it, the reason running on.
        {"void f() {\n    static int counts[4];  // kept across resets: a sink zeroed at each use\n}\n",
         {},
         {}},
        {"void f() {\n    // Scratch.\n    // kept across resets: a sink zeroed\n    // at each use\n"
         "    static int counts[4];\n}\n",
         {},
         {}},
        {"// kept across resets: registrations made as the program loads\nint counts[4];\n", {}, {}},
        // A marker without its reason, or parted from the static by code, keeps nothing.
        {"void f() {\n    // kept across resets:\n    static int counts[4];\n}\n", {"f"}, {}},
        {"void f() {\n    // kept across resets: a sink\n    int local = 0;\n    static int counts[4];\n}\n",
         {"f"},
         {2}},
        // One marker for statics on consecutive lines; a line between ends the run.
        {"void f() {\n    // kept across resets: a cache\n    static int seen = 0;\n    static Row* last = "
         "nullptr;\n\n"
         "    static int more = 0;\n}\n",
         {"f"},
         {}},
        // A static that a registration resets needs no marker.
        {"void f() {\n    // kept across resets: a sink\n    static int counts[4];\n}\n"
         "HG_REGISTER_STATE(\"f\", [] { f(); });\n",
         {},
         {2}},
    };
    for (const Case& c : cases) {
        const StateScan scan(c.text);
        std::vector<std::string> reported;
        for (const StaticObject& object : scan.unreset()) {
            if (object.kept.empty()) {
                reported.push_back(object.name);
            }
        }
        EXPECT_EQ(reported, c.reported) << c.text;
        EXPECT_EQ(scan.strayMarkers(), c.stray) << c.text;
    }
}

TEST(StateReset, EveryRegisteringFileIsInTheRegistry) {
    // A registrar the link dropped would pass the scan and reset nothing.
    std::vector<std::string> registered;
    for (const StateReset::Holder& holder : StateReset::holders()) {
        registered.push_back(std::filesystem::path(holder.file).generic_string());
    }
    for (const std::string& file : scanGame().registering) {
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
        TestClient client;
        client.connectGameServer();
        requestOrderSerial(goods);
        ASSERT_TRUE(chargeMsg::pendingGoods()) << "the first order is pending";
    }
    TestClient client;
    client.connectGameServer();
    EXPECT_FALSE(chargeMsg::pendingGoods()) << "an order of the last client is pending in this one";
}

}  // namespace
