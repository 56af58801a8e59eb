#include "platform/render/ErrorMessageBox.h"

#include <SDL.h>

namespace inkleap {

bool ShowErrorMessageBox(const std::string& title, const std::string& text) {
  // SDL shows this dialog without being initialised; without a display it fails at once.
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace inkleap
