#include "shell/shell_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/timing.h"
#include "game_state.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "shell/frm_start.h"
#include "shell/startup.h"

namespace testing_support {

void ShellTest::SetUp() {
    setenv("XDG_CONFIG_HOME", (home_.Path() / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home_.Path() / "data").c_str(), 1);
    ResetGameState();
    platform::SetMessageBoxSink(
        [this](const std::string&, const std::string& text) { messages_.push_back(text); });
    window_ = std::make_unique<GameWindow>(&Form());
}

void ShellTest::TearDown() {
    ResetGameState();
    window_.reset();
    platform::SetMessageBoxSink({});
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
}

double ShellTest::StartGame() {
    const double start = NowMs();
    Form_Initialize();
    Form_Load();
    return NowMs() - start;
}

void ShellTest::ClickAt(int x, int y, double ms) {
    window_->Move(x, y);
    window_->Click(x, y);
    window_->Advance(ms);
}

}  // namespace testing_support
