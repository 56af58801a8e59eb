/*
 * Drains SDL's event queue and appends the matching InputEvents in the order they arrive; one SDL
 * event may give none, one or several. Window and key-down events go through their own
 * translators, while the pump handles the rest itself. Pointer events pass through an ownership
 * check kept between polls, so a press started by one device is finished only by that device or by
 * a loss of focus. Mouse and finger positions come in different units, and both are converted to
 * drawable pixels using the window named in the event.
 */
#include "platform/input/SdlEvents.h"

#include "platform/input/InputState.h"

#include <SDL.h>

namespace inkleap {

namespace {

// Which device is the primary pointer while it is down: the pointer follows one device at a time.
struct PointerOwner {
  enum class Kind { None, Mouse, Finger } kind = Kind::None;
  // Meaningful only while `kind` is Finger; it tells the finger that started the press from others
  // touching later.
  SDL_FingerID finger = 0;
};

PointerOwner& Owner() {
  // Static because a press usually spans many polls: the down event sets the owner in one call and
  // the up event clears it in another.
  static PointerOwner owner;
  return owner;
}

// Pixels per window coordinate and the drawable size of a window (both 1 and 0 when it is unknown).
struct WindowScale {
  Vec2 perCoordinate{1.0f, 1.0f};
  Vec2 pixels;
};

WindowScale ScaleOf(Uint32 windowId) {
  WindowScale scale;
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  // An event can name a window that no longer exists; the defaults then leave mouse coordinates
  // unscaled and put fingers at the origin.
  if (window == nullptr) return scale;
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_GetWindowSizeInPixels(window, &pw, &ph);
  scale.pixels = {static_cast<float>(pw), static_cast<float>(ph)};
  // The size check keeps a window without extent from dividing by zero. A window of 800x600
  // coordinates drawn at 1600x1200 pixels gives a scale of 2 on both axes.
  if (w > 0 && h > 0) scale.perCoordinate = {static_cast<float>(pw) / w, static_cast<float>(ph) / h};
  return scale;
}

Vec2 MousePixels(Uint32 windowId, int x, int y) {
  // SDL reports the mouse in window coordinates: at a scale of 2, (100, 50) becomes (200, 100).
  const Vec2 s = ScaleOf(windowId).perCoordinate;
  return {static_cast<float>(x) * s.x, static_cast<float>(y) * s.y};
}

Vec2 FingerPixels(const SDL_TouchFingerEvent& finger) {
  // SDL reports touches as fractions of the window, so they are multiplied by the whole drawable
  // size: (0.5, 0.25) on 1600x1200 pixels becomes (800, 300).
  const Vec2 size = ScaleOf(finger.windowID).pixels;
  return {finger.x * size.x, finger.y * size.y};
}

// Focus loss ends the press (InputState does the same), so a release that never arrives cannot
// leave the pointer owned by a device.
void LoseFocus(std::vector<InputEvent>& out) {
  Owner().kind = PointerOwner::Kind::None;
  out.push_back(InputEvent::FocusLost());
}

void TranslateWindowEvent(const SDL_WindowEvent& window, std::vector<InputEvent>& out) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      // Minimising a window may raise several of these events, so a single loss of focus can
      // append more than one FocusLost.
      LoseFocus(out);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      out.push_back(InputEvent::FocusGained());
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The size is asked of the window rather than read from the event, whose data is in window
      // coordinates and not in pixels.
      out.push_back(InputEvent::Resize(ScaleOf(window.windowID).pixels));
      break;
    default:
      break;
  }
}

// The MOD_* bits of SDL's modifier state.
uint8_t ModsOf(Uint16 mod) {
  uint8_t mods = 0;
  if ((mod & KMOD_SHIFT) != 0) mods |= MOD_SHIFT;
  // The GUI key (Command on a Mac) counts as Ctrl, so one shortcut definition serves both.
  // ModifierBit folds the keys the same way, and the two must agree.
  if ((mod & (KMOD_CTRL | KMOD_GUI)) != 0) mods |= MOD_CTRL;
  if ((mod & KMOD_ALT) != 0) mods |= MOD_ALT;
  return mods;
}

// The MOD_* bit of a modifier key, 0 for any other key.
uint8_t ModifierBit(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return MOD_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LGUI:
    case SDLK_RGUI: return MOD_CTRL;
    case SDLK_LALT:
    case SDLK_RALT: return MOD_ALT;
    default: return 0;
  }
}

