#include "launcher/FileList.h"

#include "config/Config.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "launcher/Launcher.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace {

using Json = nlohmann::json;

// The update root's own files: the installed list "flist" and the new one, "flist.upd"; each download's
// "<name>.upd"; the temporary files of a write, which every start removes. A name that is one, or lies under
// one, would be written over by the update or would make the folder where it writes its own: a folder
// "flist" took the place of the installed list, and every later update failed to commit.
bool isUpdatesOwnName(std::string_view name) {
    std::size_t start = 0;
    while (start <= name.size()) {
        const auto slash = name.find('/', start);
        const auto part =
            name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if ((start == 0 && part == Launcher::fListName) || part.ends_with(Launcher::updateFilePostfix) ||
            engine::AtomicFileWriter::isTempFileName(part)) {
            return true;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return false;
}

bool readName(const Json& record, std::string_view source, std::string& out) {
    const auto it = record.find("name");
    if (it == record.end() || !it->is_string()) {
        engine::log::error("file list {}: an entry has no name", source);
        return false;
    }
    out = it->get<std::string>();
    if (!isSafeListName(out)) {
        engine::log::error("file list {}: refused the name \"{}\" (outside the update root)", source,
                           engine::log::printable(out));
        return false;
    }
    if (isUpdatesOwnName(out)) {
        engine::log::error("file list {}: refused the name \"{}\" (a file of the update itself)", source,
                           engine::log::printable(out));
        return false;
    }
    return true;
}

// A file where the same list wants a folder (a name under it, or a folder of its name) could never be
// committed: its rename would meet the folder, or the folder's files would meet it.
bool namesFitTogether(const FileList& list, std::string_view source) {
    std::unordered_set<std::string_view> files;
    files.reserve(list.fileInfoList.size());
    for (const FileInfo& file : list.fileInfoList) {
        files.insert(file.name);
    }
    const auto fits = [&](std::string_view name, bool folder) {
        if (folder && files.contains(name)) {
            engine::log::error("file list {}: \"{}\" is listed as a folder and as a file", source,
                               engine::log::printable(name));
            return false;
        }
        for (auto slash = name.find('/'); slash != std::string_view::npos;
             slash = name.find('/', slash + 1)) {
            if (files.contains(name.substr(0, slash))) {
                engine::log::error("file list {}: \"{}\" lies under the file \"{}\"", source,
                                   engine::log::printable(name),
                                   engine::log::printable(name.substr(0, slash)));
                return false;
            }
        }
        return true;
    };
    return std::all_of(list.dirPaths.begin(), list.dirPaths.end(),
                       [&](const std::string& dir) { return fits(dir, true); }) &&
           std::all_of(list.fileInfoList.begin(), list.fileInfoList.end(),
                       [&](const FileInfo& file) { return fits(file.name, false); });
}

// A whole number of bytes from 0 to `limit`; why not otherwise. JSON keeps big or fractional numbers as
// doubles, which are checked before any conversion.
std::optional<std::string> readSize(const Json& value, std::int64_t limit, std::int64_t& out) {
    if (value.is_number_unsigned()) {
        const auto size = value.get<std::uint64_t>();
        if (size > static_cast<std::uint64_t>(limit)) {
            return "is above the limit of " + std::to_string(limit) + " bytes";
        }
        out = static_cast<std::int64_t>(size);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto size = value.get<std::int64_t>();
        if (size < 0) {
            return std::string("is negative");
        }
        if (size > limit) {
            return "is above the limit of " + std::to_string(limit) + " bytes";
        }
        out = size;
        return std::nullopt;
    }
    if (value.is_number_float()) {
        const double size = value.get<double>();
        if (!std::isfinite(size) || size < 0) {
            return std::string("is negative or not a number");
        }
        if (std::floor(size) != size) {
            return std::string("is not a whole number");
        }
        // 2^63 and up do not convert; the limit itself may round up to 2^63 as a double.
        if (size >= std::ldexp(1.0, 63) || size > static_cast<double>(limit)) {
            return "is above the limit of " + std::to_string(limit) + " bytes";
        }
        out = static_cast<std::int64_t>(size);
        return std::nullopt;
    }
    return std::string("is not a number");
}

bool readFiles(const Json& list, std::string_view source, std::vector<FileInfo>& out) {
    if (!list.is_array()) {
        engine::log::error("file list {}: fileInfoList is not a list", source);
        return false;
    }
    if (list.size() > FileList::kMaxFiles) {
        engine::log::error("file list {}: {} files, more than the {} a list may hold", source, list.size(),
                           FileList::kMaxFiles);
        return false;
    }
    const std::int64_t limit = Config::get().UPDATE_MAX_FILE_BYTES;
    std::int64_t total = 0;
    for (const Json& entry : list) {
        FileInfo info;
        if (!entry.is_object() || !readName(entry, source, info.name)) {
            return false;
        }
        const auto code = entry.find("code");
        const auto size = entry.find("size");
        if (code == entry.end() || !code->is_string()) {
            engine::log::error("file list {}: {} has no digest", source, engine::log::printable(info.name));
            return false;
        }
        info.code = code->get<std::string>();
        if (size != entry.end()) {
            if (const auto bad = readSize(*size, limit, info.size)) {
                engine::log::error("file list {}: the size of {} ({}) {}", source,
                                   engine::log::printable(info.name), size->dump(), *bad);
                return false;
            }
            info.hasSize = true;
        }
        if (info.size > FileList::kMaxTotalBytes - total) {
            engine::log::error("file list {}: the sizes add up past {} bytes", source,
                               FileList::kMaxTotalBytes);
            return false;
        }
        total += info.size;
        out.push_back(std::move(info));
    }
    return true;
}

std::int64_t versionPart(std::string_view part) {
    std::int64_t value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    return value;
}

std::vector<std::string_view> splitDots(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        parts.push_back(
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) {
            return parts;
        }
        start = dot + 1;
    }
}

// The longest file name the file systems we write to take (NAME_MAX).
constexpr std::size_t kMaxNamePartBytes = 255;

}  // namespace

