#pragma once

// Rich-text runs, which the rules of the helper library write into tips as well as the windows.

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace GlobalFun {

// One run: a font element with its size, colour (six hexadecimal digits) and flag around the text.
inline std::string makeRichTextFontData(std::string_view text = "测试文本", int size = 24,
                                        std::string_view colour = "FFFFFF", std::string_view flag = "NONE") {
    return fmt::format("<font size=\"{}\" color=\"{}\" flag=\"{}\">{}</font>", size, colour, flag, text);
}

}  // namespace GlobalFun
