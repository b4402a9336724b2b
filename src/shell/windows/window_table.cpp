#include "shell/windows/window_table.h"

#include "shell/shell_state.h"
#include "window_kit/window_slots.h"

namespace {

const WindowRow& RowOf(WindowKey key) {
    const auto index = static_cast<std::size_t>(key);
    return kWindowRows[index < kWindowRows.size() ? index : 0];
}

}  // namespace

void OpenNoWindow(const WindowRequest&) {}
void IgnoreCommand(int32_t) {}

void OpenWindow(WindowKey key, const WindowRequest& request) { RowOf(key).open(request); }

void RunWindowCommand(WindowKey key, int32_t command) { RowOf(key).onCommand(command); }

WindowKey CurrentWindow() {
    const auto& keyed = Shell().KeyedWindows;
    return WindowOpen(1) ? keyed[1] : keyed[0];
}
