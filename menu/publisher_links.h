// The publisher's addresses the rating window opens: the feedback mail link and the game's store page.
#pragma once
#include <string>

namespace menu {

struct PublisherLinks {
  std::string feedbackMail = "mailto:feedback@abecedary.example?subject=Abecedary";
  std::string storePage = "https://abecedary.example/store";
};

}  // namespace menu
