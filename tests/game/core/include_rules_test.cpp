// The include rules of game/, read from the rules files: every folder's DEPS names the floor it stands on, or
// says it is a feature and names its public header, the features it uses and the headers it serves to the
// local server; game/DEPS orders the floors.

#include "game/core/SourceTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using sourcetree::kGame;
using sourcetree::quotedInclude;
using sourcetree::relativeToGame;
using sourcetree::sourceFiles;

constexpr std::string_view kFeatures = "features";

// The node an include graph counts a file in: its folder, except that a folder of app/ui with its subfolders
// is one node. Root files belong to ".".
std::string nodeOf(std::string_view path) {
    // A path such as "app/ui/bag/window/BagUI.cpp" is cut at the first slash after the seven
    // characters of the prefix, giving "app/ui/bag". So a feature's subfolders share its rules
    // file and include each other freely. A file directly in app/ui has no further slash and falls
    // through to the general case, giving "app/ui".
    if (path.starts_with("app/ui/")) {
        const std::size_t slash = path.find('/', std::string_view("app/ui/").size());
        if (slash != std::string_view::npos) {
            return std::string(path.substr(0, slash));
        }
    }
    // Outside app/ui a subfolder is a node apart from its parent, so it needs a rules file of its
    // own. The "." for a path without a slash is the key under which treeRules stores the root's
    // rules.
    const std::size_t last = path.rfind('/');
    return last == std::string_view::npos ? "." : std::string(path.substr(0, last));
}

// What parseFolder gets out of one DEPS file. An empty floor means no line named one; rankOf finds
// no rank for it, and breach then refuses includes across that folder's border.
struct FolderRules {
    std::string floor;  // the floor's name; kFeatures for a feature
    // Relative to the feature's folder, so breach and serverBreach put the folder and a slash
    // before it to compare. It stays empty for a folder that is not a feature.
    std::string publicHeader;
    // Bare feature names such as "knight", not paths. TheRulesFilesReadCleanly looks them up under
    // app/ui/, and breach compares them with featureName.
    std::set<std::string> uses;
    // Headers of the feature besides its public one that the local server includes: code both sides share.
    std::set<std::string> serves;
    // Includes that break the rules and are still to be cut, each with the line of the rules file naming it.
    std::map<std::string, std::size_t> pending;
};

// Mistakes are gathered in errors and not thrown, so a test can report them together, and the
// rules that could be read remain usable.
struct Rules {
    // The position in this list is the rank that rankOf returns, so reordering it changes which
    // includes breach allows.
    std::vector<std::string> floors;  // bottom first; one of them is kFeatures
    // Keyed by path relative to game/, in the same form nodeOf returns, with "." for the root. The
    // two must agree, or a folder's rules are not found.
    std::map<std::string, FolderRules> folders;
    std::vector<std::string> errors;  // what the rules files themselves get wrong
};

// Extraction with >> skips runs of spaces and tabs and a carriage return at the line's end. A
// blank line gives an empty list, which callers check before they take the first word.
std::vector<std::string> wordsOf(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// Reads a folder's rules file; `where` names it in errors.
FolderRules parseFolder(std::string_view text, const std::string& where, std::vector<std::string>& errors) {
    FolderRules rules;
    std::istringstream in{std::string(text)};
    std::size_t lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // The comment is cut before splitting, so "feature Knight.h # heroes" leaves two words and
        // passes the word count below. Without a '#', find returns npos and substr keeps the whole
        // line.
        const std::vector<std::string> words = wordsOf(line.substr(0, line.find('#')));
        if (words.empty()) {
            continue;
        }
        const std::string& key = words.front();
        // Skipped here because the root's file passes through this function too, as the rules of
        // folder "."; otherwise its floors line would be reported as unreadable.
        if (key == "floors") {
            continue;  // the root's order of the floors, read by parseRules
        }
        // The number of words is part of each condition, so a known key with a wrong count, such
        // as a lone "floor", ends in the error branch and is not half read.
        if (key == "floor" && words.size() == 2) {
            rules.floor = words[1];
        } else if (key == "feature" && words.size() == 2) {
            rules.floor = kFeatures;
            rules.publicHeader = words[1];
        } else if (key == "uses" && words.size() >= 2) {
            // The key itself is skipped. Several `uses` lines add up, and a name given twice is
            // held once; `serves` works the same way.
            rules.uses.insert(words.begin() + 1, words.end());
        } else if (key == "serves" && words.size() >= 2) {
            rules.serves.insert(words.begin() + 1, words.end());
        } else if (key == "!" && words.size() == 2) {
            // The header is written relative to game/, unlike the ones in `serves`, because breach
            // looks up the full target path here. A header listed twice keeps the line number of
            // its first entry.
            rules.pending.emplace(words[1], lineNo);
        } else {
            errors.push_back(where + ":" + std::to_string(lineNo) + ": cannot read \"" + line + "\"");
        }
    }
    // Checked after the whole text, since the floor may stand on any line. A floor line that could
    // not be read leaves the name empty too, so that one mistake gives two errors.
    if (rules.floor.empty()) {
        errors.push_back(where + ": names neither its floor nor that it is a feature");
    }
    return rules;
}

