#pragma once

#include <filesystem>
#include <string_view>

// A case's own copy of the repo's tables (data/*.json), which the config loader reads from then on; the case
// writes its own tables over the copy.
class DataFolder {
  public:
    explicit DataFolder(std::filesystem::path folder);

    const std::filesystem::path& path() const { return folder_; }
    // Writes `<name>.json`; a table the loader has read already is read again.
    void table(std::string_view name, std::string_view json) const;
    // Puts the rows of a JSON record over the keyed table (a missing file starts empty). `Rows` replaces a
    // row the table holds; `Columns` replaces only the columns the given row names.
    enum class Merge { Rows, Columns };
    void merge(std::string_view name, std::string_view rows, Merge how = Merge::Rows) const;

  private:
    std::filesystem::path folder_;
};
