// The map of the code (docs/ARCHITECTURE.md) says what the code does: every file or folder it names is there,
// every name it places in a file or folder stands in it, and every test it points to as the holder of a rule
// is a test of the tree.

#include "engine/base/SourceRoot.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot(HG_SOURCE_ROOT);

bool isPathChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '/' || c == '.' || c == '-' ||
           c == '+';
}

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// A path the map names, as it stands, and whether it is a pattern (`app/global/Event*`,
// `DevServer<Feature>.cpp`): then some entry beside it starts with it.
struct NamedPath {
    std::string path;
    bool pattern = false;
    std::size_t line = 0;
};

constexpr std::string_view kTops[] = {"game/",    "engine/", "tools/", "tests/", "app/",   "bench/",
                                      "scripts/", "docs/",   "res/",   "data/",  "cmake/", ".ci/"};

// The paths a text names: words that start with one of the tree's top folders.
std::vector<NamedPath> namedPaths(std::string_view text) {
    std::vector<NamedPath> found;
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            continue;
        }
        if (i > 0 && isPathChar(text[i - 1])) {
            continue;
        }
        for (const std::string_view top : kTops) {
            if (text.substr(i, top.size()) != top) {
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && isPathChar(text[end])) {
                ++end;
            }
            // A sentence's full stop or a folder's slash is not part of the name.
            std::size_t last = end;
            while (last > i && (text[last - 1] == '.' || text[last - 1] == '/')) {
                --last;
            }
            const bool pattern =
                end < text.size() && (text[end] == '*' || text[end] == '<' || text[end] == '{');
            found.push_back({std::string(text.substr(i, last - i)), pattern, line});
            i = end - 1;
            break;
        }
    }
    return found;
}

// Where a named path lies: from the root, or from game/ for the client's own `app/...`.
fs::path locate(const std::string& path) {
    const fs::path direct = kRoot / path;
    if ((path == "app" || path.starts_with("app/")) && !fs::exists(direct)) {
        return kRoot / "game" / path;
    }
    return direct;
}

bool exists(const NamedPath& named) {
    const fs::path at = locate(named.path);
    if (fs::exists(at)) {
        return true;
    }
    if (!named.pattern || !fs::is_directory(at.parent_path())) {
        return false;
    }
    const std::string stem = at.filename().string();
    for (const auto& entry : fs::directory_iterator(at.parent_path())) {
        if (entry.path().filename().string().starts_with(stem)) {
            return true;
        }
    }
    return false;
}

// A name the map places: "`name(args)` (path)" or "`Type::name` (path, ...)".
struct Placed {
    std::string name;
    std::string path;
    std::size_t line = 0;
};

// The name a code span places: the last word before its first parenthesis (`binder.onClick(name, fn)` places
// `onClick`), or its last word.
std::string placedName(std::string_view code) {
    std::string_view head = code.substr(0, code.find('('));
    std::size_t end = head.size();
    while (end > 0 && !isNameChar(head[end - 1])) {
        --end;
    }
    std::size_t start = end;
    while (start > 0 && isNameChar(head[start - 1])) {
        --start;
    }
    return std::string(head.substr(start, end - start));
}

// A code span of a text: what stands between its backquotes, where the span ends and its line.
struct CodeSpan {
    std::string_view code;
    std::size_t end = 0;
    std::size_t line = 0;
};

std::vector<CodeSpan> codeSpans(std::string_view text) {
    std::vector<CodeSpan> spans;
    std::size_t line = 1;
    std::size_t counted = 0;
    for (std::size_t open = text.find('`'); open != std::string_view::npos; open = text.find('`', open + 1)) {
        const std::size_t close = text.find('`', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        for (; counted < open; ++counted) {
            line += text[counted] == '\n' ? 1 : 0;
        }
        spans.push_back({text.substr(open + 1, close - open - 1), close + 1, line});
        open = close;
    }
    return spans;
}

std::vector<Placed> placedNames(std::string_view text) {
    std::vector<Placed> found;
    for (const CodeSpan& span : codeSpans(text)) {
        std::size_t after = span.end;
        while (after < text.size() && text[after] == ' ') {
            ++after;
        }
        if (after >= text.size() || text[after] != '(') {
            continue;
        }
        const std::vector<NamedPath> paths =
            namedPaths(text.substr(after + 1, text.find(')', after) - after - 1));
        if (paths.empty() || !text.substr(after + 1).starts_with(paths.front().path)) {
            continue;
        }
        const std::string name = placedName(span.code);
        if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) != 0) {
            continue;
        }
        found.push_back({name, paths.front().path, span.line});
    }
    return found;
}

std::string read(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool containsWord(std::string_view text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t after = at + word.size();
        if ((at == 0 || !isNameChar(text[at - 1])) && (after >= text.size() || !isNameChar(text[after]))) {
            return true;
        }
    }
    return false;
}

// Whether the file, or a source in the folder, holds the name.
bool stands(const Placed& placed) {
    const fs::path at = locate(placed.path);
    if (fs::is_regular_file(at)) {
        return containsWord(read(at), placed.name);
    }
    if (!fs::is_directory(at)) {
        return false;
    }
    for (const auto& entry : fs::recursive_directory_iterator(at)) {
        if (entry.is_regular_file() && containsWord(read(entry.path()), placed.name)) {
            return true;
        }
    }
    return false;
}