// Takes texts and not paths, so the tests below can feed it small invented rules while treeRules
// feeds it the real files. Errors come out in the order of the folder names, because the map is
// sorted.
Rules parseRules(std::string_view floorsText, const std::map<std::string, std::string>& folderTexts) {
    Rules rules;
    std::istringstream in{std::string(floorsText)};
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> words = wordsOf(line.substr(0, line.find('#')));
        // Another floors line would replace the order read so far, not extend it.
        if (!words.empty() && words.front() == "floors") {
            rules.floors.assign(words.begin() + 1, words.end());
        }
    }
    // Features get their rank from this list like other folders. Without the word, rankOf would
    // return nothing for them, and breach would refuse each include across a feature's border that
    // is not listed as pending.
    if (std::find(rules.floors.begin(), rules.floors.end(), kFeatures) == rules.floors.end()) {
        rules.errors.push_back("game/DEPS: the floors leave no place for the features");
    }
    for (const auto& [folder, text] : folderTexts) {
        rules.folders.emplace(folder, parseFolder(text, "game/" + folder + "/DEPS", rules.errors));
    }
    return rules;
}

// The rank is the index in the floors line: with "schemas core windows features shell", schemas is
// 0, features 3 and shell 4. A floor that is misspelt or empty has no rank, which breach reports
// instead of comparing.
std::optional<std::size_t> rankOf(const Rules& rules, const FolderRules& folder) {
    const auto at = std::find(rules.floors.begin(), rules.floors.end(), folder.floor);
    return at == rules.floors.end()
               ? std::nullopt
               : std::optional<std::size_t>(static_cast<std::size_t>(at - rules.floors.begin()));
}

// "app/ui/bag" gives "bag". For a node without a slash, rfind returns npos, and adding 1 wraps to
// 0, so the whole name is returned.
std::string featureName(const std::string& node) {
    return node.substr(node.rfind('/') + 1);
}

// Why `from` may not include `to` (both relative to game/), or nothing when it may. An include against the
// rules that the including folder lists as still to be cut passes.
std::optional<std::string> breach(const Rules& rules, const std::string& from, const std::string& to) {
    const std::string source = nodeOf(from);
    const std::string target = nodeOf(to);
    // Comes before the lookups, so files of one node may include each other even if the node has
    // no rules file. Callers that look up rules after a passing answer must therefore set equal
    // nodes aside first.
    if (source == target) {
        return std::nullopt;
    }
    const auto sourceRules = rules.folders.find(source);
    const auto targetRules = rules.folders.find(target);
    if (sourceRules == rules.folders.end()) {
        return "game/" + source + " has no rules file";
    }
    if (targetRules == rules.folders.end()) {
        return "game/" + target + " has no rules file";
    }
    // Stands before the floor and feature checks, so a listed include is excused whichever of them
    // it breaks. The match is on the exact header, so another header of the same target folder is
    // still judged.
    if (sourceRules->second.pending.contains(to)) {
        return std::nullopt;
    }
    const std::optional<std::size_t> sourceRank = rankOf(rules, sourceRules->second);
    const std::optional<std::size_t> targetRank = rankOf(rules, targetRules->second);
    if (!sourceRank || !targetRank) {
        // If the source has a rank, the target must be the one without; if neither has one, the
        // source is named.
        return "the floor of game/" + (sourceRank ? target : source) + " is not in game/DEPS";
    }
    const bool sourceIsFeature = sourceRules->second.floor == kFeatures;
    // A plain folder opens all its headers to its own floor and to those above. With core at 1 and
    // windows at 2, core including windows is refused, while windows including core passes.
    if (targetRules->second.floor != kFeatures) {
        if (*targetRank > *sourceRank) {
            return "includes " + to + ", on the floor " + targetRules->second.floor + " above its own";
        }
        return std::nullopt;
    }
    // The target is a feature from here on. Even its public header is closed to lower floors, so
    // app/global may not include app/ui/knight/Knight.h.
    if (*targetRank > *sourceRank) {
        return "includes the feature " + to + " from a floor below the features";
    }
    // The whole path is compared, so a public header kept in a subfolder has to be named with that
    // subfolder. This holds for floors above the features as well: shell may include Mail.h of
    // mail but not MailUI.h.
    if (to != target + "/" + targetRules->second.publicHeader) {
        return "includes " + to + ", private to " + target + "; its public header is " +
               targetRules->second.publicHeader;
    }
    // Features share one rank, so floors cannot order them among themselves; `uses` does, and in
    // one direction. With "uses knight" in bag's file, bag may include Knight.h, but knight may
    // not include Bag.h. Higher floors need no such line.
    if (sourceIsFeature && !sourceRules->second.uses.contains(featureName(target))) {
        return "includes the feature " + featureName(target) + ", which game/" + source +
               "/DEPS does not name in `uses`";
    }
    return std::nullopt;
}

