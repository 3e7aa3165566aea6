/*
 * Turns each button's touch into a stored answer, an analytics event and a request to close the
 * window. Yes and no write -1 to "exit", which ends the counting done when the game is left. The
 * cross stores nothing, so that count goes on.
 */
#include "menu/windows/rating_window_buttons.h"

#include "analytics/send_event.h"
#include "core/session.h"
#include "engine/game.h"
#include "menu/windows/rating_window.h"
#include "progress/progress_store.h"
#include "ui/publisher_links.h"

namespace menu {

namespace {
constexpr int kAnswered = -1;

void closeWindow(engine::Game& g) {
  // The one-frame delay lets the calling handler finish before the window's timer destroys its
  // button.
  if (auto* w = g.first<ratingWindow>()) w->close(1);
}

void localised(engine::Entity& e, const char* sprite) {
  e.setSprite(sprite);
  e.imageSpeed = 0;
  e.imageIndex = core::session(e.game()).languageIndex;
}
}  // namespace

void ratingWindowYes::onCreate() { localised(*this, "spr_rating_yes"); }

void ratingWindowYes::onPressed() {
  auto& g = game();
  auto& progress = progress::gameProgress(g);
  // Only yes sets "rated"; no marks the question as answered without it.
  progress.set("rated", true);
  progress.set("exit", kAnswered);
  analytics::send_event(g, "start_session", "rate_app", "exit", "rate_tap");
  closeWindow(g);
  // Saves before openUrl hands over to another application, so the answer is already stored by
  // then.
  progress::saveSettings(g);
  g.os().openUrl(g.service<ui::PublisherLinks>().storePage);
}

void ratingWindowNo::onCreate() { localised(*this, "spr_rating_no"); }

void ratingWindowNo::onReleased() {
  auto& g = game();
  g.os().openUrl(g.service<ui::PublisherLinks>().feedbackMail);
  analytics::send_event(g, "start_session", "rate_app", "exit", "feedback_tap");
  progress::gameProgress(g).set("exit", kAnswered);
  progress::saveSettings(g);
  closeWindow(g);
}

void ratingWindowNever::onCreate() { setSprite("spr_cross"); }

void ratingWindowNever::onReleased() {
  closeWindow(game());
  analytics::send_event(game(), "start_session", "rate_app", "exit", "cross_trap");
}

}  // namespace menu
