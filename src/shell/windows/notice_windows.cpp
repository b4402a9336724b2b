/*
 * Routes what would be system message boxes into a notice window in slot 0, queued in
 * Shell().Notices. The front entry of the queue is the one on screen. TakeMessagesIntoTheWindow
 * installs the handler, and until ShowWaitingMessages runs, messages only queue. Afterwards, a new
 * message opens the window only if the queue was empty. NoticeCommand drops the front entry and
 * opens the next, so the messages appear one at a time in arrival order. When the window cannot
 * show text, the queue is emptied into system boxes and later messages are refused.
 */
#include "shell/windows/notice_windows.h"

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "render/fonts.h"
#include "session/screen_state.h"
#include "shell/shell_state.h"
#include "shell/windows/window_building.h"
#include "shell/windows/window_table.h"
#include "window_kit/window_slots.h"

namespace {

constexpr int kWidth = 560;
constexpr int kTextLeft = 60;
constexpr int kLineHeight = 20;

// The message's paragraphs (split at line ends) broken at spaces into lines that fit the window; an empty
// line stands between paragraphs.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The bound is <= so that text ending in '\n' yields a final empty line. "a\n" gives "a" and
    // "", "a\n\nb" gives "a", "" and "b", and "" gives one empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string paragraph = text.substr(start, end - start);
        // A '\r' before the line end is removed, so CRLF text breaks like LF text.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        std::string line;
        std::size_t at = 0;
        while (at < paragraph.size()) {
            std::size_t space = paragraph.find(' ', at);
            if (space == std::string::npos) space = paragraph.size();
            const std::string word = paragraph.substr(at, space - at);
            const std::string longer = line.empty() ? word : line + " " + word;
            // The space for text is 560 - 2 * 60 = 440 pixels. The check is skipped while the line
            // is empty, so a single word wider than that stays whole on its own line.
            if (!line.empty() && MeasureText(longer, 0) > kWidth - 2 * kTextLeft) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            at = space + 1;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool TakeIntoWindow(platform::MessageIcon, const std::string&, const std::string& text) {
    ShellState& shell = Shell();
    // Returning false leaves the message untaken. This happens before TakeMessagesIntoTheWindow
    // has run, after ShowWaitingMessages found no text font, or while start-up is closing.
    if (!shell.NoticesTaken || shell.Startup.Closing) return false;
    // Over another window the message could not be answered there: the system box says it.
    if (shell.NoticesShown && shell.Notices.empty() && AnyWindowOpen()) return false;
    shell.Notices.push_back(text);
    // Only a message arriving into an empty queue opens the window. Later ones wait for
    // NoticeCommand.
    if (shell.NoticesShown && shell.Notices.size() == 1)
        OpenWindow(WindowKey::Notice, WindowRequest::OfText(text));
    return true;
}

}  // namespace

void TakeMessagesIntoTheWindow() {
    // Messages are taken but not shown, so they queue until ShowWaitingMessages.
    Shell().NoticesTaken = true;
    Shell().NoticesShown = false;
    platform::SetWindowMessageHandler(TakeIntoWindow);
}

void ShowWaitingMessages(bool windowShowsText) {
    ShellState& shell = Shell();
    // The queue is swapped out before any box is shown, and NoticesTaken turns false, so every
    // later message is refused by TakeIntoWindow.
    if (!windowShowsText) {
        shell.NoticesTaken = false;
        std::vector<std::string> waiting;
        waiting.swap(shell.Notices);
        for (const std::string& text : waiting)
            platform::ShowMessageBox(platform::MessageIcon::Warning, "Korvane", text);
        return;
    }
    shell.NoticesShown = true;
    // Only the front entry opens now. The rest follow one by one through NoticeCommand.
    if (!shell.Notices.empty()) OpenWindow(WindowKey::Notice, WindowRequest::OfText(shell.Notices.front()));
}

void OpenNoticeWindow(const WindowRequest& request) {
    const std::vector<std::string> lines = LinesOf(request.Text);
    // The window grows 20 pixels per line. Three lines give 190 + 60 = 250, with the buttons at
    // 170.
    const int height = 190 + kLineHeight * static_cast<int>(lines.size());
    BuildWindow(0, kWidth, height, TitlePicture::Oops, kCommandOk);
    int y = 90;
    for (const std::string& line : lines) {
        Text(line, kTextLeft, y);
        y += kLineHeight;
    }
    ShowKeyed(0, WindowKey::Notice, "Message: " + request.Text);
}

void NoticeCommand(int32_t) {
    CloseWindow(0);
    std::vector<std::string>& notices = Shell().Notices;
    // The front entry is the message just answered, so it is dropped before the next one opens.
    if (!notices.empty()) notices.erase(notices.begin());
    if (!notices.empty()) OpenWindow(WindowKey::Notice, WindowRequest::OfText(notices.front()));
}