// Why the local server may not include `to` (relative to game/), or nothing when it may: it includes the
// floors, and of a feature its public header and what its rules file says it serves.
std::optional<std::string> serverBreach(const Rules& rules, const std::string& to) {
    const std::string target = nodeOf(to);
    const auto targetRules = rules.folders.find(target);
    if (targetRules == rules.folders.end()) {
        return "game/" + target + " has no rules file";
    }
    const FolderRules& feature = targetRules->second;
    // The last test strips the folder and its slash, turning "app/ui/mine/rules/Prices.h" into
    // "rules/Prices.h", the form `serves` is written in. It is reached only for features, since
    // the first test already lets plain folders through.
    if (feature.floor != kFeatures || to == target + "/" + feature.publicHeader ||
        feature.serves.contains(to.substr(target.size() + 1))) {
        return std::nullopt;
    }
    return "includes " + to + ", private to " + target + ", whose DEPS does not name it in `serves`";
}

// One include line found in the tree. Both paths are relative to game/, as breach expects, and the
// line number serves the failure messages.
struct Include {
    std::string from;
    std::size_t line = 0;
    std::string to;
};

// Every quoted include of a file under game/ from a file under game/.
std::vector<Include> treeIncludes() {
    std::vector<Include> includes;
    for (const std::filesystem::path& file : sourceFiles()) {
        const std::string from = relativeToGame(file);
        std::ifstream in(file);
        std::size_t lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            const std::string to(quotedInclude(line));
            // Only paths that name a file when read from game/ are kept, which leaves out quoted
            // headers from elsewhere. The path is then already in the form nodeOf and the rules
            // use.
            if (!to.empty() && std::filesystem::is_regular_file(kGame / to)) {
                includes.push_back({from, lineNo, to});
            }
        }
    }
    return includes;
}

// Collects the text of each file named exactly DEPS under game/, keyed by its folder. If the root
// has none, the floors text stays empty and parseRules reports that the features have no place.
Rules treeRules() {
    std::map<std::string, std::string> folders;
    std::string floors;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kGame)) {
        if (!entry.is_regular_file() || entry.path().filename() != "DEPS") {
            continue;
        }
        std::ifstream in(entry.path());
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string folder = relativeToGame(entry.path().parent_path());
        if (folder == ".") {
            // The root's rules file orders the floors and rules the root's own files.
            floors = text;
        }
        // The root's text is stored as a folder too, so files of node "." find their rules. It
        // must be copied into floors before this move empties it.
        folders.emplace(folder, std::move(text));
    }
    return parseRules(floors, folders);
}

