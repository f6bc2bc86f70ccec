#pragma once

#include <map>
#include <string>
#include <utility>

struct _TTF_Font;
using TTF_Font = _TTF_Font;

namespace engine::render {

// The one typeface every label is drawn in: a CJK font installed from Debian (Noto Sans CJK or WenQuanYi
// Micro Hei), found through fontconfig. Faces are opened per pixel size and outline width on first use.
class Fonts {
  public:
    // The file of an installed font that covers Simplified Chinese; "" (logged) when there is none.
    static std::string findCjkFont();

    explicit Fonts(std::string path);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    // Null when the font cannot be opened (logged once).
    TTF_Font* face(int pixelSize, int outline = 0);

  private:
    std::string path_;
    std::map<std::pair<int, int>, TTF_Font*> faces_;
    bool reported_ = false;
    bool started_ = false;
};

}  // namespace engine::render
