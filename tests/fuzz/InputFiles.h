#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The file-reading targets: the client's resources as a run finds them, and a scratch folder of the
// process's own for the files an input is written to.
namespace fuzz {

// Points the file lookup at the checkout's resources (once) and returns the scratch folder.
const std::filesystem::path& prepareFiles();

void writeInput(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size);

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