// The circles of a graph (its strongly connected parts of more than one node), each node set in order.
std::vector<std::set<std::string>> circlesOf(const std::map<std::string, std::set<std::string>>& edges) {
    // Tarjan's algorithm. index numbers nodes in the order they are first met; low is the smallest
    // index known to be reachable from a node within its part. For a->b->c->a the indexes are 0, 1
    // and 2; c meets a on the stack and gets low 0, which passes back to b and a, so the three are
    // popped together when a finishes.
    std::map<std::string, std::size_t> index;
    std::map<std::string, std::size_t> low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::set<std::string>> circles;
    // A std::function held by name, so that the lambda can call itself through the captured
    // reference.
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        const std::size_t mine = index.size();
        index[node] = low[node] = mine;
        stack.push_back(node);
        onStack.insert(node);
        // A node that is only ever a target has no entry in edges. It counts as having no way out
        // and ends as a part of one.
        if (const auto out = edges.find(node); out != edges.end()) {
            for (const std::string& next : out->second) {
                if (!index.contains(next)) {
                    visit(next);
                    low[node] = std::min(low[node], low[next]);
                } else if (onStack.contains(next)) {
                    // Only a node still on the stack can belong to the same part. One already
                    // popped is in a finished part, and taking its index would lower low wrongly
                    // and keep this node's own part from closing.
                    low[node] = std::min(low[node], index[next]);
                }
            }
        }
        // No earlier node was reachable, so this node was the first met of its part, and what lies
        // above it on the stack is the rest of that part.
        if (low[node] == index[node]) {
            std::set<std::string> part;
            std::string member;
            do {
                member = stack.back();
                stack.pop_back();
                onStack.erase(member);
                part.insert(member);
            } while (member != node);
            // A part of one is no circle between folders, and a node with an edge to itself is
            // dropped here as well.
            if (part.size() > 1) {
                circles.push_back(std::move(part));
            }
        }
    };
    // Starts from each key not met yet, since one start reaches only what its edges lead to.
    for (const auto& [node, out] : edges) {
        if (!index.contains(node)) {
            visit(node);
        }
    }
    return circles;
}

// Checks the rules files by themselves, before includes are held against them. Failures are added
// without stopping, so one run lists all the mistakes it finds.
TEST(IncludeRules, TheRulesFilesReadCleanly) {
    const Rules rules = treeRules();
    for (const std::string& error : rules.errors) {
        ADD_FAILURE() << error;
    }
    for (const auto& [folder, folderRules] : rules.folders) {
        // breach only compares the public header as text, so a misspelt name would show up there
        // as refused includes; here the file itself is looked for.
        if (folderRules.floor == kFeatures &&
            !std::filesystem::is_regular_file(kGame / folder / folderRules.publicHeader)) {
            ADD_FAILURE() << "game/" << folder << "/DEPS names the public header " << folderRules.publicHeader
                          << ", which is not there";
        }
        for (const std::string& used : folderRules.uses) {
            const auto other = rules.folders.find("app/ui/" + used);
            if (other == rules.folders.end() || other->second.floor != kFeatures) {
                ADD_FAILURE() << "game/" << folder << "/DEPS uses " << used << ", which is not a feature";
            }
        }
    }
    // Every folder that holds code says where it stands.
    for (const std::filesystem::path& file : sourceFiles()) {
        const std::string node = nodeOf(relativeToGame(file));
        EXPECT_TRUE(rules.folders.contains(node)) << "game/" << node << " has no rules file";
    }
}

// Works in two directions: the first loop judges each include and notes which `uses` and pending
// lines it relied on, and the second fails the lines that no include relied on.
TEST(IncludeRules, EveryIncludeKeepsTheRules) {
    const Rules rules = treeRules();
    std::map<std::string, std::set<std::string>> used;  // folder -> features whose public header it includes
    std::set<std::pair<std::string, std::string>> pendingSeen;
    for (const Include& include : treeIncludes()) {
        if (const std::optional<std::string> why = breach(rules, include.from, include.to)) {
            ADD_FAILURE() << "game/" << include.from << ":" << include.line << ": " << *why;
            // A refused include is not noted, so it cannot keep a line of the rules alive.
            continue;
        }
        const std::string source = nodeOf(include.from);
        const std::string target = nodeOf(include.to);
        if (source == target) {
            continue;
        }
        // at() finds both folders here: breach passes an include between different nodes only if
        // both have rules, and equal nodes were skipped just above.
        const FolderRules& sourceRules = rules.folders.at(source);
        // An include on the pending list counts for that list alone. If it is the only one
        // reaching a feature, a `uses` line for that feature still fails as unneeded.
        if (sourceRules.pending.contains(include.to)) {
            pendingSeen.emplace(source, include.to);
        } else if (rules.folders.at(target).floor == kFeatures) {
            used[source].insert(featureName(target));
        }
    }
    // A line of the rules that nothing needs any more goes, so the rules say what the code does.
    for (const auto& [folder, folderRules] : rules.folders) {
        for (const std::string& feature : folderRules.uses) {
            EXPECT_TRUE(used[folder].contains(feature))
                << "game/" << folder << "/DEPS uses " << feature << ", whose header nothing there includes";
        }
        for (const auto& [header, line] : folderRules.pending) {
            EXPECT_TRUE(pendingSeen.contains({folder, header}))
                << "game/" << folder << "/DEPS:" << line << ": nothing includes " << header << " any more";
        }
    }
}

