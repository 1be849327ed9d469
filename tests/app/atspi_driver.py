#!/usr/bin/python3
"""Drives the real program from outside, as a screen reader or a switch device does.

The program runs in its own process on a private X server (Xvfb) with a private
D-Bus session, and this driver reaches its windows only through the accessibility
interface (AT-SPI): it sets random texts into the entry boxes (EditableText), presses
every button and menu item (Action) -- おわる and 終了する too, also while a message
box is open, which modality does not prevent -- and so opens and closes windows and
runs the games. A fixed seed replays the same choices.

It fails when the program crashes (ends by a signal, with a sanitizer report or
with a status other than 0), stops answering for several seconds, or prints
anything but the few harmless lines listed in HARMLESS. When the program ends
normally (終了, or its last window closed) it is started again.

    tests/app/atspi_driver.py --program build-sanitize/polkano --events 20000 --seed 7
"""

import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

INSIDE = "POLKANO_DRIVER_INSIDE"

# Lines the program may print without anything being wrong: Qt's note about the
# runtime folder, which the driver makes private for each run.
HARMLESS = [
    re.compile(r"^QStandardPaths: "),
    # Qt's own accessibility bridge, asked by the screen reader for a cell
    # of a table that has no such row yet (the record window before any game).
    re.compile(r"^QAccessibleTable::child: Invalid index at: \d+ \d+$"),
    # Qt's print preview, asked for its page setup on a machine with no printer:
    # the preview keeps its A4 page and says so to the developer only.
    re.compile(r"^QPageSetupDialog: Cannot be used on non-native printers$"),
]


def run_inside_private_session(argv, script=__file__):
    """Runs the script (this one unless told) again on a private X server, inside a private D-Bus session."""
    for tool in ("Xvfb", "dbus-run-session"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (packages xvfb, dbus, at-spi2-core, python3-pyatspi)")
    # -displayfd lets the server pick a free display itself, so that runs side by
    # side never race for one; -noreset keeps it from resetting, and refusing the
    # program, when the accessibility bus's launcher leaves it as its last client.
    reader, writer = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset"],
                              pass_fds=(writer,), stderr=subprocess.DEVNULL)
    os.close(writer)
    with os.fdopen(reader) as display:
        number = display.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    env = dict(os.environ, DISPLAY=":" + number, **{INSIDE: "1"})
    env.pop("XAUTHORITY", None)
    try:
        return subprocess.run(["dbus-run-session", "--", "/usr/bin/python3", os.path.abspath(script)] + argv,
                              env=env).returncode
    finally:
        server.terminate()
        server.wait()


def hostile_texts():
    """What no pupil means to type, but a paste, a stuck key or a screen reader can."""
    controls = "".join(chr(c) for c in range(1, 32)) + "\x7f"  # D-Bus strings cannot hold NUL
    return [
        '<img src="/dev/zero">', '<img src="/usr/share/pixmaps/debian-logo.png">',
        "<font color=red size=7>99</font>", '<a href="file:///etc/passwd">1</a>', "<b>2</b><table><tr><td>3",
        "&lt;1&gt;&amp;&#x41;&nbsp;", "1<2", "<!--",
        "1２あア漢😀" * 12500, "９" * 2000, "1" + controls + "2", "\t1\n2\r", "\u200b1\u200e\ufeff",
        "😀", "👨‍👩‍👧‍👦12", "1️⃣", "\u202e12\u202c", "שלום", "مرحبا", "١٢٣",
        "１2３", "ｱｲｳ", "－１．５", "１２３４５６７８９０",
        "99999999999999999999999", "-9223372036854775808", "9223372036854775807", "1e308",
        "1" + "0" * 400, "0.0000000000000000001",
    ]


ORDINARY = ["", " ", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12", "24", "-1", "1.5", "0.4",
            "１２", "３", "－２", "．５", "\u3000", "a", "あ", "32767", "32768", "-32769", "+7", "1 2"]

# 閉じる closes the sheet dialog, also while its own print, file or preview dialog
# is open: those dialogs are pressed too, and what they save or print lands in the
# run's own home folder.
CLOSERS = ("おわる", "終了する", "終了", "閉じる")


class Failure(Exception):
    pass


