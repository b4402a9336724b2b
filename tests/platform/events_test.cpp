// SDL events reach the form's handlers as the game expects them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window.h"
#include "support/game_window.h"

namespace {

class RecordingForm : public platform::FormEvents {
  public:
    std::vector<std::string> log;
    void Form_MouseDown(int b, int s, float x, float y) override { Note("down", b, s, x, y); }
    void Form_MouseMove(int b, int s, float x, float y) override { Note("move", b, s, x, y); }
    void Form_MouseUp(int b, int s, float x, float y) override { Note("up", b, s, x, y); }
    void Form_Click() override { log.push_back("click"); }
    void Form_DblClick() override { log.push_back("dblclick"); }
    void Form_KeyDown(int& key, int) override { log.push_back("keydown " + std::to_string(key)); }
    void Form_KeyPress(int& key) override { log.push_back("keypress " + std::to_string(key)); }
    void FocusGained() override { log.push_back("activate"); }
    void FocusLost() override { log.push_back("deactivate"); }

  private:
    // Logs the event name, button, shift state and coordinates cut to integers, for example "down
    // 1 0 120,340".
    void Note(const char* what, int b, int s, float x, float y) {
        log.push_back(std::string(what) + " " + std::to_string(b) + " " + std::to_string(s) + " " +
                      std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    }
};

}  // namespace

TEST(Events, PointerSequences) {
    RecordingForm form;
    testing_support::GameWindow window(&form);
    window.Click(120, 340);
    window.Press(121, 341, 1, 2);  // second press of a double click
    window.Release(121, 341, 1, 2);
    window.Press(400, 300, SDL_BUTTON_RIGHT);
    window.Release(400, 300, SDL_BUTTON_RIGHT);
    window.Move(10, 20, true);
    window.Advance(1);
    // The second press of a double click is reported as "dblclick" instead of a down, with its
    // release following. The right button arrives as 2, and a move with the left button held
    // arrives as button 1.
    const std::vector<std::string> expected = {
        "down 1 0 120,340", "up 1 0 120,340",   "click",          "dblclick",
        "up 1 0 121,341",   "down 2 0 400,300", "up 2 0 400,300", "move 1 0 10,20",
    };
    EXPECT_EQ(form.log, expected);
    // The pointer position reported afterwards is that of the last move.
    float x = 0, y = 0;
    platform::MainWindow().PointerPosition(x, y);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(y, 20.0f);
}

TEST(Events, KeysAndWindows1252Characters) {
    RecordingForm form;
    testing_support::GameWindow window(&form);
    window.Key(SDLK_SPACE);
    window.Key(SDLK_ESCAPE);
    window.Key(SDLK_q);
    window.Type("\xC3\xA5");  // UTF-8 of a-ring
    window.Type(
        "\xE2\x82\xAC"
        "x\xE4\xB8\xAD");  // euro sign, x, and a character 1252 cannot hold
    window.Advance(1);
    // Space, Escape and q give key codes 32, 27 and 81, and only Escape adds a key press. Typed
    // text gives key presses in Windows-1252: a-ring 229, euro 128, x 120. The character 1252
    // cannot hold produces nothing.
    const std::vector<std::string> expected = {
        "keydown 32",   "keydown 27",   "keypress 27",  "keydown 81",
        "keypress 229", "keypress 128", "keypress 120",
    };
    EXPECT_EQ(form.log, expected);
}

TEST(Events, FocusChangesReportActivationOnce) {
    RecordingForm form;
    testing_support::GameWindow window(&form);
    // A repeated focus loss is reported only once, and regaining focus reports one activation.
    window.Focus(false);
    window.Focus(false);
    window.Focus(true);
    window.Advance(1);
    const std::vector<std::string> expected = {"deactivate", "activate"};
    EXPECT_EQ(form.log, expected);
}
