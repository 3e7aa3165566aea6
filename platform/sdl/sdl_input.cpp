/*
 * Drains SDL's event queue into one RawInput, with positions in renderer output pixels. Touches
 * and the left mouse button share the finger slots, the mouse using slot 0 while no touch is down.
 * Which touch holds which slot is remembered between polls. poll only adds to the presses,
 * releases, keys and wheel in the frame, so the caller clears them between frames.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include "platform/sdl/sdl_renderer.h"

namespace platform::sdl {

// Gives the slot already held by touchId or, with claim set, a free one marked -1. A finger
// refused when it lands stays unseen, as its later motion does not claim.
int SdlInput::slotOf(std::int64_t touchId, bool claim) {
  for (int i = 0; i < kFingers; ++i)
    if (touchIds_[i] == touchId) return i;
  if (!claim) return -1;
  for (int i = 0; i < kFingers; ++i)
    if (touchIds_[i] == -1 && !(freedThisPoll_ & (1u << i))) return touchIds_[i] = touchId, i;
  return -1;  // a sixth finger is not seen
}

bool SdlInput::anyTouchDown() const {
  for (auto id : touchIds_)
    if (id != -1) return true;
  return false;
}

void SdlInput::poll(RawInput& frame) {
  frame.inSceneUnits = false;
  freedThisPoll_ = 0;
  // Without a renderer the size counts as 1 × 1, which leaves touches in SDL's 0 to 1 range.
  const int outW = renderer_ ? renderer_->outputWidth() : 1, outH = renderer_ ? renderer_->outputHeight() : 1;
  SDL_Window* window = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus();
  // Starting from the output size keeps the scale at 1 when no window has focus. With a window 800
  // points wide and an output of 1600 pixels, kx is 2 and a click at 100 lands at 200.
  int winW = outW, winH = outH;
  if (window) SDL_GetWindowSize(window, &winW, &winH);
  // Mouse positions are in window points; the renderer may have more pixels (high density).
  const float kx = winW > 0 ? float(outW) / winW : 1, ky = winH > 0 ? float(outH) / winH : 1;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        frame.quit = true;
        break;
      case SDL_KEYDOWN: {
        // A held key counts as one press.
        if (ev.key.repeat) break;
        const SDL_Keycode k = ev.key.keysym.sym;
        Key key = k == SDLK_ESCAPE || k == SDLK_AC_BACK ? Key::Back
                  : k == SDLK_F1                         ? Key::F1
                  : k == SDLK_F5                         ? Key::F5
                  : k == SDLK_RETURN                     ? Key::Enter
                  : k == SDLK_SPACE                      ? Key::Space
                  : k == SDLK_LEFT                       ? Key::Left
                  : k == SDLK_RIGHT                      ? Key::Right
                  : k == SDLK_UP                         ? Key::Up
                  : k == SDLK_DOWN                       ? Key::Down
                  : k == SDLK_DELETE                     ? Key::Delete
                                                         : Key::Other;
        if (key != Key::Other) frame.keysPressed.push_back(key);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events under this id; taking them would count a touch
        // twice.
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT || anyTouchDown()) break;
        mouseDown_ = true;
        frame.fingers[0].down = frame.fingers[0].pressed = true;
        frame.fingers[0].x = ev.button.x * kx, frame.fingers[0].y = ev.button.y * ky;
        break;
      case SDL_MOUSEBUTTONUP:
        // A release counts only if its press was taken and no touch has since claimed finger 0.
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        // A touch landing later in this poll then gets slot 1, apart from the mouse's release.
        freedThisPoll_ |= 1u;
        frame.fingers[0].down = false, frame.fingers[0].released = true;
        frame.fingers[0].x = ev.button.x * kx, frame.fingers[0].y = ev.button.y * ky;
        break;
      case SDL_MOUSEMOTION:
        // Motion without a button still moves finger 0, so hovering has a position.
        if (ev.motion.which == SDL_TOUCH_MOUSEID || anyTouchDown()) break;
        frame.fingers[0].x = ev.motion.x * kx, frame.fingers[0].y = ev.motion.y * ky;
        break;
      case SDL_MOUSEWHEEL:
        frame.wheel += ev.wheel.y;
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const int slot = slotOf(ev.tfinger.fingerId, ev.type == SDL_FINGERDOWN);
        if (slot < 0) break;
        if (slot == 0 && mouseDown_) mouseDown_ = false;  // a touch takes finger 0 from the mouse
        FingerState& f = frame.fingers[slot];
        // Touch positions are fractions of the window: 0.5 across a 1600 pixel output is 800.
        f.x = ev.tfinger.x * outW, f.y = ev.tfinger.y * outH;
        if (ev.type == SDL_FINGERDOWN) f.down = f.pressed = true;
        // A tap that starts and ends within one poll leaves pressed and released both set, with
        // down false.
        if (ev.type == SDL_FINGERUP) f.down = false, f.released = true, touchIds_[slot] = -1, freedThisPoll_ |= 1u << slot;
        break;
      }
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) frame.resized = true;
        if (renderer_ && (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_EXPOSED))
          renderer_->frameLost();
        if (ev.window.event == SDL_WINDOWEVENT_RESTORED) frame.resumed = true;
        if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) frame.backgrounded = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        frame.backgrounded = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        frame.resumed = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        frame.targetsLost = true;
        if (renderer_) renderer_->targetsReset();
        break;
      default:
        break;
    }
  }
  // Read once the queue is empty, so the modifiers are those at the end of the poll, not at each
  // key press.
  const SDL_Keymod mods = SDL_GetModState();
  frame.ctrl = mods & KMOD_CTRL, frame.shift = mods & KMOD_SHIFT, frame.alt = mods & KMOD_ALT;
}

}  // namespace platform::sdl
