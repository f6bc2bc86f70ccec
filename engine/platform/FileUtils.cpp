/*
 * Finds files through an ordered list of search folders, and creates, replaces, copies and removes
 * them. Lookups join a name to each stored folder in turn, which works because those folders are
 * kept absolute and ending in "/". Content is written through AtomicFileWriter, whose calls go
 * open, write, commit; `fd_` and `tempPath_` tell how far it got, and `abort` undoes whatever they
 * still name. FileUtils' own write and copy return early on failure and leave the cleanup to the
 * writer's destructor.
 */
#include "engine/platform/FileUtils.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace engine {
namespace {

// "a/b" becomes "a/b/", "a/b/" stays as it is, and an empty path becomes "/", so callers for whom
// empty has a meaning must test for it first.
std::string withTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/') {
        path.push_back('/');
    }
    return path;
}

// Works on the text alone: "/a/./b/../c" gives "/a/c/" and links are not resolved. Different
// spellings of one folder thus compare equal, which the duplicate test in `addSearchPath` needs.
std::string normalFolder(const fs::path& path) {
    return withTrailingSlash(path.lexically_normal().string());
}

// Call it straight after the failed system call, before another call can change errno.
std::string errnoText() {
    return std::strerror(errno);
}

// The error_code overload makes a failed check count as "no" where the other one would throw.
// Links are followed, so a link to a file passes.
bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool isDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Looks at the link itself, not at its target, so a dangling link still exists here and
// `removeFile` can take it away.
bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// The name lies in the target's own folder because rename cannot cross file systems. For
// "/data/save.json" in process 1234 the first name is "/data/.save.json.tmp-1234-0"; the counter
// keeps two writers of one target apart.
std::string uniqueTempPath(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    const fs::path path(target);
    const std::string name = "." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                             std::to_string(counter.fetch_add(1));
    return (path.parent_path() / name).string();
}

// The empty test is needed because `all_of` accepts an empty range.
bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The pid in a temporary file name, or nothing when the name is not one.
std::optional<std::string_view> tempFilePid(std::string_view name) {
    // Searching from the end lets the target's own name contain the marker: ".a.tmp-b.tmp-12-3"
    // still gives 12. A marker before index 2 would leave no target name between the leading dot
    // and itself.
    const auto marker = name.rfind(".tmp-");
    if (name.size() < 2 || name.front() != '.' || marker == std::string_view::npos || marker < 2) {
        return std::nullopt;
    }
    // Skips the five characters of the marker. "12-3" then splits into pid 12 and counter 3, while
    // "12-3-4" is refused because "3-4" is not all digits.
    const std::string_view numbers = name.substr(marker + 5);
    const auto dash = numbers.find('-');
    if (dash == std::string_view::npos || !allDigits(numbers.substr(0, dash)) ||
        !allDigits(numbers.substr(dash + 1))) {
        return std::nullopt;
    }
    // The view points into the caller's text, which must outlive it.
    return numbers.substr(0, dash);
}

}  // namespace

bool AtomicFileWriter::isTempFileName(std::string_view fileName) {
    return tempFilePid(fileName).has_value();
}

std::size_t AtomicFileWriter::removeLeftovers(const std::string& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return 0;
    }
    // This process's own writers may be open right now.
    const std::string ownPid = std::to_string(::getpid());
    // Paths are gathered first and removed afterwards, so the iterator never walks a tree that is
    // changing under it.
    std::vector<fs::path> leftovers;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const auto pid = tempFilePid(name);
        // The link test is separate because `is_regular_file` follows links and would accept one
        // that points to a file.
        if (pid && *pid != ownPid && it->is_regular_file(error) && !it->is_symlink(error)) {
            leftovers.push_back(it->path());
        }
    }
    // What was found before the error is still removed below.
    if (error) {
        log::error("cannot look for temporary files under '{}': {}", folder, error.message());
    }
    std::size_t removed = 0;
    for (const fs::path& path : leftovers) {
        // `remove` gives false without an error when the file has already gone; that is neither
        // counted nor logged.
        if (fs::remove(path, error)) {
            ++removed;
        } else if (error) {
            log::error("cannot remove the temporary file '{}': {}", path.string(), error.message());
        }
    }
    return removed;
}