TEST(IncludeRules, TheLocalServerIncludesOnlyWhatFeaturesServe) {
    const Rules rules = treeRules();
    // The server's folder lies beside game/ under tools. The iterator throws if the folder is
    // missing, so a moved server fails the test.
    const std::filesystem::path server = kGame.parent_path() / "tools" / "devserver";
    std::set<std::string> served;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(server)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path());
        std::size_t lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            const std::string to(quotedInclude(line));
            if (to.empty() || !std::filesystem::is_regular_file(kGame / to)) {
                continue;
            }
            if (const std::optional<std::string> why = serverBreach(rules, to)) {
                ADD_FAILURE() << std::filesystem::relative(entry.path(), kGame.parent_path()).generic_string()
                              << ":" << lineNo << ": " << *why;
            }
            // Noted even when the include was refused, because the loop at the end only asks
            // whether a served header is still included.
            served.insert(to);
        }
    }
    // Without this, a change in how the server writes its include paths would leave nothing to
    // judge, and the loop above would pass on an empty set.
    ASSERT_FALSE(served.empty()) << server << " includes nothing of game/: the rule above checked nothing";
    for (const auto& [folder, folderRules] : rules.folders) {
        for (const std::string& header : folderRules.serves) {
            EXPECT_TRUE(served.contains(folder + "/" + header))
                << "game/" << folder << "/DEPS serves " << header
                << ", which the local server does not include";
        }
    }
}

TEST(IncludeRules, TheLocalServerRuleReadsServes) {
    const Rules rules = parseRules("floors schemas windows features\n",
                                   {
                                       {"app/public", "floor schemas\n"},
                                       {"app/ui/GameUI", "floor windows\n"},
                                       {"app/ui/mine", "feature Mine.h\nserves MineMap.h rules/Prices.h\n"},
                                   });
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(rules.errors.empty()) << rules.errors.front();
    // GameUI lies under app/ui but names a plain floor, so its headers are open. MineUI.h is
    // neither the public header nor served, and the folder unruled has no rules at all, so both
    // are refused.
    const std::pair<const char*, bool> cases[] = {
        {"app/public/Packet.h", true},        {"app/ui/GameUI/GameUI.h", true},
        {"app/ui/mine/Mine.h", true},         {"app/ui/mine/MineMap.h", true},
        {"app/ui/mine/rules/Prices.h", true}, {"app/ui/mine/MineUI.h", false},
        {"app/ui/unruled/Thing.h", false},
    };
    for (const auto& [to, allowed] : cases) {
        EXPECT_EQ(!serverBreach(rules, to).has_value(), allowed) << to;
    }
}

TEST(IncludeRules, TheFoldersFormNoCircle) {
    const Rules rules = treeRules();
    // Edges join folders, not files, so two folders can form a circle even where no two headers
    // do. The includes behind each edge are kept in `why` for the message.
    std::map<std::string, std::set<std::string>> edges;
    std::map<std::pair<std::string, std::string>, std::vector<Include>> why;
    for (const Include& include : treeIncludes()) {
        const std::string source = nodeOf(include.from);
        const std::string target = nodeOf(include.to);
        const auto sourceRules = rules.folders.find(source);
        const bool pending =
            sourceRules != rules.folders.end() && sourceRules->second.pending.contains(include.to);
        // Includes still to be cut are left out, so a circle that exists only through them does
        // not fail. A source folder without rules still contributes its edges.
        if (source != target && !pending) {
            edges[source].insert(target);
            why[{source, target}].push_back(include);
        }
    }
    for (const std::set<std::string>& circle : circlesOf(edges)) {
        std::ostringstream text;
        text << "these " << circle.size() << " folders include each other in a circle:";
        for (const std::string& source : circle) {
            for (const std::string& target : edges[source]) {
                if (circle.contains(target)) {
                    // One include per edge is enough to show the circle; the list is not empty, as
                    // it is filled together with the edge.
                    const Include& first = why[{source, target}].front();
                    text << "\n  game/" << first.from << ":" << first.line << " -> " << first.to;
                }
            }
        }
        ADD_FAILURE() << text.str();
    }
}

