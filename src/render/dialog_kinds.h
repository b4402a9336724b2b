#pragma once
// Button kinds of the dialog windows: kind k is cells 3k + 1..3 of ButtonSheet and gives the command 2^k.
// Kinds 4, 10 and 11 are shown by no dialog; the sheet keeps their cells so the numbering holds.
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
constexpr int kButtonNextPage = 12;
constexpr int kButtonClose = 13;
constexpr int kButtonPreviousPage = 14;
constexpr int kButtonKindCount = 15;

// The wide buttons of ButtonSheet2; only kind 0 is shown.
constexpr int kWideButtonClearHallOfFame = 0;
constexpr int kWideButtonKindCount = 4;

// The command value a button of this kind gives (DialogCommand, DialogCommand2).
constexpr int32_t CommandOf(int kind) { return int32_t{1} << kind; }
