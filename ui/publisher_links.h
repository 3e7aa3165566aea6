// The publisher's addresses: the feedback mail link and the game's store page (the rating window),
// and the privacy policy (the age gate's link).
#pragma once
#include <string>

namespace ui {

struct PublisherLinks {
  std::string feedbackMail = "mailto:feedback@abecedary.example?subject=Abecedary";
  std::string storePage = "https://abecedary.example/store";
  std::string privacyPage = "https://abecedary.example/privacy-policy.html";
};

}  // namespace ui
