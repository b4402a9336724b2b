#pragma once
// The hall of fame's windows: the name for a result, its upload's outcome, and the Internet tables that
// could not be fetched.
#include <cstdint>

void OpenHallOfFameNameWindow();
void HallOfFameNameCommand(int32_t command);
void OpenHofSuccessWindow();
void HofSuccessCommand(int32_t command);
void OpenHofErrorWindow();
void HofErrorCommand(int32_t command);
void OpenInternetErrorWindow();
void InternetErrorCommand(int32_t command);
