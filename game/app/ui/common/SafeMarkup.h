#pragma once

// Rich text that shows what other players and the server wrote. Their words are escaped so they cannot add
// runs or pictures of their own, and a picture named by markup must be a resource path: relative, inside the
// search paths, no parent steps, no scheme.

#include "engine/ui/RichText.h"

#include <string>
#include <string_view>

namespace SafeMarkup {

// & < > " as the entities the markup reader decodes.
std::string escape(std::string_view text);
bool isResourcePath(std::string_view path);
// The runs of the markup appended to the widget and laid out; pictures that are no resource path are
// dropped with a logged error.
void setString(engine::ui::RichText& richText, std::string_view markup);
// The same with text outside any element in white, as the recharge window's card descriptions are written.
void setStringByWhite(engine::ui::RichText& richText, std::string_view markup);

}  // namespace SafeMarkup
