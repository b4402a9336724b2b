#pragma once
// The desktop's clipboard.
#include <string>

namespace platform {

// Puts UTF-8 text on the clipboard; false when the desktop refused it.
bool SetClipboardText(const std::string& text);

}  // namespace platform
