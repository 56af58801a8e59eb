#pragma once
// A desktop message box for a failure the player must see although the game has no window
// (start-up failed): the desktop's own dialog, over whatever is on the screen.

#include <string>

namespace inkleap {

// Shows `text` under `title` and waits for the player to close it. Returns false when no
// dialog can be shown (no display); the caller has printed the text anyway.
bool ShowErrorMessageBox(const std::string& title, const std::string& text);

}  // namespace inkleap
