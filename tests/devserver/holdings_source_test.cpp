// Every change of a role's money or items goes through the server's one grant (tools/devserver/Holdings.cpp)
// and its one charge (tools/devserver/DevServerCharge.h): a feature that writes a balance or a stack itself
// can pay without checking, leave an empty entry behind or tell its client something the role does not hold.
// The rule reads the shapes of a write (an assignment, an increment, a map operation that adds or removes, a
// mutable reference or iterator into the holdings), whatever the names around them.

#include "game/core/SourceTree.h"

#include "engine/base/SourceRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace holdings_source {
namespace {

// The grant and the charge, the only places that write the holdings.
const std::set<std::string> kHoldingsCore = {"Holdings.cpp", "DevServerCharge.h"};

struct Finding {
    std::size_t line = 0;
    std::string shape;
    std::string text;
};

// The text with comments, string and character literals blanked out, newlines kept, so that offsets still
// give the line: the source-tree rules' reading.
std::string codeOnly(const std::string& text) {
    return sourcetree::codeOf(text);
}

// A role's holdings: the `money` or `items` member reached through `.` or `->`.
const std::string kHeld = R"((?:\.|->)\s*(?:money|items)\b)";
// An index, with one level of brackets inside it.
const std::string kIndex = R"(\s*\[[^\[\];]*(?:\[[^\[\];]*\][^\[\];]*)*\])";
// Any assignment or increment after the written place.
const std::string kWrite = R"(\s*(?:(?:[-+*/%|&^]|<<|>>)?=(?!=)|\+\+|--))";
// An object expression before the member.
const std::string kObject = R"([\w.>()*\[\]-]*)";

struct Shape {
    const char* name;
    std::regex pattern;
    // The shape holds unless the first group names a const type.
    bool unlessConst = false;
};

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> all = {
        {"a balance or stack written", std::regex(kHeld + kIndex + kWrite)},
        {"a balance or stack incremented", std::regex(R"((?:\+\+|--)\s*)" + kObject + kHeld + R"(\s*\[)")},
        {"an entry added or removed",
         std::regex(kHeld +
                    R"(\s*\.\s*(?:erase|clear|emplace|emplace_hint|insert|insert_or_assign|try_emplace|)"
                    R"(extract|merge|swap)\s*\()")},
        {"the holdings replaced", std::regex(kHeld + R"(\s*=(?!=)\s*(?:\{|std::map|[^;]*)" + kHeld + ")")},
        {"a balance or stack written through at()",
         std::regex(kHeld + R"(\s*\.\s*at\s*\([^;]*?\))" + kWrite)},
        {"an entry written through its iterator",
         std::regex(kHeld + R"(\s*\.\s*(?:find|lower_bound|upper_bound|begin)\s*\([^;]*?\)\s*->\s*second)" +
                    kWrite)},
        // A variable or a loop's element bound to a balance, a stack or the holdings themselves.
        {"a mutable reference into the holdings",
         std::regex(R"(([\w:<>, ]+?)\s*(?:&&?|\*)\s*(?:\w+|\[[^\]]*\])\s*(?:=\s*&?|:)\s*)" + kObject + kHeld +
                    "(?:" + kIndex + R"()?\s*[;)])"),
         true},
    };
    return all;
}

