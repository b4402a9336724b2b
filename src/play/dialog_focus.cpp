/*
 * Moves keyboard focus over a dialog's buttons. Ring gathers every reacting button from the plain
 * and the wide table and orders them top to bottom, then left to right. DialogFocusKey handles
 * Tab, the arrows and Space. The first such key only shows the focus; later ones move it around
 * the ring or click the focused button. Focus is one record for the process, reset whenever the
 * dialog or slot changes.
 */
#include "play/dialog_focus.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "render/dialog_window.h"

namespace {

struct DialogStop {
    bool wide = false;
    int kind = 0;
};

struct DialogFocusState {
    std::string dialog;  // the window the focus belongs to
    int slot = -1;
    bool shown = false;
    DialogStop at;
};
DialogFocusState Focus;

const ButtonEntry& Entry(int slot, const DialogStop& stop) {
    return DialogButtonTable(slot, stop.wide).buttons[static_cast<std::size_t>(stop.kind)];
}

std::vector<DialogStop> Ring(int slot) {
    std::vector<DialogStop> ring;
    for (bool wide : {false, true}) {
        const ButtonTable table = DialogButtonTable(slot, wide);
        for (int k = 0; k < static_cast<int>(table.buttons.size()); ++k)
            if (ButtonReacts(table, k)) ring.push_back({wide, k});
    }
    // The sort is stable, so buttons at the same position keep plain-before-wide order.
    std::stable_sort(ring.begin(), ring.end(), [slot](const DialogStop& a, const DialogStop& b) {
        const ButtonEntry& ea = Entry(slot, a);
        const ButtonEntry& eb = Entry(slot, b);
        return ea.Y != eb.Y ? ea.Y < eb.Y : ea.X < eb.X;
    });
    return ring;
}

void Show(int slot, bool focused) {
    ShowButtonFocus(DialogButtonTable(slot, Focus.at.wide), Focus.at.kind, focused);
}

}  // namespace

ButtonTable DialogButtonTable(int slot, bool wide) {
    const std::size_t s = static_cast<std::size_t>(slot);
    return wide ? ButtonTable{Buttons2[s], ButtonSheet2, false} : ButtonTable{Buttons[s], ButtonSheet, false};
}

bool DialogFocusKey(int slot, int keyCode, int shift, bool fieldFocused) {
    // Tab and Space are left to a focused text field; the arrows always move.
    const bool tab = keyCode == platform::kKeyTab && !fieldFocused;
    const bool move = tab || keyCode == platform::kKeyLeft || keyCode == platform::kKeyRight;
    const bool click = keyCode == platform::kKeySpace && !fieldFocused;
    if (!move && !click) return false;
    // A different dialog or slot starts with a hidden focus and no remembered button.
    if (Focus.dialog != CurrentDialog || Focus.slot != slot) Focus = {CurrentDialog, slot, false, {}};
    const std::vector<DialogStop> ring = Ring(slot);
    if (ring.empty()) return false;
    auto at = std::find_if(ring.begin(), ring.end(), [](const DialogStop& s) {
        return s.wide == Focus.at.wide && s.kind == Focus.at.kind;
    });
    // The pointer's hover may have drawn the focused button plain again.
    const bool visible = Focus.shown && at != ring.end() && IsSet(Entry(slot, *at).Highlighted);
    // When the focus is not visible, the key only shows it and does not move or click.
    if (!visible) {
        // The first stop in the ring is used when the remembered button no longer reacts.
        Focus.at = at == ring.end() ? ring.front() : *at;
        Focus.shown = true;
        Show(slot, true);
        return true;
    }
    if (click) {
        // The focus is marked hidden before the click, so the next key shows it again before
        // acting.
        Focus.shown = false;
        ClickButtonByKey(DialogButtonTable(slot, Focus.at.wide), Focus.at.kind);
        return true;
    }
    const bool back = keyCode == platform::kKeyLeft || (tab && (shift & platform::kShiftKey) != 0);
    const int count = static_cast<int>(ring.size());
    // Going back adds count - 1, which stays non-negative. For example, with 4 stops, back from 0
    // gives 3, and forward from 3 gives 0.
    const int next = (static_cast<int>(at - ring.begin()) + (back ? count - 1 : 1)) % count;
    // The old button is drawn plain before the new one is highlighted.
    Show(slot, false);
    Focus.at = ring[static_cast<std::size_t>(next)];
    Show(slot, true);
    return true;
}