AtomicFileWriter::AtomicFileWriter(std::string targetPath) : targetPath_(std::move(targetPath)) {}

// After a successful commit both the descriptor and the temporary name are cleared, so this does
// nothing.
AtomicFileWriter::~AtomicFileWriter() {
    abort();
}

// Reopening drops an unfinished earlier attempt, together with its temporary file and failure
// mark.
bool AtomicFileWriter::open() {
    abort();
    failed_ = false;
    // A path such as "dir/" has an empty last part and cannot name a file.
    if (targetPath_.empty() || fs::path(targetPath_).filename().empty()) {
        log::error("cannot write file '{}': not a file name", targetPath_);
        return false;
    }
    tempPath_ = uniqueTempPath(targetPath_);
    // O_EXCL makes the call fail rather than reuse something already at that name. The process's
    // umask narrows the 0666.
    fd_ = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        log::error("cannot write file '{}': temporary file '{}' not created: {}", targetPath_, tempPath_,
                   errnoText());
        // Forget the name, or `abort` would unlink a file that this writer did not create.
        tempPath_.clear();
        return false;
    }
    // A replaced file keeps its permissions, so an owner-only file stays owner-only.
    struct stat old {};
    if (::stat(targetPath_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(fd_, old.st_mode & 07777);
    }
    return true;
}

// The system may take fewer bytes than offered: of 10 bytes it may accept 4, and the loop then
// offers the remaining 6. Empty input succeeds without a system call.
bool AtomicFileWriter::write(std::string_view bytes) {
    if (fd_ < 0 || failed_) {
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal came before a byte was taken, so the same bytes are offered again.
            if (errno == EINTR) {
                continue;
            }
            log::error("cannot write file '{}': {}", targetPath_, errnoText());
            // The mark stays until the next `open`, so `commit` cannot put half-written content in
            // place.
            failed_ = true;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool AtomicFileWriter::commit() {
    if (fd_ < 0 || failed_) {
        abort();
        return false;
    }
    // The data must reach the disk before the rename, or after a power cut the target's name could
    // lead to incomplete content.
    if (::fsync(fd_) != 0) {
        log::error("cannot write file '{}': sync failed: {}", targetPath_, errnoText());
        abort();
        return false;
    }
    // The member is cleared before closing so that `abort` on the failure path does not close the
    // same number twice; by then it could belong to another file.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        log::error("cannot write file '{}': close failed: {}", targetPath_, errnoText());
        abort();
        return false;
    }
    if (::rename(tempPath_.c_str(), targetPath_.c_str()) != 0) {
        log::error("cannot write file '{}': rename failed: {}", targetPath_, errnoText());
        abort();
        return false;
    }
    tempPath_.clear();
    // The rename itself survives a power cut only once the folder is synced.
    std::string folder = fs::path(targetPath_).parent_path().string();
    // A bare name such as "a.txt" has no parent part and lies in the working folder.
    if (folder.empty()) {
        folder = ".";
    }
    // The target already holds the new content, so the outcome of the folder sync does not change
    // the result.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// Can be called in any state and repeatedly: each half acts only on what is still held, then
// clears it.
void AtomicFileWriter::abort() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
}

FileUtils& FileUtils::get() {
    static FileUtils* instance = new FileUtils();
    return *instance;
}

// Search paths already stored are not worked out again, so set the root before adding relative
// ones. An empty root is kept empty, which `resolveSearchPath` takes as the working folder at the
// time of its call.
void FileUtils::setResourceRoot(const std::string& root) {
    resourceRoot_ = root.empty() ? std::string() : normalFolder(fs::absolute(root));
}

// With root "/game/", "res/../data" becomes "/game/data/"; an absolute path ignores the root.
std::string FileUtils::resolveSearchPath(const std::string& path) const {
    const fs::path given(path);
    if (given.is_absolute()) {
        return normalFolder(given);
    }
    const fs::path root = resourceRoot_.empty() ? fs::current_path() : fs::path(resourceRoot_);
    return normalFolder(root / given);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& path : paths) {
        addSearchPath(path);
    }
}

