#pragma once
// The game's one window: its input handlers decide, on every event, which thing on screen gets it.
#include "platform/form_events.h"

class frmStart final : public platform::FormEvents {
  public:
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_MouseMove(int button, int shift, float x, float y) override;
    void Form_MouseUp(int button, int shift, float x, float y) override;
    void Form_Click() override;
    void Form_DblClick() override;
    void Form_MouseWheel(int notches, float x, float y) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
    void FocusGained() override;
    void FocusLost() override;
    void CloseRequested() override;

  private:
    bool TakesInput() const;
};

frmStart& Form();
