#!/usr/bin/python3
"""Listens as a screen reader does while a pupil gives ケスタ a wrong answer.

The real program runs on a private X server and D-Bus session (as atspi_driver.py
runs it) and is reached only through the accessibility interface (AT-SPI): the
driver opens ケスタ, starts it, types an answer that is not the problem in lowest
terms into the boxes and presses 答えを確かめる. A screen reader must then hear
the hint line by name, as a change of its name, while the message is open.

    tests/app/atspi_hint.py --program build/polkano
"""

import argparse
import os
import sys
import time

import atspi_driver
from atspi_driver import INSIDE, Failure, Program, pump, quietly

HINT = "ヒント、大きさが変わっています。分子と分母を同じ数でわりましょう。"


def find(node, role, name_start):
    """The first node under node of the role whose name starts so, waiting for it a while."""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        pump()
        stack = [node]
        while stack:
            current = stack.pop()
            name = quietly(lambda: current.name) or ""
            if quietly(lambda: current.getRoleName()) == role and name.startswith(name_start):
                return current
            count = quietly(lambda: current.childCount) or 0
            stack.extend(quietly(lambda: current.getChildAtIndex(i)) for i in range(count))
        time.sleep(0.1)
    raise Failure(f"no {role} named {name_start}")


def window(program, caption):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        for shown in program.windows():
            if quietly(lambda: shown.name) == caption:
                return shown
        time.sleep(0.1)
    raise Failure(f"the window {caption} did not open")


def heard_after_wrong_answer(program):
    """The names that changed while ケスタ checked a wrong answer."""
    heard = []
    pyatspi.Registry.registerEventListener(lambda event: heard.append(quietly(lambda: event.source.name)),
                                           "object:property-change:accessible-name")
    find(program.app, "push button", "ケスタ").queryAction().doAction(0)
    quiz = window(program, "ケスタ")
    find(quiz, "push button", "はじめる").queryAction().doAction(0)
    # A button pressed this way clicks a moment later: the problem shows when it has.
    find(quiz, "label", "問題の分母、")
    # 88 over 88 is 1, never the size of a problem, which is below 1.
    find(quiz, "text", "答えの分子").queryEditableText().setTextContents("88")
    find(quiz, "text", "答えの分母").queryEditableText().setTextContents("88")
    heard.clear()
    find(quiz, "push button", "答えを確かめる").queryAction().doAction(0)
    deadline = time.monotonic() + 30
    while HINT not in heard and time.monotonic() < deadline:
        pump()
        time.sleep(0.1)
    return heard


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    arguments = parser.parse_args()
    if not os.environ.get(INSIDE):
        return atspi_driver.run_inside_private_session(sys.argv[1:], script=__file__)
    program = Program(os.path.abspath(arguments.program), hang_seconds=30)
    try:
        program.start()
        heard = heard_after_wrong_answer(program)
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        program.stop()
    if HINT not in heard:
        print(f"FAIL: the hint was not announced; heard {heard}")
        return 1
    print("PASS: the hint was announced")
    return 0


if __name__ == "__main__":
    if os.environ.get(INSIDE):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib
        import pyatspi
        # The driver's helpers use the same libraries, loaded only inside the session.
        atspi_driver.GLib = GLib
        atspi_driver.pyatspi = pyatspi
    sys.exit(main())
