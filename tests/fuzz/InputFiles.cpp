#include "fuzz/InputFiles.h"

#include "launcher/Boot.h"

#include "engine/base/Log.h"
#include "engine/base/SourceRoot.h"
#include "engine/platform/FileUtils.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace fuzz {

const std::filesystem::path& prepareFiles() {
    static const std::filesystem::path scratch = [] {
        // In memory where the machine offers it: the store commits every write to the disk.
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        // libFuzzer ends a timed run without the exit handlers: the folders of processes gone go here.
        for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("hg_fuzz_") &&
                !std::filesystem::exists("/proc/" + name.substr(std::string_view("hg_fuzz_").size()),
                                         error)) {
                std::filesystem::remove_all(entry.path(), error);
            }
        }
        const std::filesystem::path folder = base / ("hg_fuzz_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        std::filesystem::create_directories(folder / "update");
        auto& files = engine::FileUtils::get();
        files.setResourceRoot(HG_SOURCE_ROOT);
        files.setWritablePath((folder / "data").string());
        Boot::AddSearchPath();
        // Refused input logs an error per input; the lines would only slow the run.
        engine::log::setDebugLevel(0);
        return folder;
    }();
    // Registered once the folder's name is made, so that it runs before the name goes.
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ignored;
                                          std::filesystem::remove_all(scratch, ignored);
                                      }) == 0;
    (void)removedAtExit;
    return scratch;
}

void writeInput(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
