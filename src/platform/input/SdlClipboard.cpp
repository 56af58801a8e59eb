/*
 * Puts text on SDL's clipboard, copied first because a string_view may lack the terminator SDL
 * needs.
 */
#include "platform/input/SdlClipboard.h"

#include <SDL.h>

#include <string>

namespace inkleap {

bool SdlClipboard::SetText(std::string_view text) { return SDL_SetClipboardText(std::string(text).c_str()) == 0; }

}  // namespace inkleap
