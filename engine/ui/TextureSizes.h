#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <unordered_map>

namespace engine::ui {

// Natural sizes of pictures, since no picture is decoded. They come from "texture_sizes.json" found through
// the search paths, read on first use:
//   { "default": [100, 100], "sizes": { "common/btn_ok.png": [120, 48], ... } }
// (a plain object of name to [width, height] works too). A picture not listed has the default size.
class TextureSizes {
  public:
    static TextureSizes& get();

    Size sizeOf(const std::string& path);
    bool contains(const std::string& path);
    void set(const std::string& path, Size size);
    void setDefaultSize(Size size) { defaultSize_ = size; }
    Size defaultSize() const { return defaultSize_; }

    // Forgets the table; the next lookup reads the file again.
    void reset();

    static constexpr Size kDefaultSize{100, 100};

  private:
    TextureSizes() = default;
    void ensureLoaded();

    bool loaded_ = false;
    Size defaultSize_ = kDefaultSize;
    std::unordered_map<std::string, Size> sizes_;
};

}  // namespace engine::ui