bool isSafeListName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || name.find(':') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        const auto slash = name.find('/', start);
        const auto part =
            name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // A part longer than a file name may be could never be written: the update would fail on it.
        if (part.empty() || part == "." || part == ".." || part.size() > kMaxNamePartBytes) {
            return false;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> pathInsideRoot(const std::string& root, std::string_view name) {
    if (!isSafeListName(name)) {
        engine::log::error("update: refused the name \"{}\" (outside the update root)",
                           engine::log::printable(name));
        return std::nullopt;
    }
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path base = fs::weakly_canonical(fs::path(root), error);
    if (error) {
        engine::log::error("update: the update root \"{}\" cannot be resolved: {}", root, error.message());
        return std::nullopt;
    }
    const fs::path full = fs::weakly_canonical(base / fs::path(std::string(name)), error);
    if (error) {
        engine::log::error("update: \"{}\" cannot be resolved: {}", engine::log::printable(name),
                           error.message());
        return std::nullopt;
    }
    const auto [rootEnd, fullIt] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    if (rootEnd != base.end() || fullIt == full.end()) {
        engine::log::error("update: refused \"{}\": it resolves outside the update root",
                           engine::log::printable(name));
        return std::nullopt;
    }
    std::string text = root;
    if (!text.empty() && text.back() != '/') {
        text += '/';
    }
    return text + std::string(name);
}

std::optional<FileList> FileList::parse(std::string_view text, std::string_view source) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::log::error("file list {}: not a JSON object", source);
        return std::nullopt;
    }
    FileList list;
    const auto version = json.find("version");
    if (version != json.end()) {
        if (!version->is_string()) {
            engine::log::error("file list {}: version is not a text", source);
            return std::nullopt;
        }
        list.version = version->get<std::string>();
    }
    const auto appVersion = json.find("appVersion");
    if (appVersion != json.end() && appVersion->is_number()) {
        // Any whole number that fits; a fractional or huge one is as if the list gave none.
        if (appVersion->is_number_integer() &&
            (!appVersion->is_number_unsigned() ||
             appVersion->get<std::uint64_t>() <=
                 static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
            list.appVersion = appVersion->get<std::int64_t>();
            list.hasAppVersion = true;
        } else {
            engine::log::error("file list {}: appVersion {} is not a whole number", source,
                               appVersion->dump());
        }
    }
    if (const auto skip = json.find("skipVersion"); skip != json.end() && skip->is_array()) {
        for (const Json& entry : *skip) {
            if (entry.is_string()) {
                list.skipVersion.push_back(entry.get<std::string>());
            } else if (entry.is_number()) {
                list.skipVersion.push_back(entry.dump());
            }
        }
    }
    if (const auto dirs = json.find("dirPaths"); dirs != json.end()) {
        if (!dirs->is_array()) {
            engine::log::error("file list {}: dirPaths is not a list", source);
            return std::nullopt;
        }
        for (const Json& entry : *dirs) {
            std::string name;
            if (!entry.is_object() || !readName(entry, source, name)) {
                return std::nullopt;
            }
            list.dirPaths.push_back(std::move(name));
        }
    }
    if (const auto files = json.find("fileInfoList"); files != json.end()) {
        if (!readFiles(*files, source, list.fileInfoList)) {
            return std::nullopt;
        }
    }
    if (!namesFitTogether(list, source)) {
        return std::nullopt;
    }
    if (const auto isTest = json.find("isTest"); isTest != json.end() && isTest->is_boolean()) {
        list.isTest = isTest->get<bool>();
    }
    return list;
}

