#pragma once
#include <functional>
#include <string>

namespace platform {

enum class MessageIcon { Information, Warning, Error };

// A modal system message box (works without a game window). Texts are Windows-1252, as in the game's data.
void ShowMessageBox(MessageIcon icon, const std::string& title, const std::string& text);

// The game's own window may say a message itself: a handler that returns true has taken it. It comes before
// the tests' sink and the system box.
using WindowMessageHandler =
    std::function<bool(MessageIcon icon, const std::string& title, const std::string& text)>;
void SetWindowMessageHandler(WindowMessageHandler handler);

// Tests collect the messages instead of showing them; an empty sink restores the real boxes.
using MessageBoxSink =
    std::function<void(MessageIcon icon, const std::string& title, const std::string& text)>;
void SetMessageBoxSink(MessageBoxSink sink);

// The system box's flag for an icon.
unsigned MessageBoxFlags(MessageIcon icon);

}  // namespace platform
