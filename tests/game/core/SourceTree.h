#pragma once

// The client's source files as the source-tree tests read them.

#include "engine/base/SourceRoot.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sourcetree {

inline const std::filesystem::path kGame = std::filesystem::path(HG_SOURCE_ROOT) / "game";

// Every header and source under game/, in path order.
inline std::vector<std::filesystem::path> sourceFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kGame)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

inline std::string relativeToGame(const std::filesystem::path& file) {
    return std::filesystem::relative(file, kGame).generic_string();
}

// Every source of game/ by its path from game/, read once for all the rules: each rule rereading the tree
// made the suite wait on the disk and the allocator, not on the rules.
inline const std::map<std::string, std::string>& sourceTexts() {
    static const std::map<std::string, std::string> texts = [] {
        std::map<std::string, std::string> read;
        for (const std::filesystem::path& file : sourceFiles()) {
            std::ifstream in(file);
            read[relativeToGame(file)] =
                std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        }
        return read;
    }();
    return texts;
}

// The file a line includes in quotes (`#include "x"`, spaces allowed around the hash), or nothing. Read by
// hand: a regular expression over every line of the tree took twenty seconds in the sanitizer build.
inline std::string_view quotedInclude(std::string_view line) {
    const auto skipSpaces = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            line.remove_prefix(1);
        }
    };
    skipSpaces();
    if (!line.starts_with('#')) {
        return {};
    }
    line.remove_prefix(1);
    skipSpaces();
    if (!line.starts_with("include")) {
        return {};
    }
    line.remove_prefix(std::string_view("include").size());
    const std::size_t before = line.size();
    skipSpaces();
    if (line.size() == before || !line.starts_with('"')) {
        return {};
    }
    line.remove_prefix(1);
    const std::size_t end = line.find('"');
    return end == std::string_view::npos ? std::string_view() : line.substr(0, end);
}

inline bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The text as the rules below read it: comments and the insides of string and character literals blanked
// out, line breaks kept, so that a rule sees only code and still names the right line.
inline std::string codeOf(std::string_view text) {
    std::string code(text);
    const auto blank = [&code](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < code.size(); ++k) {
            if (code[k] != '\n') {
                code[k] = ' ';
            }
        }
    };
    std::size_t i = 0;
    while (i < code.size()) {
        const char c = code[i];
        const char next = i + 1 < code.size() ? code[i + 1] : '\0';
        const bool afterWord = i > 0 && isWordChar(code[i - 1]);
        if (c == '/' && (next == '/' || next == '*')) {
            const std::size_t end = next == '/' ? code.find('\n', i) : code.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? code.size() : end + (next == '/' ? 0 : 2);
            blank(i, stop);
            i = stop;
        } else if (c == 'R' && next == '"' && !afterWord) {
            const std::size_t open = code.find('(', i + 2);
            const std::string close = ")" + code.substr(i + 2, open - (i + 2)) + "\"";
            const std::size_t end = open == std::string::npos ? open : code.find(close, open);
            const std::size_t stop = end == std::string::npos ? code.size() : end + close.size();
            blank(i + 2, stop - 1);
            i = stop;
        } else if (c == '"' || (c == '\'' && !afterWord)) {
            // A quote after a digit or letter separates digits (100'000).
            std::size_t k = i + 1;
            while (k < code.size() && code[k] != c && code[k] != '\n') {
                k += code[k] == '\\' ? 2 : 1;
            }
            blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return code;
}

inline std::size_t lineAt(std::string_view code, std::size_t offset) {
    return static_cast<std::size_t>(
               std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(offset), '\n')) +
           1;
}

}  // namespace sourcetree