// A key's InputEvent::key: letters, digits and the named keys; 0 for the rest.
char KeyOf(SDL_Keycode sym) {
  // SDL's letter keycodes follow the alphabet and ignore Shift, so SDLK_d gives 'a' + 3 = 'd' with
  // or without it; Shift travels in the modifiers instead.
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<char>('a' + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<char>('0' + (sym - SDLK_0));
  switch (sym) {
    case SDLK_SPACE: return keys::SPACE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return keys::ENTER;
    case SDLK_TAB: return keys::TAB;
    case SDLK_BACKSPACE: return keys::BACKSPACE;
    case SDLK_DELETE: return keys::DELETE;
    case SDLK_LEFT: return keys::LEFT;
    case SDLK_RIGHT: return keys::RIGHT;
    case SDLK_UP: return keys::UP;
    case SDLK_DOWN: return keys::DOWN;
    default: return 0;
  }
}

void TranslateKeyDown(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out) {
  const SDL_Keycode sym = key.keysym.sym;
  if (const uint8_t bit = ModifierBit(sym)) {
    // The key's own bit is added so that the press counts even if SDL's state does not hold it
    // yet. Repeats change nothing and are dropped.
    if (key.repeat == 0) out.push_back(InputEvent::Modifiers(ModsOf(key.keysym.mod) | bit));
    return;
  }
  // Escape, F11 and the paging keys have no code and give 0 here, so they are matched by `sym`
  // below and never repeat while held.
  const char code = KeyOf(sym);
  // Held keys repeat only where a repeat means something: deleting and moving through text.
  const bool repeats = code == keys::BACKSPACE || code == keys::DELETE || code == keys::LEFT || code == keys::RIGHT;
  if (key.repeat != 0 && !repeats) return;
  if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) {
    out.push_back(InputEvent::Back());
  } else if (sym == SDLK_BACKSPACE) {
    // Text fields take it as an erase, shortcuts (delete the selection) as a key.
    out.push_back(InputEvent::Erase());
    // This branch must come before the general one at the end, which would send the key without
    // the erase.
    out.push_back(InputEvent::Key(code, ModsOf(key.keysym.mod)));
  } else if (sym == SDLK_F11) {
    out.push_back(InputEvent::ToggleFullscreen());
  } else if (sym == SDLK_PAGEUP) {
    out.push_back(InputEvent::Navigation(NavKey::PageUp));
  } else if (sym == SDLK_PAGEDOWN) {
    out.push_back(InputEvent::Navigation(NavKey::PageDown));
  } else if (sym == SDLK_HOME) {
    out.push_back(InputEvent::Navigation(NavKey::Home));
  } else if (sym == SDLK_END) {
    out.push_back(InputEvent::Navigation(NavKey::End));
  } else if (code != 0) {
    // Only keys known to KeyOf get here with a code; any other key is dropped without an event.
    out.push_back(InputEvent::Key(code, ModsOf(key.keysym.mod)));
  }
}

}  // namespace

void PollSdlEvents(std::vector<InputEvent>& out) {
  // A reference to the shared owner, so LoseFocus, called from inside this loop, changes the same
  // state that the pointer cases read.
  PointerOwner& owner = Owner();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        out.push_back(InputEvent::Quit());
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        LoseFocus(out);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        out.push_back(InputEvent::FocusGained());
        break;
      case SDL_WINDOWEVENT:
        TranslateWindowEvent(event.window, out);
        break;
      case SDL_KEYDOWN:
        TranslateKeyDown(event.key, out);
        break;
      case SDL_KEYUP:
        if (const uint8_t bit = ModifierBit(event.key.keysym.sym)) {
          // The released key's bit is cleared in case SDL's state still holds it: letting go of
          // Ctrl while Shift is down leaves Shift alone.
          out.push_back(InputEvent::Modifiers(ModsOf(event.key.keysym.mod) & static_cast<uint8_t>(~bit)));
        }
        break;
      case SDL_TEXTINPUT:
        // One SDL text event may carry several characters, for example from an input method, and
        // each becomes its own Typed event.
        for (char32_t c : DecodeUtf8(event.text.text)) out.push_back(InputEvent::Typed(c));
        break;
      case SDL_MOUSEWHEEL: {
        // Natural-scrolling systems report the wheel flipped; the notches are turned back.
        const float notches = event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
        // A purely horizontal scroll has no vertical part and sends nothing.
        if (notches != 0.0f) out.push_back(InputEvent::Wheel(notches));
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        // While a finger holds the pointer, a mouse press is ignored, and so is its release,
        // because the mouse never became the owner.
        if (owner.kind != PointerOwner::Kind::None) break;
        owner.kind = PointerOwner::Kind::Mouse;
        out.push_back(InputEvent::PointerDown(MousePixels(event.button.windowID, event.button.x, event.button.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        // Also drops a release that comes after focus was lost: LoseFocus has already cleared the
        // owner, so no PointerUp follows without its press.
        if (owner.kind != PointerOwner::Kind::Mouse) break;
        owner.kind = PointerOwner::Kind::None;
        out.push_back(InputEvent::PointerUp(MousePixels(event.button.windowID, event.button.x, event.button.y)));
        break;
      case SDL_MOUSEMOTION:
        // Motion passes with no button down too, so hovering is reported; only a finger that owns
        // the pointer silences the mouse.
        if (event.motion.which == SDL_TOUCH_MOUSEID || owner.kind == PointerOwner::Kind::Finger) break;
        out.push_back(InputEvent::PointerMove(MousePixels(event.motion.windowID, event.motion.x, event.motion.y)));
        break;
      case SDL_FINGERDOWN:
        if (owner.kind != PointerOwner::Kind::None) break;
        // The id is stored with the kind, since the motion and release cases below compare both.
        owner = {PointerOwner::Kind::Finger, event.tfinger.fingerId};
        out.push_back(InputEvent::PointerDown(FingerPixels(event.tfinger)));
        break;
      case SDL_FINGERMOTION:
        if (owner.kind != PointerOwner::Kind::Finger || owner.finger != event.tfinger.fingerId) break;
        out.push_back(InputEvent::PointerMove(FingerPixels(event.tfinger)));
        break;
      case SDL_FINGERUP:
        // Lifting a second finger must not end the press of the first one, so a differing id is
        // ignored.
        if (owner.kind != PointerOwner::Kind::Finger || owner.finger != event.tfinger.fingerId) break;
        owner.kind = PointerOwner::Kind::None;
        out.push_back(InputEvent::PointerUp(FingerPixels(event.tfinger)));
        break;
      default:
        break;
    }
  }
}

}  // namespace inkleap
