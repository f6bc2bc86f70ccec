// The table cells' contract, by construction: every cell of a table view is made by CellTable, which binds
// its parts once, when it is made, and hands them to each fill. What construction cannot hold is read here: a
// cell made by hand (which could be bound again on every showing), and a fill that looks its parts up anew.

#include "game/core/SourceTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using sourcetree::codeOf;
using sourcetree::isWordChar;
using sourcetree::lineAt;
using sourcetree::sourceTexts;

// The one file that makes and reuses cells.
constexpr std::string_view kCellTable = "app/ui/GameUI/CellTable.h";

// Files whose tables still make their cells by hand, and why. A file leaves the list when it is converted;
// the test fails on a listed file that no longer needs its place.
const std::map<std::string, std::string, std::less<>> kHandMadeCells = {};

// The lines that make or reuse a table cell by hand: a taken-back cell asked for, a bare cell made, a cell
// kind of its own, or a cell hook of the function-made delegate filled in.
std::vector<std::size_t> handMadeCellLines(std::string_view text) {
    const std::string code = codeOf(text);
    std::vector<std::size_t> found;
    std::size_t lineNo = 0;
    std::size_t start = 0;
    while (start < code.size()) {
        const std::size_t end = std::min(code.find('\n', start), code.size());
        const std::string_view line = std::string_view(code).substr(start, end - start);
        ++lineNo;
        start = end + 1;
        bool made = false;
        for (const std::string_view form : {"dequeueCell(", "dequeueCellFrom(", "TableViewCell::create(",
                                            "make_shared<engine::ui::TableViewCell>",
                                            "public engine::ui::TableViewCell", "cellAtIndex ="}) {
            made = made || line.find(form) != std::string_view::npos;
        }
        if (made) {
            found.push_back(lineNo);
        }
    }
    return found;
}

