#include "platform/message_box.h"

#include <SDL.h>

#include <iostream>

#include "base/win1252.h"

namespace platform {
namespace {

// The system box does not wrap: long lines are broken at spaces so the box fits on a small screen.
std::string Wrapped(const std::string& text, std::size_t width = 72) {
    std::string out;
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::string::npos;
    for (char c : text) {
        out += c;
        if (c == '\n') {
            lineStart = out.size();
            lastSpace = std::string::npos;
        } else if (c == ' ') {
            lastSpace = out.size() - 1;
        }
        if (out.size() - lineStart > width && lastSpace != std::string::npos) {
            out[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    return out;
}

MessageBoxSink& Sink() {
    static MessageBoxSink sink;
    return sink;
}

WindowMessageHandler& WindowHandler() {
    static WindowMessageHandler handler;
    return handler;
}
}  // namespace

void ShowMessageBox(MessageIcon icon, const std::string& title, const std::string& text) {
    if (WindowHandler() && WindowHandler()(icon, title, text)) return;
    if (Sink()) {
        Sink()(icon, title, text);
        return;
    }
    // Without a display, or a helper program to draw the box, SDL refuses: the terminal hears it then.
    const std::string utf8 = base::Win1252ToUtf8(Wrapped(text));
    if (SDL_ShowSimpleMessageBox(MessageBoxFlags(icon), base::Win1252ToUtf8(title).c_str(), utf8.c_str(),
                                 nullptr) != 0) {
        std::string lines = utf8;
        std::erase(lines, '\r');
        std::cerr << base::Win1252ToUtf8(title) << ": " << lines << '\n';
    }
}

unsigned MessageBoxFlags(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Warning:
            return SDL_MESSAGEBOX_WARNING;
        case MessageIcon::Error:
            return SDL_MESSAGEBOX_ERROR;
        default:
            return SDL_MESSAGEBOX_INFORMATION;
    }
}

void SetMessageBoxSink(MessageBoxSink sink) { Sink() = std::move(sink); }

void SetWindowMessageHandler(WindowMessageHandler handler) { WindowHandler() = std::move(handler); }

}  // namespace platform
