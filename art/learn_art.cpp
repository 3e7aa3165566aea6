#include "art/learn_art.h"

#include <cmath>

#include "art/catalogue.h"
#include "art/learn_paint.h"

namespace art {

namespace {

namespace st = art::style;
using learn_paint::mix;
using learn_paint::withAlpha;
using platform::Rgba;

constexpr Rgba kSkyTop{255, 238, 186, 255};  // warm morning light
constexpr Rgba kSkyLow{255, 206, 168, 255};  // peach near the hills
constexpr Rgba kHillBack{134, 204, 104, 255};
constexpr Rgba kHillFront{110, 190, 92, 255};
constexpr Rgba kGold{255, 193, 7, 255};
constexpr Rgba kBeak{255, 143, 0, 255};

// The backdrop is taller than the scene so that tall screens see more sky and grass, not an edge.
constexpr int kBackdropW = 1024, kBackdropH = 768;
constexpr double kSceneTop = (kBackdropH - 576) / 2.0;  // where the scene's top edge lies in the backdrop

std::unique_ptr<engine::Sprite> backdrop(const std::string& name) {
  Canvas c(kBackdropW, kBackdropH);
  c.roundRectGradient(0, 0, kBackdropW, kBackdropH, 0, kSkyTop, kSkyLow);
  // A sun peeping in at the top right corner.
  for (int k = 4; k >= 1; --k) c.circle(1000, kSceneTop - 10, 110 + k * 26, withAlpha(st::kSun, 40));
  c.circle(1000, kSceneTop - 10, 110, st::kSun);
  // Soft clouds.
  for (auto [x, y, s] :
       {std::tuple{130.0, 150.0, 1.0}, {470.0, 118.0, 0.8}, {720.0, 160.0, 0.9}, {380.0, 560.0, 0.7}}) {
    const Rgba cloud = withAlpha(st::kWhite, 200);
    const double top = kSceneTop + y - 96;
    c.circle(x, top, 34 * s, cloud);
    c.circle(x + 38 * s, top - 14 * s, 44 * s, cloud);
    c.circle(x + 84 * s, top, 32 * s, cloud);
    c.roundRect(x - 4 * s, top, 92 * s, 30 * s, 15 * s, cloud);
  }
  // A glow where the letter stands.
  for (int k = 8; k >= 1; --k) c.circle(250, kSceneTop + 300, 70 + k * 22, withAlpha(st::kWhite, 22));
  // Rolling hills with a few flowers.
  c.circle(150, kSceneTop + 1120, 640, kHillBack);
  c.circle(900, kSceneTop + 1150, 660, mix(kHillBack, st::kTeal, 0.15));
  c.circle(520, kSceneTop + 1300, 800, kHillFront);
  const Rgba petals[] = {st::kRed, st::kWhite, st::kPink, st::kSun, st::kPurple};
  int k = 0;
  for (auto [x, y] : {std::pair{60.0, 548.0},
                      {170.0, 530.0},
                      {330.0, 560.0},
                      {600.0, 548.0},
                      {470.0, 590.0},
                      {980.0, 540.0},
                      {700.0, 600.0},
                      {850.0, 575.0},
                      {260.0, 620.0},
                      {560.0, 650.0}}) {
    const double fy = kSceneTop + y - 30;
    for (int p = 0; p < 5; ++p) {
      const double a = p * 2 * M_PI / 5;
      c.circle(x + std::cos(a) * 7, fy + std::sin(a) * 7, 5.5, petals[k % 5]);
    }
    c.circle(x, fy, 4.5, st::kSun);
    ++k;
  }
  auto s = engine::Sprite::fromImages(name, {c.take()}, kBackdropW / 2.0, kBackdropH / 2.0);
  return s;
}

// The medal row's slot: a hollow for the candy, then the candy in it.
std::unique_ptr<engine::Sprite> medalSlot(const std::string& name) {
  constexpr int kS = 48;
  const Rgba ghost = withAlpha(mix(st::kPaper, st::kOrange, 0.5), 150);
  std::vector<platform::Image> frames;
  for (int earned = 0; earned < 2; ++earned) {
    Canvas c(kS, kS);
    c.circle(kS / 2.0, kS / 2.0 + 2, 21, st::kShadow);
    c.circle(kS / 2.0, kS / 2.0, 21, mix(st::kPaper, st::kOrange, 0.3));
    c.circle(kS / 2.0, kS / 2.0, 18, st::kPaper);
    if (earned) {
      c.circle(kS / 2.0, kS / 2.0, 19, st::kSun);
      c.circle(kS / 2.0, kS / 2.0 - 3, 14, mix(st::kSun, st::kWhite, 0.45));
      learn_paint::candy(c, kS / 2.0, kS / 2.0, 11.5, st::kPink, st::kWhite);
    } else {
      learn_paint::candy(c, kS / 2.0, kS / 2.0, 8.5, withAlpha(st::kPaper, 255), withAlpha(ghost, 0), ghost);
    }
    frames.push_back(c.take());
  }
  return learn_paint::centredSprite(name, std::move(frames));
}

// The candy that flies: big enough to shine at the centre of the screen, small at a tenth of its size.
std::unique_ptr<engine::Sprite> flyingMedal(const std::string& name) {
  constexpr int kS = 400;
  std::vector<platform::Image> frames;
  for (int earned = 0; earned < 2; ++earned) {
    Canvas c(kS, kS);
    if (earned) {
      for (int k = 6; k >= 1; --k) c.circle(kS / 2.0, kS / 2.0, 80 + k * 16, withAlpha(st::kSun, 28));
      for (auto [x, y, r] :
           {std::tuple{60.0, 80.0, 26.0}, {345.0, 70.0, 20.0}, {330.0, 330.0, 28.0}, {70.0, 320.0, 18.0}}) {
        learn_paint::star(c, x, y, r + 4, r * 0.45 + 3, st::kInk);
        learn_paint::star(c, x, y, r, r * 0.45, st::kSun);
      }
      learn_paint::candy(c, kS / 2.0, kS / 2.0, 95, st::kPink, st::kWhite);
    } else {
      learn_paint::candy(c, kS / 2.0, kS / 2.0, 95, st::kPaper, withAlpha(st::kWhite, 0), withAlpha(st::kGrey, 200));
    }
    frames.push_back(c.take());
  }
  auto s = learn_paint::centredSprite(name, std::move(frames));
  // Only the candy itself touches the medal row, not its glow and stars.
  s->bboxLeft = kS / 2 - 180, s->bboxRight = kS / 2 + 180;
  s->bboxTop = kS / 2 - 95, s->bboxBottom = kS / 2 + 95;
  return s;
}

// A round green "go on" button whose arrow nudges forward.
std::unique_ptr<engine::Sprite> nextButton(const std::string& name) {
  constexpr int kS = 140;
  constexpr double nudge[] = {0, 3, 6, 3};
  std::vector<platform::Image> frames;
  for (double dx : nudge) {
    Canvas c(kS, kS);
    const double cx = kS / 2.0, cy = kS / 2.0, r = 60;
    learn_paint::roundButton(c, cx, cy, r, 8, st::kGreen);
    const double arrow[14] = {cx - 26 + dx, cy - 12,     cx + 2 + dx, cy - 12,     cx + 2 + dx, cy - 30,
                              cx + 32 + dx, cy,          cx + 2 + dx, cy + 30,     cx + 2 + dx, cy + 12,
                              cx - 26 + dx, cy + 12};
    learn_paint::raisedArrow(c, arrow);
    c.circle(cx - 30, cy - 32, 9, withAlpha(st::kWhite, 150));
    frames.push_back(c.take());
  }
  return learn_paint::centredSprite(name, std::move(frames));
}

// A golden key lying on the diagonal.
std::unique_ptr<engine::Sprite> key(const std::string& name) {
  constexpr int kS = 300;
  Canvas c(kS, kS);
  const double bx = 95, by = 95;  // the bow
  const double ux = std::cos(M_PI / 4), uy = std::sin(M_PI / 4);
  auto along = [&](double d, double side, double& x, double& y) {
    x = bx + ux * d - uy * side, y = by + uy * d + ux * side;
  };
  double ex, ey;
  along(180, 0, ex, ey);
  c.line(bx, by, ex, ey, 40, st::kInk);
  for (double d : {140.0, 172.0}) {
    double x1, y1, x2, y2;
    along(d, 0, x1, y1);
    along(d, 42, x2, y2);
    c.line(x1, y1, x2, y2, 30, st::kInk);
    c.line(x1, y1, x2, y2, 18, kGold);
  }
  c.line(bx, by, ex, ey, 26, kGold);
  c.circle(bx, by, 70, st::kInk);
  c.circle(bx, by, 60, kGold);
  c.circle(bx, by, 24, st::kInk);
  c.circle(bx - 22, by - 22, 14, withAlpha(st::kWhite, 170));
  auto img = c.take();  // punch the bow's hole through
  for (int y = 0; y < kS; ++y)
    for (int x = 0; x < kS; ++x)
      if (std::hypot(x + 0.5 - bx, y + 0.5 - by) < 15) img.pixels[static_cast<size_t>(y) * kS + x] = 0;
  return learn_paint::centredSprite(name, {std::move(img)});
}

std::unique_ptr<engine::Sprite> bubble(const std::string& name) {
  // Smaller than a pick-grid tile even at its largest, so that a bubbling letter stays readable.
  constexpr int kS = 56;
  constexpr double m = kS / 2.0;
  Canvas c(kS, kS);
  c.circle(m, m, 24.5, withAlpha(st::kSky, 70));
  c.ring(m, m, 23.5, 3, withAlpha(st::kWhite, 210));
  c.circle(m - 8, m - 9, 5.5, withAlpha(st::kWhite, 220));
  c.circle(m + 9.5, m + 8, 2.5, withAlpha(st::kWhite, 150));
  return learn_paint::centredSprite(name, {c.take()});
}

// A rubber duck whose beak opens as it quacks: frame 0 closed, 2 wide open.
std::unique_ptr<engine::Sprite> duck(const std::string& name) {
  constexpr int kW = 170, kH = 150;
  constexpr double opening[] = {0, 0.5, 1, 0.5};
  std::vector<platform::Image> frames;
  for (double open : opening) {
    Canvas c(kW, kH);
    c.roundRect(14, 120, 142, 16, 8, st::kShadow);
    c.circle(90, 92, 52, st::kInk);  // body
    c.roundRect(20, 60, 140, 72, 36, st::kInk);
    c.circle(90, 92, 46, st::kSun);
    c.roundRect(26, 66, 128, 60, 30, st::kSun);
    double tail[6] = {150, 66, 164, 52, 150, 92};
    c.polygon(tail, 3, st::kSun);
    c.circle(98, 90, 26, mix(st::kSun, st::kOrange, 0.35));  // wing
    c.circle(58, 48, 38, st::kInk);                          // head
    c.circle(58, 48, 32, st::kSun);
    const double gape = 10 * open;
    double upper[6] = {8, 50 - gape, 36, 40, 36, 56};
    double lower[6] = {10, 58 + gape, 36, 54, 36, 66};
    c.polygon(upper, 3, kBeak);
    c.polygon(lower, 3, mix(kBeak, st::kRed, 0.3));
    c.circle(60, 38, 7, st::kInk);
    c.circle(62, 36, 2.5, st::kWhite);
    c.circle(48, 30, 7, withAlpha(st::kWhite, 150));
    frames.push_back(c.take());
  }
  return learn_paint::centredSprite(name, std::move(frames));
}

// "Tap me again": a finger tapping inside two rings.
std::unique_ptr<engine::Sprite> clickAgain(const std::string& name) {
  constexpr int kS = 170;
  Canvas c(kS, kS);
  c.ring(62, 56, 44, 6, withAlpha(st::kOrange, 150));
  c.ring(62, 56, 24, 6, withAlpha(st::kOrange, 210));
  const Rgba skin{255, 213, 170, 255};
  c.line(70, 62, 120, 150, 40, st::kInk);  // finger from the tip down to the hand
  c.line(70, 62, 120, 150, 28, skin);
  c.circle(128, 150, 38, st::kInk);
  c.circle(128, 150, 32, skin);
  c.circle(70, 62, 20, st::kInk);
  c.circle(70, 62, 14, skin);
  c.circle(66, 58, 6, withAlpha(st::kWhite, 200));
  return learn_paint::centredSprite(name, {c.take()});
}

// The paper card a picture of stage one sits on.
std::unique_ptr<engine::Sprite> pictureCard(const std::string& name) {
  constexpr int kS = 236;
  Canvas c(kS, kS);
  c.roundRect(6, 6 + st::kShadowOffset, kS - 12, kS - 12, st::kCardRadius, st::kShadow);
  c.roundRect(6, 6, kS - 12, kS - 12, st::kCardRadius, st::kInk);
  c.roundRect(6 + st::kOutline, 6 + st::kOutline, kS - 12 - 2 * st::kOutline, kS - 12 - 2 * st::kOutline,
              st::kCardRadius - st::kOutline, st::kPaper);
  return learn_paint::centredSprite(name, {c.take()});
}

std::unique_ptr<engine::Sprite> generate(engine::Game&, const std::string& name) {
  if (name == kLearnBackdrop) return backdrop(name);
  if (name == kMedalSlot) return medalSlot(name);
  if (name == kFlyingMedal) return flyingMedal(name);
  if (name == kNextButton) return nextButton(name);
  if (name == kKey) return key(name);
  if (name == kBubble) return bubble(name);
  if (name == kDuck) return duck(name);
  if (name == kClickAgain) return clickAgain(name);
  if (name == kPictureCard) return pictureCard(name);
  return nullptr;
}

}  // namespace

void addLearnArt(engine::Game& game) {
  game.service<Catalogue>().addGenerator(generate);
  addThirdStageArt(game);
}

}  // namespace art
