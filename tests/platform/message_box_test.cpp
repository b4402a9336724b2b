// The system message box wears the face its caller asks for.
#include "platform/message_box.h"

#include <SDL.h>
#include <gtest/gtest.h>

TEST(MessageBox, EachIconGivesTheSystemBoxItsOwnFace) {
    using platform::MessageIcon;
    // Each platform icon must give exactly its own SDL message-box flag; the icon is printed as a
    // number because the enum has no printer.
    const std::pair<MessageIcon, Uint32> cases[] = {{MessageIcon::Information, SDL_MESSAGEBOX_INFORMATION},
                                                    {MessageIcon::Warning, SDL_MESSAGEBOX_WARNING},
                                                    {MessageIcon::Error, SDL_MESSAGEBOX_ERROR}};
    for (const auto& [icon, flags] : cases)
        EXPECT_EQ(platform::MessageBoxFlags(icon), flags) << static_cast<int>(icon);
}
