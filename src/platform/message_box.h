#pragma once
#include <functional>
#include <string>

namespace platform {

// A modal system message box (works without a game window). Texts are Windows-1252, as in the game's data.
void ShowMessageBox(const std::string& title, const std::string& text);

// Tests collect the messages instead of showing them; an empty sink restores the real boxes.
using MessageBoxSink = std::function<void(const std::string& title, const std::string& text)>;
void SetMessageBoxSink(MessageBoxSink sink);

}  // namespace platform