// The end of the braced body that opens at or after `from` (one past its closing brace), or npos.
std::size_t bodyEnd(std::string_view code, std::size_t from) {
    const std::size_t open = code.find('{', from);
    if (open == std::string_view::npos) {
        return std::string_view::npos;
    }
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i) {
        depth += code[i] == '{' ? 1 : code[i] == '}' ? -1 : 0;
        if (depth == 0) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// Whether a body makes nodes (a copy, a new child): what it makes it binds there, once.
bool makesNodes(std::string_view code) {
    for (const std::string_view form :
         {"clone(", "create(", "addChild(", "make_shared<", "pushBackCustomItem("}) {
        if (code.find(form) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

bool looksUp(std::string_view code) {
    for (const std::string_view form : {"binderFor(", "WidgetBinder", ".need<", "->need<", ".ref<", ".maybe<",
                                        ".maybeRef<", "getChildByName("}) {
        if (code.find(form) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// A table's fill hook, and the draw hook of the rows built on it (ClonedRows).
constexpr std::array<std::string_view, 2> kFills = {".fill =", ".draw ="};

// The lines of a table's fill (the `.fill` hook, and the member functions of the same file it calls) that
// look a node up: a fill gets its cell's kept parts and draws through them. A body that makes nodes binds
// what it made, once, and is left to the making rules.
std::vector<std::size_t> fillLookupLines(std::string_view text) {
    const std::string code = codeOf(text);
    std::set<std::size_t> found;
    const auto scan = [&](std::size_t from, std::size_t to) {
        if (makesNodes(std::string_view(code).substr(from, to - from))) {
            return;
        }
        for (std::size_t at = from; at < to;) {
            const std::size_t lineEnd = std::min(code.find('\n', at), to);
            if (looksUp(std::string_view(code).substr(at, lineEnd - at))) {
                found.insert(lineAt(code, at));
            }
            at = lineEnd + 1;
        }
    };
    std::vector<std::size_t> hooks;
    for (const std::string_view fill : kFills) {
        for (std::size_t at = code.find(fill); at != std::string::npos; at = code.find(fill, at + 1)) {
            hooks.push_back(at);
        }
    }
    for (const std::size_t at : hooks) {
        const std::size_t end = bodyEnd(code, at);
        if (end == std::string::npos) {
            continue;
        }
        const std::size_t open = code.find('{', at);
        scan(open, end);
        // One step into the file's own functions the fill calls by name.
        const std::string_view body = std::string_view(code).substr(open, end - open);
        for (std::size_t call = 0; call < body.size(); ++call) {
            if (body[call] != '(' || call == 0 || !isWordChar(body[call - 1])) {
                continue;
            }
            std::size_t nameStart = call;
            while (nameStart > 0 && isWordChar(body[nameStart - 1])) {
                --nameStart;
            }
            // A call into another namespace is not this file's function.
            if (nameStart > 0 && body[nameStart - 1] == ':') {
                continue;
            }
            const std::string definition = "::" + std::string(body.substr(nameStart, call - nameStart)) + "(";
            for (std::size_t def = code.find(definition); def != std::string::npos;
                 def = code.find(definition, def + 1)) {
                const std::size_t lineStart = code.rfind('\n', def) + 1;
                // A definition starts its line (after its return type) and opens a body before any `;`.
                const std::size_t semicolon = code.find(';', def);
                const std::size_t brace = code.find('{', def);
                if (code[lineStart] == ' ' || brace == std::string::npos || semicolon < brace) {
                    continue;
                }
                scan(brace, bodyEnd(code, brace));
            }
        }
    }
    return {found.begin(), found.end()};
}

TEST(TableCellRules, OnlyTheCellTableMakesTableCells) {
    std::set<std::string, std::less<>> stillHandMade;
    for (const auto& [path, text] : sourceTexts()) {
        if (path == kCellTable) {
            EXPECT_FALSE(handMadeCellLines(text).empty()) << "the rule no longer sees the table's own making";
            continue;
        }
        const std::vector<std::size_t> lines = handMadeCellLines(text);
        if (lines.empty()) {
            continue;
        }
        if (kHandMadeCells.contains(path)) {
            stillHandMade.insert(path);
            continue;
        }
        for (const std::size_t line : lines) {
            ADD_FAILURE() << "game/" << path << ":" << line
                          << ": a table cell made by hand; fill the table through CellTable (bind the parts "
                             "once, draw them in the fill)";
        }
    }
    for (const auto& [path, why] : kHandMadeCells) {
        EXPECT_TRUE(stillHandMade.contains(path))
            << "game/" << path << " makes no cell by hand any more; take it off the list (" << why << ")";
    }
}

TEST(TableCellRules, NoFillLooksItsPartsUp) {
    std::size_t fills = 0;
    for (const auto& [path, text] : sourceTexts()) {
        if (!path.starts_with("app/ui/") || path == kCellTable) {
            continue;
        }
        fills +=
            text.find(kFills[0]) != std::string::npos || text.find(kFills[1]) != std::string::npos ? 1 : 0;
        for (const std::size_t line : fillLookupLines(text)) {
            ADD_FAILURE()
                << "game/" << path << ":" << line
                << ": a table's fill looks a node up; bind it in the cell's bind and keep it in the "
                   "parts";
        }
    }
    EXPECT_GT(fills, 20U) << "the fills were not found: the rule above read nothing";
}

TEST(TableCellRules, TheRulesCatchEachForm) {
    struct Case {
        const char* text;
        std::vector<std::size_t> made;
        std::vector<std::size_t> lookups;
    };
    // clang-format off
    const Case cases[] = {
        // The old forms: a reused cell taken back and bound again by name, a bare cell, a cell hook.
        {"delegate_->cellAtIndex = [this](engine::ui::TableView* table, std::size_t index) {\n"
         "    auto cell = table->dequeueCellFrom(*model_);\n"
         "    WidgetBinder parts = binderFor(*cell->getChildren().front(), \"row\");\n"
         "    return cell;\n};\n"
         "auto fresh = engine::ui::TableViewCell::create();\n", {1, 2, 6}, {}},
        {"class Mine : public engine::ui::TableViewCell {};\nauto c = table.dequeueCell();\n", {1, 2}, {}},
        // The one form, a fill that draws through its parts: nothing to say.
        {"rows_ = CellTable<Row>::of(*this, \"row\", *model_,\n"
         "    {.count = [this] { return n_; },\n"
         "     .bind = [](WidgetBinder& parts) { return Row{parts.ref<Text>(\"//T\")}; },\n"
         "     .fill = [this](Row& row, std::size_t i) { row.text->setString(names_[i]); }});\n", {}, {}},
        // A fill that looks up by name, in its lambda or in the file's function it calls.
        {"rows_ = CellTable<Row>::of(*this, \"row\", *model_,\n"
         "    {.fill = [this](Row& row, std::size_t i) {\n"
         "         binderFor(*row.root, \"row\").need<Text>(\"//T\")->setString(\"\");\n"
         "         drawRow(row, i);\n"
         "     }});\n"
         "void Main::drawRow(Row& row, std::size_t i) {\n"
         "    row.root->getChildByName(\"T\");\n"
         "}\n"
         "void Main::other() {\n"
         "    binderFor(*root_, \"x\");\n"
         "}\n", {}, {3, 7}},
        // A fill that makes the icons of a strip binds each new icon where it makes it.
        {"rows_ = CellTable<Row>::of(*this, \"row\", *model_,\n"
         "    {.fill = [this](Row& row, std::size_t i) { lay(row, i); }});\n"
         "void Main::lay(Row& row, std::size_t i) {\n"
         "    engine::Node::Ptr icon = iconModel_->clone();\n"
         "    binderFor(*icon, \"icon\").need<ImageView>(\"//I\");\n"
         "}\n", {}, {}},
        // A comment or a text that names the forms is no code.
        {"// table->dequeueCell() once served here\nlog(\".fill = binderFor(\");\n", {}, {}},
    };
    // clang-format on
    for (const Case& item : cases) {
        EXPECT_EQ(handMadeCellLines(item.text), item.made) << item.text;
        EXPECT_EQ(fillLookupLines(item.text), item.lookups) << item.text;
    }
}

}  // namespace
