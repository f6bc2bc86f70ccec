#pragma once

// The client's source files as the source-tree tests read them.

#include "engine/base/SourceRoot.h"

#include <algorithm>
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

}  // namespace sourcetree