// A folder already listed keeps its place, even when `front` is asked for.
void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string full = resolveSearchPath(path);
    if (std::find(searchPaths_.begin(), searchPaths_.end(), full) != searchPaths_.end()) {
        return;
    }
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), std::move(full));
    } else {
        searchPaths_.push_back(std::move(full));
    }
}

// The order of the list decides: an earlier folder hides a file of the same name in a later one.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    if (fs::path(name).is_absolute()) {
        return isRegularFile(name) ? name : std::string();
    }
    for (const std::string& searchPath : searchPaths_) {
        std::string candidate = searchPath + name;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return {};
}

// The same search as `fullPathForFilename`, but for folders; a file of that name is passed over.
std::string FileUtils::directoryFor(const std::string& path) const {
    if (path.empty()) {
        return {};
    }
    if (fs::path(path).is_absolute()) {
        return isDirectory(path) ? path : std::string();
    }
    for (const std::string& searchPath : searchPaths_) {
        std::string candidate = searchPath + path;
        if (isDirectory(candidate)) {
            return candidate;
        }
    }
    return {};
}

const std::string& FileUtils::writablePath() {
    if (writablePath_.empty()) {
        const char* fromEnvironment = std::getenv("HG_DATA_DIR");
        // A variable that is set but empty counts as not set.
        const std::string chosen = fromEnvironment && *fromEnvironment ? fromEnvironment : "./userdata/";
        if (!setWritablePath(chosen)) {
            // Still answer a folder, so callers' writes fail with a logged error instead of landing at "/".
            writablePath_ = normalFolder(fs::absolute(chosen));
        }
    }
    return writablePath_;
}

// The new path is stored only once the folder exists, so a refused call leaves the previous one in
// use.
bool FileUtils::setWritablePath(const std::string& dir) {
    if (dir.empty()) {
        log::error("writable path: empty folder name refused");
        return false;
    }
    std::error_code ec;
    const fs::path full = fs::absolute(dir, ec);
    if (ec) {
        log::error("writable path '{}': {}", dir, ec.message());
        return false;
    }
    if (!createDirectory(full.string())) {
        return false;
    }
    writablePath_ = normalFolder(full);
    return true;
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    return !directoryFor(path).empty();
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name, std::size_t spare,
                                                        std::size_t maxBytes) const {
    const std::string full = fullPathForFilename(name);
    if (full.empty()) {
        log::debug("file not found: '{}'", name);
        return std::nullopt;
    }
    // Opened at the end so that `tellg` gives the size.
    std::ifstream in(full, std::ios::binary | std::ios::ate);
    if (!in) {
        log::error("cannot open file '{}': {}", full, errnoText());
        return std::nullopt;
    }
    const auto tooLarge = [&] {
        log::error("file '{}' holds more than the {} bytes it may", full, maxBytes);
        return std::nullopt;
    };
    // One read of the size the file has; a file that grows meanwhile is read on to its end.
    const std::streamoff size = in.tellg();
    if (size > 0 && static_cast<std::uintmax_t>(size) > maxBytes) {
        return tooLarge();
    }
    std::string content;
    // Room for the spare bytes is reserved before the content is sized, so the one big read goes
    // into the final buffer.
    content.reserve(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)) + spare);
    if (size > 0) {
        content.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(content.data(), size);
        // Cut down to what really arrived, in case the file shrank after its size was taken.
        content.resize(static_cast<std::size_t>(in.gcount()));
    }
    // End of file is set here only if the read came up short. A read of exactly the expected size
    // leaves it unset, and the loop then looks for more.
    if (!in.eof() && !in.bad()) {
        in.clear();
        if (size <= 0) {
            // No size to go by (a special file): from the start.
            in.seekg(0);
            in.clear();
        }
        char block[65536];
        // The last block is usually partial: the read fails, yet `gcount` still tells of bytes to
        // keep.
        while (in.read(block, sizeof block) || in.gcount() > 0) {
            // Written as a subtraction so the sum cannot overflow; the content never exceeds the
            // limit, so it cannot wrap either. With a limit of 100 and 90 held, a block of 11 is
            // refused.
            if (static_cast<std::size_t>(in.gcount()) > maxBytes - content.size()) {
                return tooLarge();
            }
            content.append(block, static_cast<std::size_t>(in.gcount()));
        }
    }
    if (in.bad()) {
        log::error("cannot read file '{}'", full);
        return std::nullopt;
    }
    return content;
}