// Where the code writes the holdings, by shape. Each use of `money` or `items` is matched within its
// statement, which keeps the patterns' work small.
std::vector<Finding> handChanges(const std::string& source) {
    const std::string code = codeOnly(source);
    std::vector<std::size_t> lineStarts{0};
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '\n') {
            lineStarts.push_back(i + 1);
        }
    }
    const auto lineOf = [&lineStarts](std::size_t offset) {
        return static_cast<std::size_t>(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) -
                                        lineStarts.begin());
    };
    std::vector<Finding> found;
    std::set<std::size_t> lines;
    const auto note = [&](std::size_t offset, const char* shape) {
        const std::size_t line = lineOf(offset);
        if (lines.insert(line).second) {
            std::string text = source.substr(lineStarts[line - 1],
                                             source.find('\n', lineStarts[line - 1]) - lineStarts[line - 1]);
            text.erase(0, text.find_first_not_of(' '));
            found.push_back({line, shape, text});
        }
    };
    // The statement around an offset: from the last `;`, `{` or `}` before it to the next `;` or `{`.
    const auto statementAround = [&code](std::size_t at) {
        const std::size_t before = code.find_last_of(";{}", at);
        const std::size_t start = before == std::string::npos ? 0 : before + 1;
        const std::size_t after = code.find_first_of(";{", at);
        const std::size_t end = after == std::string::npos ? code.size() : after + 1;
        return std::pair{start, end};
    };
    const std::regex iterator(R"(\b(\w+)\s*=\s*)" + kObject + kHeld +
                              R"(\s*\.\s*(?:find|lower_bound|upper_bound|begin)\s*\()");
    const std::regex member(R"((?:\.|->)(?:money|items)\b)");
    for (auto use = std::sregex_iterator(code.begin(), code.end(), member); use != std::sregex_iterator();
         ++use) {
        const auto [start, end] = statementAround(static_cast<std::size_t>(use->position()));
        const std::string statement = code.substr(start, end - start);
        for (const Shape& shape : shapes()) {
            std::smatch match;
            if (std::regex_search(statement, match, shape.pattern) &&
                !(shape.unlessConst && std::regex_search(match[1].str(), std::regex(R"(\bconst\b)")))) {
                note(start + static_cast<std::size_t>(match.position()), shape.name);
            }
        }
        // An iterator into the holdings kept in a variable, then written through up to the end of its block.
        std::smatch kept;
        if (!std::regex_search(statement, kept, iterator)) {
            continue;
        }
        const std::string name = kept[1].str();
        const std::regex written(R"(\b)" + name + R"(\s*->\s*second)" + kWrite + "|" + R"((?:\+\+|--)\s*)" +
                                 name + R"(\s*->\s*second|&\s*\w+\s*=\s*)" + name + R"(\s*->\s*second\s*;)");
        std::size_t blockEnd = end;
        for (int depth = 0; blockEnd < code.size() && depth >= 0; ++blockEnd) {
            depth += code[blockEnd] == '{' ? 1 : code[blockEnd] == '}' ? -1 : 0;
        }
        for (std::size_t at = code.find(name + "->", end); at != std::string::npos && at < blockEnd;
             at = code.find(name + "->", at + 1)) {
            const auto [from, to] = statementAround(at);
            const std::string one = code.substr(from, to - from);
            std::smatch match;
            if (std::regex_search(one, match, written)) {
                note(from + static_cast<std::size_t>(match.position()),
                     "an entry written through its iterator");
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return found;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HoldingsSource, TheRuleSeesEveryShapeOfAWriteAndNoRead) {
    const struct {
        const char* code;
        bool written;
    } cases[] = {
        {"state.money[type] -= amount;", true},
        {"wallet->items[id] += count;", true},
        {"state.money[kCoins] = 0;", true},
        {"changed.items.push_back({id, state.items[id] -= n, 0});", true},
        {"x = state.items[levels[next - 1].id]++;", true},
        {"send(s, {{id, --wallet.items[id], 0}});", true},
        {"++stateOf(*role).items[id];", true},
        {"state.items.erase(id);", true},
        {"wallet.money.emplace(type, 5);", true},
        {"state.items.try_emplace(id, 1);", true},
        {"state.money.clear();", true},
        {"state.money = {};", true},
        {"one.items = other.items;", true},
        {"state.money.at(type) -= price;", true},
        {"state.items.find(id)->second -= n;", true},
        {"double& balance = state->money[type];", true},
        {"std::uint32_t& held =\n    wallet.items[id];", true},
        {"auto& bag = state.items;", true},
        {"auto* bag = &state.items;", true},
        {"for (auto& [id, count] : state.items) {", true},
        {"const auto found = state.money.find(type);\nif (found != state.money.end()) {\n    found->second "
         "-= 1;",
         true},
        {"auto held = wallet.items.find(id);\n++held->second;", true},
        {"if (state.money[type] < price) {", false},
        {"if (state.money[type] == price) {", false},
        {"const double& balance = state.money[type];", false},
        {"for (const auto& [id, count] : state.items) {", false},
        {"reply.items.push_back(item);", false},
        {"heroes.items = heroesOf(role);", false},
        {"reply.money = found->worth_money;", false},
        {"const auto held = state.items.find(id);\nreturn held != state.items.end() && held->second >= n;",
         false},
        {"// state.money[type] -= amount;", false},
        {"refuse(s, \"state.items[id] -= 1\");", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(!handChanges(c.code).empty(), c.written);
    }
}

TEST(HoldingsSource, OnlyTheGrantAndTheChargeChangeMoneyOrItems) {
    const std::filesystem::path folder = std::filesystem::path(HG_SOURCE_ROOT) / "tools" / "devserver";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
            files.insert(entry.path());
        }
    }
    for (const std::string& core : kHoldingsCore) {
        EXPECT_TRUE(files.contains(folder / core))
            << core << " moved: the rule must name where the grant and charge are";
    }
    std::size_t count = 0;
    std::ostringstream listed;
    for (const std::filesystem::path& file : files) {
        const std::string name = file.filename().string();
        if (kHoldingsCore.contains(name)) {
            continue;
        }
        for (const Finding& found : handChanges(readFile(file))) {
            ++count;
            listed << "tools/devserver/" << name << ":" << found.line << ": " << found.shape << ": "
                   << found.text << "\n";
        }
    }
    EXPECT_EQ(count, 0U) << count
                         << " hand changes of money or items; give through DevServer::grant (or grantShown) "
                            "and take through charge::pay or charge::payAll:\n"
                         << listed.str();
}

}  // namespace
}  // namespace holdings_source
