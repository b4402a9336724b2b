#include "platform/message_box.h"

#include <SDL.h>

#include "platform/win1252.h"

namespace platform {
namespace {
MessageBoxSink& Sink() {
    static MessageBoxSink sink;
    return sink;
}
}  // namespace

void ShowMessageBox(const std::string& title, const std::string& text) {
    if (Sink()) {
        Sink()(title, text);
        return;
    }
    // Without a display SDL refuses at once; the game goes on either way.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, Win1252ToUtf8(title).c_str(),
                             Win1252ToUtf8(text).c_str(), nullptr);
}

void SetMessageBoxSink(MessageBoxSink sink) { Sink() = std::move(sink); }

}  // namespace platform
