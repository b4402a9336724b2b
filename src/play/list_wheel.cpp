#include "play/list_wheel.h"

#include "play/list_drawing.h"
#include "play/list_scrollbar.h"
#include "session/game_session.h"
#include "session/screen_state.h"

namespace {

bool OverList(float x, float y) {
    const SliderEntry& bar = ListScroll.Bar;
    const ButtonEntry& up = ListScroll.Arrows[0];
    const ButtonEntry& down = ListScroll.Arrows[1];
    return x >= static_cast<float>(kListX) && x < static_cast<float>(bar.X + bar.TrackLength) &&
           y >= static_cast<float>(up.Y) && y < static_cast<float>(down.Y + down.Height);
}

}  // namespace

void ListWheelScroll(int notches, float x, float y) {
    // A carried word stays on top of the list: the list moves only while nothing is carried.
    if (!InGame || IsSet(Puzzle.Dragging) || !IsSet(ListScroll.Bar.InUse) || !OverList(x, y)) return;
    Scrollbar_StepBy(-notches);
}
