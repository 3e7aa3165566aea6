#!/usr/bin/env python3
"""scripts/check-layers: the game's own tree passes, and an include that breaks the plan fails,
named by file and line."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, "scripts", "check-layers")
PLAN = "low\nmid\nhigh\n\noutside: tests\n"


def run(root, *extra):
    done = subprocess.run([sys.executable, CHECK, "--root", root, *extra], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


class SmallTree(unittest.TestCase):
    """A three-layer plan; each case adds files to a clean tree and names what the check must say."""

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="check-layers-")
        self.addCleanup(shutil.rmtree, self.root)
        write(self.root, "docs/layers.txt", PLAN)
        write(self.root, "low/base.h", "#pragma once\n#include <vector>\n#include <SDL2/SDL.h>\n")
        write(self.root, "mid/widget.h", '#pragma once\n#include "low/base.h"\n')
        write(self.root, "high/scene.cpp", '#include "mid/widget.h"\n#include "low/base.h"\n#include "high/scene.h"\n')
        write(self.root, "tests/high/scene_test.cpp", '#include "high/scene.cpp"\n')

    def test_a_clean_tree_passes_and_lists_its_edges(self):
        code, out = run(self.root, "--list")
        self.assertEqual(code, 0, out)
        self.assertIn("mid -> low: 1", out)
        self.assertIn("high -> mid: 1", out)

    def test_a_build_tree_in_the_sources_is_no_folder_of_the_game(self):
        for name in ("build", "out"):
            with self.subTest(name):
                write(self.root, f"{name}/CMakeCache.txt", "")
                write(self.root, f"{name}/pch_host.cpp", '#include "high/scene.h"\n')
                code, out = run(self.root)
                self.assertEqual(code, 0, out)

    def test_a_plan_breaking_tree_fails_naming_file_and_line(self):
        cases = [
            # (name, file, text, what the report must hold)
            ("upward include", "low/base.cpp", '#include "low/base.h"\n\n#include "mid/widget.h"\n',
             "low/base.cpp:3: low includes mid/widget.h, but mid is above low"),
            ("upward include in a subfolder", "mid/deep/er/part.h", '#pragma once\n#include <high/scene.h>\n',
             "mid/deep/er/part.h:2: mid includes high/scene.h, but high is above mid"),
            ("include from outside the game", "high/debug.cpp", '  #  include "tests/high/helper.h"\n',
             "high/debug.cpp:1: high includes tests/high/helper.h, outside the game"),
            ("folder missing from the plan", "extra/thing.cpp", '#include "low/base.h"\n',
             "extra/: holds sources but has no place in the plan"),
        ]
        for name, path, text, expected in cases:
            with self.subTest(name):
                write(self.root, path, text)
                try:
                    code, out = run(self.root)
                    self.assertEqual(code, 1, out)
                    self.assertIn(expected, out)
                finally:
                    os.remove(os.path.join(self.root, path))
                self.assertEqual(run(self.root)[0], 0, "the tree is clean again")

    def test_an_unreadable_plan_is_refused(self):
        cases = [("no plan", None), ("empty plan", "# nothing\n"),
                 ("a folder twice", "low\nmid\nlow\n"), ("not a folder name", "low\nmid high\n")]
        for name, text in cases:
            with self.subTest(name):
                plan = os.path.join(self.root, "docs", "layers.txt")
                os.remove(plan)
                if text is not None:
                    write(self.root, "docs/layers.txt", text)
                code, out = run(self.root)
                self.assertEqual(code, 2, out)
                write(self.root, "docs/layers.txt", PLAN)

    def test_a_passing_check_leaves_its_stamp_and_a_failing_one_takes_it_away(self):
        stamp = os.path.join(self.root, "out", "layers.stamp")
        self.assertEqual(run(self.root, "--stamp", stamp)[0], 0)
        self.assertTrue(os.path.exists(stamp))
        write(self.root, "low/up.h", '#include "high/scene.h"\n')
        self.assertEqual(run(self.root, "--stamp", stamp)[0], 1)
        self.assertFalse(os.path.exists(stamp))


class GameTree(unittest.TestCase):
    """The game's own sources in a temporary copy: they follow the plan until an include is planted."""

    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="check-layers-game-")
        shutil.copytree(os.path.join(ROOT, "docs"), os.path.join(cls.root, "docs"))
        for entry in os.listdir(ROOT):
            source = os.path.join(ROOT, entry)
            if os.path.isdir(source) and not entry.startswith((".", "build")) and entry not in ("docs", "assets"):
                shutil.copytree(source, os.path.join(cls.root, entry),
                                ignore=shutil.ignore_patterns("*.png", "*.ogg", "*.wav", "*.ttf"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def test_the_game_follows_its_plan(self):
        code, out = run(self.root)
        self.assertEqual(code, 0, out)

    def test_a_planted_upward_include_fails(self):
        # The session is at the bottom of the game; reaching up to the main menu breaks the plan.
        session = os.path.join(self.root, "core", "session.h")
        with open(session, encoding="utf-8") as f:
            original = f.read()
        lines = original.splitlines(keepends=True)
        at = next(i for i, line in enumerate(lines) if line.startswith("#include")) + 1
        planted = lines[:at] + ['#include "menu/main_menu_scene.h"\n'] + lines[at:]
        try:
            with open(session, "w", encoding="utf-8") as f:
                f.writelines(planted)
            code, out = run(self.root)
            self.assertEqual(code, 1, out)
            self.assertIn(f"core/session.h:{at + 1}: core includes menu/main_menu_scene.h", out)
        finally:
            with open(session, "w", encoding="utf-8") as f:
                f.write(original)


if __name__ == "__main__":
    unittest.main(verbosity=2)