TEST(IncludeRules, TheRulesCatchEachDirection) {
    // The ranks here are schemas 0, core 1, windows 2, features 3 and shell 4. The pending line in
    // app/global opens Late.h alone.
    const Rules rules = parseRules("floors schemas core windows features shell\n",
                                   {
                                       {"app/public", "floor schemas\n"},
                                       {"app/global", "floor core\n! app/ui/GameUI/Late.h\n"},
                                       {"app/ui/GameUI", "floor windows\n"},
                                       {"app/ui/bag", "feature Bag.h\nuses knight\n"},
                                       {"app/ui/knight", "feature Knight.h # heroes\n"},
                                       {"app/ui/mail", "feature Mail.h\n"},
                                       {"shell", "floor shell\n"},
                                   });
    ASSERT_TRUE(rules.errors.empty()) << rules.errors.front();
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    // GameUI.h and Late.h lie in the same folder above app/global, so the pair shows that a
    // pending line excuses a single header. The last row is refused because app/scene has no rules
    // file, not because of its floor.
    const Case cases[] = {
        {"app/global/Events.cpp", "app/public/Packet.h", true},
        {"app/public/Packet.h", "app/global/Events.h", false},
        {"app/global/Events.cpp", "app/ui/GameUI/GameUI.h", false},
        {"app/global/Events.cpp", "app/ui/GameUI/Late.h", true},
        {"app/global/Events.cpp", "app/ui/knight/Knight.h", false},
        {"app/ui/bag/window/BagUI.cpp", "app/ui/bag/BagRules.h", true},
        {"app/ui/bag/BagUI.cpp", "app/ui/GameUI/GameUI.h", true},
        {"app/ui/bag/BagUI.cpp", "app/ui/knight/Knight.h", true},
        {"app/ui/bag/BagUI.cpp", "app/ui/knight/KnightUI.h", false},
        {"app/ui/bag/BagUI.cpp", "app/ui/mail/Mail.h", false},
        {"app/ui/knight/KnightUI.cpp", "app/ui/bag/Bag.h", false},
        {"shell/Shell.cpp", "app/ui/mail/Mail.h", true},
        {"shell/Shell.cpp", "app/ui/mail/MailUI.h", false},
        {"app/ui/GameUI/GameUI.cpp", "shell/Shell.h", false},
        {"app/ui/GameUI/GameUI.cpp", "app/scene/GameScene.h", false},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(!breach(rules, item.from, item.to).has_value(), item.allowed)
            << item.from << " -> " << item.to;
    }
}

TEST(IncludeRules, ARulesFileThatCannotBeReadIsReported) {
    const Rules rules =
        parseRules("floors core features\n", {
                                                 {"app/global", "floor\n"},
                                                 {"app/ui/bag", "feature Bag.h\nneeds knight\n"},
                                             });
    // The whole list is compared, so an extra error fails too. The bad line in bag gives one error
    // and not two, because its feature line was read and set the floor.
    const std::vector<std::string> expected{
        "game/app/global/DEPS:1: cannot read \"floor\"",
        "game/app/global/DEPS: names neither its floor nor that it is a feature",
        "game/app/ui/bag/DEPS:2: cannot read \"needs knight\"",
    };
    EXPECT_EQ(rules.errors, expected);
}

TEST(IncludeRules, ACircleIsFoundWithItsFolders) {
    // a, b and c reach each other. d is reached from c but leads nowhere, and e only points at
    // itself, so neither may appear.
    const std::map<std::string, std::set<std::string>> edges{
        {"a", {"b"}}, {"b", {"c"}}, {"c", {"a", "d"}}, {"d", {}}, {"e", {"e"}}};
    const std::vector<std::set<std::string>> circles = circlesOf(edges);
    ASSERT_EQ(circles.size(), 1U);
    EXPECT_EQ(circles.front(), (std::set<std::string>{"a", "b", "c"}));
}

}  // namespace
