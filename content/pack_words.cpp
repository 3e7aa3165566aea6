/*
 * Looks up the pack's word by the session's language and copies out its sound.
 */
#include "content/pack_words.h"

#include "core/session.h"

namespace content {

std::string packWordSound(engine::Game& game, int letter, int slot) {
  const WordLine* w = packWords(game).word(core::session(game).language, letter, slot);
  return w ? w->sound : std::string();
}

}  // namespace content