bool FileUtils::writeStringToFile(std::string_view text, const std::string& fullPath) const {
    AtomicFileWriter writer(fullPath);
    return writer.open() && writer.write(text) && writer.commit();
}

// Success is judged by the folder being there, because `create_directories` also returns false
// when it already existed.
bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) {
        log::error("create folder: empty name refused");
        return false;
    }
    std::error_code ec;
    fs::create_directories(path, ec);
    if (isDirectory(path)) {
        return true;
    }
    log::error("cannot create folder '{}': {}", path, ec ? ec.message() : "a file is in the way");
    return false;
}

// The path is normalized before the test so that "a/.." is recognised as the working folder and
// refused, as the root is.
bool FileUtils::removeDirectory(const std::string& path) const {
    const fs::path normal = fs::path(path).lexically_normal();
    if (path.empty() || normal == normal.root_path() || normal == ".") {
        log::error("remove folder: '{}' refused", path);
        return false;
    }
    if (!exists(path)) {
        return true;
    }
    if (!isDirectory(path)) {
        log::error("remove folder '{}': not a folder", path);
        return false;
    }
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) {
        log::error("cannot remove folder '{}': {}", path, ec.message());
        return false;
    }
    return true;
}

bool FileUtils::removeFile(const std::string& path) const {
    if (!exists(path)) {
        return true;
    }
    if (isDirectory(path)) {
        log::error("remove file '{}': it is a folder", path);
        return false;
    }
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) {
        log::error("cannot remove file '{}': {}", path, ec.message());
        return false;
    }
    return true;
}

// Works within one file system only; the system refuses a rename across two.
bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        log::error("cannot rename '{}' to '{}': {}", from, to, ec.message());
        return false;
    }
    return true;
}

bool FileUtils::copyFile(const std::string& from, const std::string& to) const {
    if (!isRegularFile(from)) {
        log::error("cannot copy '{}' to '{}': source is not a file", from, to);
        return false;
    }
    std::ifstream in(from, std::ios::binary);
    if (!in) {
        log::error("cannot copy '{}' to '{}': {}", from, to, errnoText());
        return false;
    }
    AtomicFileWriter writer(to);
    if (!writer.open()) {
        return false;
    }
    std::string buffer(64 * 1024, '\0');
    // The final short read ends the loop but still delivers its bytes, so they are written before
    // the stream is tested again. A failed write returns without commit, and the old target stays.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got > 0 && !writer.write(std::string_view(buffer.data(), got))) {
            return false;
        }
    }
    if (in.bad()) {
        log::error("cannot copy '{}' to '{}': read failed", from, to);
        return false;
    }
    return writer.commit();
}

std::vector<std::string> FileUtils::listFiles(const std::string& dir) const {
    const std::string folder = directoryFor(dir);
    if (folder.empty()) {
        log::error("cannot list folder '{}': not found", dir);
        return {};
    }
    std::vector<std::string> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error keeps one entry that cannot be examined from ending the listing; it is
        // listed as a file.
        std::error_code typeError;
        const bool folderEntry = it->is_directory(typeError);
        std::string full = (fs::path(folder) / it->path().filename()).string();
        entries.push_back(folderEntry ? withTrailingSlash(std::move(full)) : std::move(full));
    }
    // A listing that broke off is dropped whole rather than returned in part.
    if (ec) {
        log::error("cannot list folder '{}': {}", folder, ec.message());
        return {};
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

void FileUtils::reset() {
    resourceRoot_.clear();
    searchPaths_.clear();
    writablePath_.clear();
}

}  // namespace engine
