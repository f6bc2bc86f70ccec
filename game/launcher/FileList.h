#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The hot-update file list ("flist"): JSON data, read and checked, never run.
//
//   { "version": "1.2.10", "appVersion": 3, "skipVersion": ["57"], "isTest": false,
//     "dirPaths": [{"name": "res/ui"}],
//     "fileInfoList": [{"name": "res/ui/login.json", "code": "<md5 hex>", "size": 1234}] }
//
// Every folder and file name must be a relative path inside the update root: no absolute path, no "..",
// "." or empty part, no backslash; none that is, or lies under, a file of the update itself (the lists
// "flist" and "flist.upd", a download's ".upd", a write's temporary file); no file where the same list puts a
// folder. A list holding any other name is refused whole, with a logged error, so that nothing is written,
// renamed or deleted outside the update root or over the update's own files. So is a list with a size that is
// not a whole number of bytes from 0 to the configuration's UPDATE_MAX_FILE_BYTES, and one of more than
// kMaxFiles files or whose sizes add up past kMaxTotalBytes: no game ships that much, and planning and
// downloading cost memory and time per entry.
struct FileInfo {
    std::string name;
    std::string code;
    // Bytes; the download of the file fails as soon as it passes them.
    std::int64_t size = 0;
    bool hasSize = false;
};

struct FileList {
    static constexpr std::size_t kMaxFiles = 100000;
    static constexpr std::int64_t kMaxTotalBytes = std::int64_t{4} * 1024 * 1024 * 1024;

    std::string version;
    std::int64_t appVersion = 0;
    bool hasAppVersion = false;
    std::vector<std::string> skipVersion;
    std::vector<std::string> dirPaths;
    std::vector<FileInfo> fileInfoList;
    bool isTest = false;

    // `source` names the list in log lines.
    static std::optional<FileList> parse(std::string_view text, std::string_view source);
    static std::optional<FileList> readFile(const std::string& path);
};

// What moving from the installed list to an offered one touches. `changed`: the offered entries whose file
// differs from the installed one (or, with no installed entry, from the packaged one), in offered order;
// `removed`: the installed entries the offered list no longer holds, in installed order. A name listed
// twice pairs with the installed entries of that name in order. Linear in the lists' lengths.
struct FileListChanges {
    std::vector<const FileInfo*> changed;
    std::vector<FileInfo> removed;
};
FileListChanges compareFileLists(const std::vector<FileInfo>& installed,
                                 const std::vector<FileInfo>* packaged, const std::vector<FileInfo>& offered);

// Whether a name from a list is an acceptable relative path (see above).
bool isSafeListName(std::string_view name);

// root + name when the name is acceptable and the result stays inside root (also through symbolic links
// that already exist); nothing, with a logged error, otherwise.
std::optional<std::string> pathInsideRoot(const std::string& root, std::string_view name);

// Compares two versions of three dot-separated numbers: 0 equal, 2 when a is newer, 1 when b is newer.
int compareVersion(std::string_view a, std::string_view b);
