#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes a file so that readers see either the old content or the new one, never a mix: the bytes go to a
// temporary file beside the target, which is synced and renamed over it on `commit`. A writer destroyed
// without a successful commit removes its temporary file and leaves the target untouched.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::string targetPath);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file; false (logged) when the target's folder cannot take it.
    bool open();
    bool write(std::string_view bytes);
    // Syncs and renames; false (logged) on any failure, after which the target is as it was.
    bool commit();
    void abort();

    bool isOpen() const { return fd_ >= 0; }
    const std::string& targetPath() const { return targetPath_; }
    const std::string& tempPath() const { return tempPath_; }

    // Whether a file name is one of the temporary files this writer makes (".name.tmp-<pid>-<n>").
    static bool isTempFileName(std::string_view fileName);
    // Removes, under the folder and its subfolders (links are not followed), the temporary files that
    // writers of other processes left behind when they were killed; returns how many went.
    static std::size_t removeLeftovers(const std::string& folder);

  private:
    std::string targetPath_;
    std::string tempPath_;
    int fd_ = -1;
    bool failed_ = false;
};

// Files as the client sees them: packaged and updated resources found through an ordered list of search
// paths, and one writable data folder. Every operation reports failure by its result and a logged error;
// none throws. Used from the frame thread only.
class FileUtils {
  public:
    static FileUtils& get();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // Relative search paths are taken under the resource root (the working folder when it is empty).
    // Stored entries are full paths ending in "/".
    void setResourceRoot(const std::string& root);
    const std::string& resourceRoot() const { return resourceRoot_; }

    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The first search path holding a regular file of that relative name, or an absolute name as it is when
    // that file exists; "" when not found.
    std::string fullPathForFilename(const std::string& name) const;

    // The data folder, ending in "/". Chosen on first use when not set: $HG_DATA_DIR, else "./userdata/";
    // created when missing.
    const std::string& writablePath();
    bool setWritablePath(const std::string& dir);

    // Relative names go through the search paths, absolute ones are checked as they are.
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& path) const;

    // The file's bytes. `spare` bytes of capacity past them are kept for parsers that read ahead in blocks.
    // A file of more than `maxBytes` (also one that grows past them as it is read) is not read: a logged
    // error and nothing.
    std::optional<std::string> getStringFromFile(
        const std::string& name, std::size_t spare = 0,
        std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) const;
    bool writeStringToFile(std::string_view text, const std::string& fullPath) const;

    // Creates the folder and its missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    // Removal succeeds when nothing is left at the path afterwards, so removing what is absent is fine.
    bool removeDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;
    // Replaces a file at `to`.
    bool renameFile(const std::string& from, const std::string& to) const;
    // Replaces `to` atomically with a copy of `from`.
    bool copyFile(const std::string& from, const std::string& to) const;
    // Full paths of the entries of a folder, sorted; folders end in "/". Empty when it cannot be read.
    std::vector<std::string> listFiles(const std::string& dir) const;

    // Back to the start state: no search paths, no resource root, writable path chosen again on next use.
    void reset();

  private:
    FileUtils() = default;
    std::string resolveSearchPath(const std::string& path) const;
    std::string directoryFor(const std::string& path) const;

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace engine
