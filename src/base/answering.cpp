/*
 * Holds one optional pump, which KeepWindowAnswering calls when set.
 */
#include "base/answering.h"

namespace base {
namespace {
void (*Pump)() = nullptr;
}  // namespace

void KeepWindowAnswering() {
    if (Pump) Pump();
}

void SetAnsweringPump(void (*pump)()) { Pump = pump; }

}  // namespace base
