/*
 * Parses the input as a hot-update file list and, if it is accepted, checks its names and sizes,
 * then writes it back as JSON and parses that again. Both parsed lists must agree field by field,
 * so a value that the parser takes but cannot reproduce is caught.
 */
#include "fuzz/FuzzTargets.h"
#include "fuzz/InputFiles.h"

#include "launcher/FileList.h"

#include "config/Config.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace fuzz {
namespace {

// The list written back in the form the update server serves.
std::string serialise(const FileList& list) {
    nlohmann::json json = nlohmann::json::object();
    json["version"] = list.version;
    // Optional values are written only when the list had them, so that an absent one stays absent
    // on the second read.
    if (list.hasAppVersion) {
        json["appVersion"] = list.appVersion;
    }
    json["skipVersion"] = list.skipVersion;
    json["isTest"] = list.isTest;
    json["dirPaths"] = nlohmann::json::array();
    for (const std::string& dir : list.dirPaths) {
        json["dirPaths"].push_back({{"name", dir}});
    }
    json["fileInfoList"] = nlohmann::json::array();
    for (const FileInfo& file : list.fileInfoList) {
        nlohmann::json entry = {{"name", file.name}, {"code", file.code}};
        // Writing 0 for a file with no size would turn "not given" into a stated size, a
        // difference sameFiles sees through hasSize.
        if (file.hasSize) {
            entry["size"] = file.size;
        }
        json["fileInfoList"].push_back(std::move(entry));
    }
    return json.dump();
}

// Order counts, and the four-iterator form of std::equal also returns false when the lengths
// differ.
bool sameFiles(const std::vector<FileInfo>& a, const std::vector<FileInfo>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const FileInfo& x, const FileInfo& y) {
        return x.name == y.name && x.code == y.code && x.size == y.size && x.hasSize == y.hasSize;
    });
}

}  // namespace

int fileList(const std::uint8_t* data, std::size_t size) {
    const std::string root = (prepareFiles() / "update").string();
    const std::optional<FileList> list = FileList::parse(asText(data, size), "fuzz");
    // A refused input is a good outcome; the properties below bind accepted lists alone.
    if (!list) {
        return 0;
    }
    // What an accepted list names can only be written inside the update root.
    const std::int64_t limit = Config::get().UPDATE_MAX_FILE_BYTES;
    for (const FileInfo& file : list->fileInfoList) {
        if (!isSafeListName(file.name) || !pathInsideRoot(root, file.name)) {
            fail(fmt::format("an accepted list names \"{}\", outside the update root", file.name));
        }
        // A size equal to the limit passes and one byte more fails; a file without a stated size
        // must carry 0.
        if (file.size < 0 || file.size > limit || (!file.hasSize && file.size != 0)) {
            fail(fmt::format("an accepted list gives {} the size {}", file.name, file.size));
        }
    }
    for (const std::string& dir : list->dirPaths) {
        if (!isSafeListName(dir) || !pathInsideRoot(root, dir)) {
            fail(fmt::format("an accepted list names the folder \"{}\", outside the update root", dir));
        }
    }
    const std::string written = serialise(*list);
    const std::optional<FileList> back = FileList::parse(written, "fuzz, written back");
    if (!back) {
        fail("an accepted list, written back, is refused");
    }
    // The parsed values are compared, not the texts, since the input may differ from the written
    // form in spacing or key order and still mean the same list.
    if (back->version != list->version || back->appVersion != list->appVersion ||
        back->hasAppVersion != list->hasAppVersion || back->skipVersion != list->skipVersion ||
        back->dirPaths != list->dirPaths || back->isTest != list->isTest ||
        !sameFiles(back->fileInfoList, list->fileInfoList)) {
        fail("an accepted list, written back and read again, differs");
    }
    return 0;
}

}  // namespace fuzz
