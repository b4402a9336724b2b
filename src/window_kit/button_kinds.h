#pragma once
// Button kinds of the windows: kind k is cells 3k + 1..3 of ButtonSheet and gives the command 2^k.
// Kind 4 is shown by no window; the sheet keeps its cells so the numbering holds.
#include <cstdint>

constexpr int kButtonCancel = 0;
constexpr int kButtonOk = 1;
constexpr int kButtonContinue = 2;
constexpr int kButtonLeaveGame = 3;
constexpr int kButtonNewGame = 5;
constexpr int kButtonStart = 6;
constexpr int kButtonTryAgain = 7;
constexpr int kButtonNo = 8;
constexpr int kButtonYes = 9;
constexpr int kButtonCopy = 10;
constexpr int kButtonDayTable = 11;
constexpr int kButtonNextPage = 12;
constexpr int kButtonClose = 13;
constexpr int kButtonPreviousPage = 14;
constexpr int kButtonKindCount = 15;

// The wide buttons of ButtonSheet2; only kind 0 is shown.
constexpr int kWideButtonClearHallOfFame = 0;
constexpr int kWideButtonKindCount = 4;

// The buttons' sizes on their sheets.
constexpr int kButtonWidth = 123;
constexpr int kWideButtonWidth = 143;
constexpr int kButtonHeight = 32;

// The command value a button of this kind gives.
constexpr int32_t CommandOf(int kind) { return int32_t{1} << kind; }
// A wide button's command: above every ordinary one, so that a handler tells the two sheets apart.
constexpr int32_t WideCommandOf(int kind) { return CommandOf(kButtonKindCount + kind); }

// The commands, which are also the masks that choose a window's buttons (bit k for kind k).
constexpr int32_t kCommandCancel = CommandOf(kButtonCancel);
constexpr int32_t kCommandOk = CommandOf(kButtonOk);
constexpr int32_t kCommandContinue = CommandOf(kButtonContinue);
constexpr int32_t kCommandLeaveGame = CommandOf(kButtonLeaveGame);
constexpr int32_t kCommandNewGame = CommandOf(kButtonNewGame);
constexpr int32_t kCommandStart = CommandOf(kButtonStart);
constexpr int32_t kCommandTryAgain = CommandOf(kButtonTryAgain);
constexpr int32_t kCommandNo = CommandOf(kButtonNo);
constexpr int32_t kCommandYes = CommandOf(kButtonYes);
constexpr int32_t kCommandCopy = CommandOf(kButtonCopy);
constexpr int32_t kCommandDayTable = CommandOf(kButtonDayTable);
constexpr int32_t kCommandNextPage = CommandOf(kButtonNextPage);
constexpr int32_t kCommandClose = CommandOf(kButtonClose);
constexpr int32_t kCommandPreviousPage = CommandOf(kButtonPreviousPage);
constexpr int32_t kCommandClearHallOfFame = WideCommandOf(kWideButtonClearHallOfFame);
