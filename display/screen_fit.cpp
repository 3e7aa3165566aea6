#include "display/screen_fit.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

namespace display {

namespace {
int round(double v) { return static_cast<int>(std::lround(v)); }

std::string number(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}
}  // namespace

SceneFit fitScene(const engine::Views& current, int sceneW, int sceneH, int dw, int dh) {
  SceneFit fit;
  fit.views = current;
  dw = std::max(1, dw), dh = std::max(1, dh);
  engine::View& v = fit.views[0];
  v.visible = true;
  const double ratio = double(dw) / dh;
  if (ratio > kWidestSceneRatio) {
    fit.sideBars = true;
    const double shown = dh * kWidestSceneRatio;  // screen width of the view at the 1.78 shape
    const double bar = (dw - shown) / 2;
    const double h = sceneW / kWidestSceneRatio;
    v.x = 0, v.y = (sceneH - h) / 2, v.w = sceneW, v.h = h;
    // Rounded edges rather than rounded sizes, so the three ports tile the screen exactly.
    v.portX = round(bar), v.portY = 0, v.portW = round(bar + shown) - v.portX, v.portH = dh;
    engine::View& left = fit.views[1];
    engine::View& right = fit.views[2];
    for (engine::View* b : {&left, &right}) {
      b->visible = true;
      b->x = 0, b->y = 0, b->w = 1, b->h = 1;
      b->portY = 0, b->portH = dh;
    }
    left.portX = 0, left.portW = v.portX;
    right.portX = v.portX + v.portW, right.portW = dw - right.portX;
  } else if (ratio < kTallestRatio) {
    // Taller than the tallest screen the scenes are laid out for (a portrait window): shown as on
    // that one, across the whole width, between a bar above and a bar below (views 1 and 2).
    const double shown = dw / kTallestRatio;  // screen height of the view
    const double bar = (dh - shown) / 2;
    const double h = sceneW / kTallestRatio;
    v.x = 0, v.y = (sceneH - h) / 2, v.w = sceneW, v.h = h;
    v.portX = 0, v.portY = round(bar), v.portW = dw, v.portH = round(bar + shown) - v.portY;
    engine::View& top = fit.views[1];
    engine::View& bottom = fit.views[2];
    for (engine::View* b : {&top, &bottom}) {
      b->visible = true;
      b->x = 0, b->y = 0, b->w = 1, b->h = 1;
      b->portX = 0, b->portW = dw;
    }
    top.portY = 0, top.portH = v.portY;
    bottom.portY = v.portY + v.portH, bottom.portH = dh - bottom.portY;
  } else {
    fit.views[1].visible = fit.views[2].visible = false;
    const double h = double(sceneW) * dh / dw;
    v.y = (sceneH - h) / 2, v.h = h;
    v.portX = 0, v.portY = 0, v.portW = dw, v.portH = dh;
  }
  fit.logLine = "RESIZE. W:" + std::to_string(v.portW) + "   H: " + std::to_string(v.portH) +
                "   r: " + number(double(v.portW) / v.portH) + " s:" + number(v.portW / v.w);
  return fit;
}

std::optional<ReferenceFit> fitReference(int ww, int wh) {
  if (ww < wh) std::swap(ww, wh);  // the game is landscape
  if (ww < 1 || wh < 1) return std::nullopt;
  const double r = std::clamp(double(ww) / wh, kTallestRatio, kWidestRatio);
  ReferenceFit fit;
  if (r > kReferenceW / kReferenceH) {
    fit.viewH = kReferenceH;
    fit.viewW = r * kReferenceH;
    fit.portH = wh;
    fit.portW = round(wh * r);
    fit.viewX = (kReferenceW - fit.viewW) / 2;
  } else {
    fit.viewW = kReferenceW;
    fit.viewH = kReferenceW / r;
    fit.portW = ww;
    fit.portH = round(ww / r);
    fit.viewY = (kReferenceH - fit.viewH) / 2;
  }
  return fit;
}

}  // namespace display