// Every test of the tree as "Suite.Name", read from the TEST lines of tests/.
std::set<std::string, std::less<>> testsOfTheTree() {
    static const std::regex kTestLine(R"(^\s*TEST(?:_F|_P)?\(\s*(\w+)\s*,\s*(\w+)\s*\))");
    std::set<std::string, std::less<>> tests;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / "tests")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp") {
            continue;
        }
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (std::regex_search(line, match, kTestLine)) {
                tests.insert(match[1].str() + "." + match[2].str());
            }
        }
    }
    return tests;
}

const fs::path kMap = kRoot / "docs/ARCHITECTURE.md";

TEST(ArchitectureMap, EveryFileAndFolderItNamesIsThere) {
    const std::string text = read(kMap);
    ASSERT_FALSE(text.empty()) << kMap;
    const std::vector<NamedPath> paths = namedPaths(text);
    ASSERT_GT(paths.size(), 40u) << "the map's paths were not read";
    for (const NamedPath& named : paths) {
        EXPECT_TRUE(exists(named)) << "docs/ARCHITECTURE.md:" << named.line << ": names " << named.path
                                   << ", which is not in the tree";
    }
}

TEST(ArchitectureMap, EveryNameItPlacesStandsThere) {
    const std::string text = read(kMap);
    const std::vector<Placed> placed = placedNames(text);
    ASSERT_GT(placed.size(), 5u) << "the map's placed names were not read";
    for (const Placed& claim : placed) {
        EXPECT_TRUE(stands(claim)) << "docs/ARCHITECTURE.md:" << claim.line << ": places `" << claim.name
                                   << "` in " << claim.path << ", which does not hold it";
    }
}

// A rule the map states points to the test that holds it, as `Suite.Name`; a pointer to a test that was
// renamed or removed, or a test named without its suite (which the reader could not find), fails here.
TEST(ArchitectureMap, EveryTestItPointsToIsATestOfTheTree) {
    const std::set<std::string, std::less<>> tests = testsOfTheTree();
    ASSERT_GT(tests.size(), 1000u) << "the tree's tests were not read";
    std::set<std::string, std::less<>> bareNames;
    for (const std::string& test : tests) {
        bareNames.insert(test.substr(test.find('.') + 1));
    }
    static const std::regex kPointer(R"(([A-Z]\w*)\.([A-Z]\w*))");
    std::size_t pointers = 0;
    const std::string text = read(kMap);
    for (const CodeSpan& found : codeSpans(text)) {
        const std::string span(found.code);
        const std::size_t line = found.line;
        if (std::regex_match(span, kPointer)) {
            ++pointers;
            EXPECT_TRUE(tests.contains(span)) << "docs/ARCHITECTURE.md:" << line << ": points to the test `"
                                              << span << "`, which is not there";
        } else if (bareNames.contains(span)) {
            ADD_FAILURE() << "docs/ARCHITECTURE.md:" << line << ": names the test `" << span
                          << "` without its suite: write `Suite." << span << "`";
        }
    }
    EXPECT_GT(pointers, 10u) << "the map points to few tests: its rules name the tests that hold them";
}

TEST(ArchitectureMap, TheReaderFindsEachFormOfClaim) {
    const std::vector<NamedPath> paths = namedPaths(
        "see app/ui/guide/Guide.h.\nand tools/devserver/DevServer<Feature>.cpp or app/global/Event*,\n"
        "not myapp/x.h nor (engine/render)");
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(paths[0].path, "app/ui/guide/Guide.h");
    EXPECT_FALSE(paths[0].pattern);
    EXPECT_EQ(paths[1].path, "tools/devserver/DevServer");
    EXPECT_TRUE(paths[1].pattern);
    EXPECT_EQ(paths[1].line, 2u);
    EXPECT_TRUE(paths[2].pattern);
    EXPECT_EQ(paths[3].path, "engine/render");

    struct Case {
        const char* text;
        std::vector<std::string> names;
        std::vector<std::string> where;
    };
    const Case cases[] = {
        {"binds it with `binder.onClick(name, fn)` (game/app/ui/GameUI/WidgetBinder.h), then",
         {"onClick"},
         {"game/app/ui/GameUI/WidgetBinder.h"}},
        {"`GlobalFun::BindClickEventWithCtrl` (app/ui/helper) and `HG_EVENT` (app/global/EventPayload.h; "
         "ids)",
         {"BindClickEventWithCtrl", "HG_EVENT"},
         {"app/ui/helper", "app/global/EventPayload.h"}},
        // A span without a path after it, or a parenthesis that is prose, places nothing.
        {"`reset()` (the pool's) and `x` then (app/ui) and `1.5` (engine/base)", {}, {}},
    };
    for (const Case& item : cases) {
        const std::vector<Placed> found = placedNames(item.text);
        std::vector<std::string> names;
        std::vector<std::string> where;
        for (const Placed& claim : found) {
            names.push_back(claim.name);
            where.push_back(claim.path);
        }
        EXPECT_EQ(names, item.names) << item.text;
        EXPECT_EQ(where, item.where) << item.text;
    }
    // The old claim the map made, which this test now fails on.
    EXPECT_FALSE(stands({"HG_REGISTER_GUIDE_TARGET", "app/ui/guide/GuideTargets.h", 0}));
    EXPECT_FALSE(stands({"BindClickEventWithCtrl", "app/ui/helper", 0}));
    EXPECT_TRUE(stands({"BindClickEventWithCtrl", "game/app/ui/GameUI/LayoutCalls.h", 0}));
}

}  // namespace
