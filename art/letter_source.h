// The letters of the alphabet catalogue, as the letter art needs them.
#pragma once
#include "art/letter_sprites.h"

namespace art {

LetterSource contentLetters(engine::Game& game);

}  // namespace art