std::optional<FileList> FileList::readFile(const std::string& path) {
    const auto text = engine::FileUtils::get().getStringFromFile(path);
    if (!text) {
        return std::nullopt;
    }
    return parse(*text, path);
}

int compareVersion(std::string_view a, std::string_view b) {
    if (a == b) {
        return 0;
    }
    const auto left = splitDots(a);
    const auto right = splitDots(b);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::int64_t l = i < left.size() ? versionPart(left[i]) : 0;
        const std::int64_t r = i < right.size() ? versionPart(right[i]) : 0;
        if (l != r) {
            return l > r ? 2 : 1;
        }
    }
    return 0;
}

FileListChanges compareFileLists(const std::vector<FileInfo>& installed,
                                 const std::vector<FileInfo>* packaged,
                                 const std::vector<FileInfo>& offered) {
    // Lists run to many thousand files and this runs on the frame thread: lookups by name, never scans.
    // Each name maps to its first unpaired installed entry; `sameName` chains the later ones in order.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::unordered_map<std::string_view, std::size_t> firstUnpaired;
    firstUnpaired.reserve(installed.size());
    std::vector<std::size_t> sameName(installed.size(), kNone);
    for (std::size_t i = installed.size(); i-- > 0;) {
        auto [at, added] = firstUnpaired.try_emplace(installed[i].name, i);
        if (!added) {
            sameName[i] = at->second;
            at->second = i;
        }
    }
    std::unordered_multimap<std::string_view, std::string_view> packagedCodes;
    if (packaged) {
        packagedCodes.reserve(packaged->size());
        for (const FileInfo& p : *packaged) {
            packagedCodes.emplace(p.name, p.code);
        }
    }
    FileListChanges changes;
    std::vector<bool> paired(installed.size(), false);
    for (const FileInfo& entry : offered) {
        bool differs = true;
        if (const auto old = firstUnpaired.find(entry.name);
            old != firstUnpaired.end() && old->second != kNone) {
            const std::size_t at = old->second;
            old->second = sameName[at];
            paired[at] = true;
            differs = installed[at].code != entry.code;
        } else if (packaged) {
            const auto [first, last] = packagedCodes.equal_range(entry.name);
            differs = std::none_of(first, last, [&](const auto& p) { return p.second == entry.code; });
        }
        if (differs) {
            changes.changed.push_back(&entry);
        }
    }
    for (std::size_t i = 0; i < installed.size(); ++i) {
        if (!paired[i]) {
            changes.removed.push_back(installed[i]);
        }
    }
    return changes;
}