class Program:
    """The program under test, its process and what it prints."""

    def __init__(self, path, hang_seconds):
        self.path = path
        self.hang_seconds = hang_seconds
        self.lines = []
        self.process = None
        self.app = None
        self.starts = 0
        self.runtime = tempfile.mkdtemp(prefix="polkano-driver-")
        os.chmod(self.runtime, 0o700)

    def start(self):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   XDG_RUNTIME_DIR=self.runtime, HOME=self.runtime, XDG_CONFIG_HOME=self.runtime)
        self.process = subprocess.Popen([self.path], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        threading.Thread(target=self._read, args=(self.process.stdout,), daemon=True).start()
        self.starts += 1
        self.app = None
        deadline = time.monotonic() + 60
        while self.app is None:
            self.check_running()
            if time.monotonic() > deadline:
                raise Failure("the program did not appear on the accessibility bus within 60 s")
            pump()
            desktop = pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                candidate = quietly(lambda: desktop.getChildAtIndex(index))
                if candidate is not None and quietly(lambda: candidate.get_process_id()) == self.process.pid:
                    self.app = candidate
            time.sleep(0.1)

    def _read(self, stream):
        for raw in stream:
            self.lines.append(raw.decode("utf-8", "replace").rstrip("\n"))

    def check_output(self):
        for line in self.lines:
            if not any(pattern.search(line) for pattern in HARMLESS):
                raise Failure("the program printed: " + line)

    def check_running(self):
        """Raises when the program ended badly; returns False when it ended normally."""
        status = self.process.poll()
        if status is None:
            return True
        time.sleep(0.5)  # the last lines of its report
        if status < 0:
            raise Failure(f"the program ended by signal {signal.Signals(-status).name}")
        if status != 0:
            raise Failure(f"the program ended with status {status}")
        self.check_output()
        return False

    def windows(self):
        pump()
        found = []
        for index in range(quietly(lambda: self.app.childCount) or 0):
            window = quietly(lambda: self.app.getChildAtIndex(index))
            if window is not None and quietly(lambda: window.getState().contains(pyatspi.STATE_SHOWING)):
                found.append(window)
        return found

    def answering(self):
        """Waits for the program to answer a call that its main thread must serve."""
        deadline = time.monotonic() + self.hang_seconds
        while time.monotonic() < deadline:
            if not self.check_running():
                return False
            for window in self.windows():
                try:
                    window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    return True
                except Exception:
                    pass
            time.sleep(0.2)
        if self.process.poll() is None:
            raise Failure(f"the program stopped answering for {self.hang_seconds} s")
        return self.check_running()

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
        shutil.rmtree(self.runtime, ignore_errors=True)


def pump():
    """Lets the accessibility library take in what changed (windows come and go)."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def quietly(call):
    """A call on an object that may have gone meanwhile, as windows do."""
    try:
        return call()
    except Exception:
        return None


def controls_of(window):
    """The buttons, menu items and entry boxes under window."""
    buttons, boxes = [], []
    stack = [window]
    while stack:
        node = stack.pop()
        role = quietly(node.getRole)
        if role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_MENU_ITEM):
            buttons.append(node)
        elif role == pyatspi.ROLE_TEXT and quietly(node.queryEditableText) is not None:
            boxes.append(node)
        count = quietly(lambda: node.childCount) or 0
        stack.extend(child for child in (quietly(lambda i=i: node.getChildAtIndex(i)) for i in range(count))
                     if child is not None)
    return buttons, boxes


def press(control):
    """Presses control and waits for the press to land: Qt animates a button's press
    for 100 ms before it clicks."""
    control.queryAction().doAction(0)
    time.sleep(0.15)


def drive(program, events, seed, log):
    chooser = random.Random(seed)
    hostile = hostile_texts()
    counts = {"press": 0, "text": 0, "close under a message": 0, "OK": 0}
    program.start()
    for event in range(events):
        if not program.answering():
            program.start()
            continue
        windows = program.windows()
        if not windows:
            continue
        messages = [w for w in windows if quietly(w.getRole) in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)]
        others = [w for w in windows if w not in messages]
        roll = chooser.random()
        try:
            if messages and roll < 0.55:
                buttons, _ = controls_of(chooser.choice(messages))
                if buttons:
                    button = chooser.choice(buttons)
                    log(event, f"OK: {quietly(lambda: button.name)}")
                    press(button)
                    counts["OK"] += 1
                continue
            if messages and roll < 0.8 and others:
                # Closing a window, or the program, while a message waits on it.
                closers = [b for w in others for b in controls_of(w)[0] if quietly(lambda: b.name) in CLOSERS]
                if closers:
                    closer = chooser.choice(closers)
                    log(event, "close under a message: " + closer.name)
                    counts["close under a message"] += 1
                    press(closer)
                    continue
            if not others:
                continue
            window = chooser.choice(others)
            buttons, boxes = controls_of(window)
            if boxes and chooser.random() < 0.45:
                box = chooser.choice(boxes)
                text = chooser.choice(hostile if chooser.random() < 0.5 else ORDINARY)
                log(event, f"text {len(text)} characters into {box.name}")
                box.queryEditableText().setTextContents(text)
                counts["text"] += 1
            elif buttons:
                # 終了 ends the run: now and then, so that the windows have a life first.
                ending = [b for b in buttons if quietly(lambda: b.name) in ("終了する", "終了")]
                choices = [b for b in buttons if b not in ending]
                if ending and chooser.random() < 0.02 or not choices:
                    choices = ending
                button = chooser.choice(choices)
                log(event, f"press {button.name} in {window.name}")
                press(button)
                counts["press"] += 1
        except Failure:
            raise
        except Exception as error:  # an object that went away under the call
            log(event, f"missed: {error}".splitlines()[0])
        time.sleep(0.02)
    program.answering()
    program.check_output()
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the program to drive, e.g. build-sanitize/polkano")
    parser.add_argument("--events", type=int, default=500)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--hang-seconds", type=float, default=15,
                        help="how long the program may leave a call unanswered")
    parser.add_argument("--verbose", action="store_true", help="print every event and the program's output")
    arguments = parser.parse_args()
    if not os.environ.get(INSIDE):
        return run_inside_private_session(sys.argv[1:])

    def log(event, text):
        if arguments.verbose:
            print(f"{event}: {text}", flush=True)

    program = Program(os.path.abspath(arguments.program), arguments.hang_seconds)
    started = time.monotonic()
    try:
        counts = drive(program, arguments.events, arguments.seed, log)
    except Failure as failure:
        print(f"FAIL: {failure}")
        print("\n".join(program.lines[-60:]))
        program.stop()
        return 1
    program.stop()
    if arguments.verbose:
        print("\n".join(program.lines))
    print(f"PASS: {arguments.events} events with seed {arguments.seed} in {time.monotonic() - started:.0f} s, "
          f"{program.starts} starts of the program, " + ", ".join(f"{n} {what}" for what, n in counts.items()))
    return 0


if __name__ == "__main__":
    if os.environ.get(INSIDE):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib
        import pyatspi
    sys.exit(main())
