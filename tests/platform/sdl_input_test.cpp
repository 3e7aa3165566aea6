// The SDL input backend: fingers from SDL's touch events land in finger slots of their own.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/sdl_input.h"

namespace {

void pushFinger(Uint32 type, SDL_FingerID id, float x) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = 0.5f;
  SDL_PushEvent(&e);
}

void nextFrame(platform::RawInput& frame) {
  for (auto& f : frame.fingers) f.pressed = f.released = false;
}

// A finger lifted and another put down in one frame: the release stays at the lifted finger's
// place and the press takes another slot, in either order of the events.
TEST(SdlInput, AFingerLiftedAndAnotherPutDownInOneFrameTakeTwoSlots) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  const struct {
    const char* name;
    bool liftFirst;
  } cases[] = {{"lifted, then put down", true}, {"put down, then lifted", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    platform::sdl::SdlInput input(nullptr);  // no renderer: positions stay in 0..1
    platform::RawInput frame;
    pushFinger(SDL_FINGERDOWN, 7, 0.25f);
    input.poll(frame);
    ASSERT_TRUE(frame.fingers[0].pressed);
    nextFrame(frame);
    if (c.liftFirst) pushFinger(SDL_FINGERUP, 7, 0.25f);
    pushFinger(SDL_FINGERDOWN, 8, 0.75f);
    if (!c.liftFirst) pushFinger(SDL_FINGERUP, 7, 0.25f);
    input.poll(frame);
    EXPECT_TRUE(frame.fingers[0].released);
    EXPECT_FALSE(frame.fingers[0].pressed);
    EXPECT_FLOAT_EQ(frame.fingers[0].x, 0.25f);
    EXPECT_TRUE(frame.fingers[1].pressed);
    EXPECT_TRUE(frame.fingers[1].down);
    EXPECT_FLOAT_EQ(frame.fingers[1].x, 0.75f);
    // The freed slot serves again from the next frame on.
    nextFrame(frame);
    pushFinger(SDL_FINGERDOWN, 9, 0.5f);
    input.poll(frame);
    EXPECT_TRUE(frame.fingers[0].pressed);
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
