// Finding entities by type across inheritance, depth order and nearest lookups.
#include <gtest/gtest.h>

#include "engine/path.h"
#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

class Animal : public engine::Entity {};
class Dog : public Animal {};
class Puppy : public Dog {};
class Cat : public Animal {};

TEST(Lookup, FindsTypesThroughInheritance) {
  TestGame t;
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  auto* cat = t->create<Cat>(10, 10);
  auto* dog = t->create<Dog>(100, 100);
  auto* puppy = t->create<Puppy>(500, 500);
  EXPECT_EQ(t->count<Animal>(), 3);
  EXPECT_EQ(t->count<Dog>(), 2);
  EXPECT_EQ(t->first<Dog>(), dog);
  EXPECT_EQ(t->first<Puppy>(), puppy);
  EXPECT_EQ(t->nearest<Animal>(90, 90), dog);
  EXPECT_EQ(t->nearest<Dog>(0, 0), dog);
  dog->destroy();
  EXPECT_EQ(t->first<Dog>(), puppy);  // a destroyed entity is gone for lookups at once
  cat->destroy();
  puppy->destroy();
  EXPECT_FALSE(t->exists<Animal>());
  EXPECT_EQ(t->nearest<Animal>(0, 0), nullptr);
}

// The first of a type is kept between asks: it must follow what joins, dies and leaves, a scene
// change, and a game made after another one.
TEST(Lookup, TheFirstOfATypeFollowsTheListAndTheGame) {
  for (int round = 0; round < 2; ++round) {  // the second game may stand where the first one stood
    TestGame t;
    t->addScene({"s", 1024, 576, nullptr});
    t->addScene({"other", 1024, 576, nullptr});
    t->startScene("s");
    EXPECT_EQ(t->first<Dog>(), nullptr);
    auto* dog = t->create<Dog>(0, 0);
    EXPECT_EQ(t->first<Dog>(), dog);
    auto* later = t->create<Dog>(0, 0);
    EXPECT_EQ(t->first<Dog>(), dog);
    dog->destroy();
    EXPECT_EQ(t->first<Dog>(), later);
    t->step();  // the dead leave the list
    EXPECT_EQ(t->first<Dog>(), later);
    t->startScene("other");
    t->step();
    EXPECT_EQ(t->first<Dog>(), nullptr);
  }
}

class Painter : public engine::Entity {
 public:
  int tag = 0;
  std::vector<int>* order = nullptr;
  void onDraw() override { order->push_back(tag); }
};

TEST(Depth, SmallerDrawsInFrontAndTiesKeepCreationOrder) {
  TestGame t;
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  std::vector<int> order;
  const double depths[] = {5, -10, 5, 100, 0};
  for (int i = 0; i < 5; ++i) {
    auto* p = t->create<Painter>(0, 0, depths[i]);
    p->tag = i, p->order = &order;
  }
  t->render();
  EXPECT_EQ(order, (std::vector<int>{3, 0, 2, 4, 1}));  // back to front
  order.clear();
  t->first<Painter>()->setDepth(-50);  // entity 0 moves to the very front
  t->render();
  EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 1, 0}));
}

class Walker : public engine::Entity {
 public:
  int ends = 0;
  void onPathEnd() override { ++ends; }
};

TEST(Paths, AreFollowedAtTheirSpeedToTheEndWhichIsAnnouncedOnce) {
  TestGame t;
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  engine::Path path;
  path.smooth = false;
  path.add(0, 0);
  path.add(120, 0);
  path.add(120, 60, 50);  // the last leg at half speed
  auto* w = t->create<Walker>(0, 0);
  w->pathStart(&path, 12);
  t.step(10);
  EXPECT_NEAR(w->x, 120, 1e-6);
  EXPECT_NEAR(w->y, 0, 1e-6);
  EXPECT_EQ(w->ends, 0);
  t.step(20);
  EXPECT_EQ(w->ends, 1);
  EXPECT_NEAR(w->x, 120, 1e-6);
  EXPECT_NEAR(w->y, 60, 1e-6);
  EXPECT_FALSE(w->onPath());
  t.step(5);
  EXPECT_EQ(w->ends, 1);
}

TEST(Paths, SmoothPathsPassThroughTheirPoints) {
  engine::Path path;
  path.add(0, 0);
  path.add(100, 100);
  path.add(200, 0);
  EXPECT_NEAR(path.at(0).x, 0, 1e-9);
  EXPECT_NEAR(path.at(1).x, 200, 1e-9);
  bool passed = false;
  for (int i = 0; i <= 1000; ++i) {
    const auto p = path.at(i / 1000.0);
    passed |= std::hypot(p.x - 100, p.y - 100) < 1.0;
  }
  EXPECT_TRUE(passed);
  EXPECT_GT(path.length(), 2 * std::hypot(100, 100) - 1);
}

}  // namespace
