#!/usr/bin/python3
"""Runs a command on a desktop of its own, as a school laptop has one.

    desktop_session.py x11 COMMAND...      an X server of 1366 × 768 with the openbox
                                           window manager, which frames every window,
                                           and a tint2 taskbar along the bottom edge
                                           that reserves its height (a strut)
    desktop_session.py wayland COMMAND...  the weston compositor, headless, with an
                                           output of 1366 × 768, reached through a
                                           socket in a private runtime folder

The command runs with DISPLAY or WAYLAND_DISPLAY set to the new desktop and
QT_QPA_PLATFORM to match; its exit status is this script's. A desktop that cannot
start (a package missing, a server that dies) is a failure with the reason, never
a skip: the packages come from debian/control through scripts/setup. Nothing here
waits on the clock beyond a generous guard against a hang.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1366, 768
PANEL_HEIGHT = 30
HANG_GUARD_SECONDS = 60

# A taskbar along the bottom edge, as on the school laptops, that keeps windows
# off its height.
TINT2_CONFIG = f"""\
panel_items = T
panel_position = bottom center horizontal
panel_size = 100% {PANEL_HEIGHT}
panel_layer = top
strut_policy = follow_size
autohide = 0
"""


class Failure(Exception):
    pass


def require(*tools):
    for tool, package in tools:
        if not shutil.which(tool):
            raise Failure(f"{tool} is missing: install the package {package} (scripts/setup installs it)")


def start(command, env, log):
    return subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)


def wait_until(condition, what, servers):
    """Polls condition until it holds; a server that died or the hang guard fails the run."""
    deadline = time.monotonic() + HANG_GUARD_SECONDS
    while not condition():
        for server in servers:
            if server.poll() is not None:
                raise Failure(f"{server.args[0]} ended with status {server.returncode} before {what}")
        if time.monotonic() > deadline:
            raise Failure(f"{what} did not happen within {HANG_GUARD_SECONDS} s")
        time.sleep(0.05)


def x11_desktop(folder, log, servers):
    require(("Xvfb", "xvfb"), ("openbox", "openbox"), ("tint2", "tint2"))
    # -displayfd lets the server pick a free display itself, so that runs side by
    # side never race for one.
    reader, writer = os.pipe()
    servers.append(subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                                     "-nolisten", "tcp", "-noreset"],
                                    pass_fds=(writer,), stdout=log, stderr=subprocess.STDOUT))
    os.close(writer)
    with os.fdopen(reader) as display:
        number = display.readline().strip()
    if not number:
        raise Failure("Xvfb did not start")
    env = dict(os.environ, DISPLAY=":" + number, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=folder)
    env.pop("XAUTHORITY", None)
    env.pop("WAYLAND_DISPLAY", None)
    config = os.path.join(folder, "tint2rc")
    with open(config, "w", encoding="utf-8") as file:
        file.write(TINT2_CONFIG)
    servers.append(start(["openbox"], env, log))
    servers.append(start(["tint2", "-c", config], env, log))
    # The test itself waits until the window manager has taken the panel's strut
    # off the screen's available area: that is what it measures against.
    return env


def wayland_desktop(folder, log, servers):
    require(("weston", "weston"), ("qtpaths6", "qt6-base-dev-tools"))
    plugins = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_PLUGINS"], capture_output=True, text=True)
    if not os.path.exists(os.path.join(plugins.stdout.strip(), "platforms", "libqwayland-generic.so")):
        raise Failure("Qt's Wayland platform plugin is missing: install the package qt6-wayland")
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    socket = "polkano-test"
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
    env.pop("DISPLAY", None)
    servers.append(start(["weston", "--backend=headless-backend.so", f"--width={WIDTH}", f"--height={HEIGHT}",
                          f"--socket={socket}", "--idle-time=0", "--no-config"], env, log))
    wait_until(lambda: os.path.exists(os.path.join(runtime, socket)), "weston opened its socket", servers)
    return env


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("x11", "wayland"):
        sys.exit(__doc__)
    servers = []
    with tempfile.TemporaryDirectory(prefix="polkano-desktop-") as folder, \
            open(os.path.join(folder, "servers.log"), "w+", encoding="utf-8") as log:
        try:
            desktop = x11_desktop if sys.argv[1] == "x11" else wayland_desktop
            env = desktop(folder, log, servers)
            status = subprocess.run(sys.argv[2:], env=env).returncode
            for server in servers:
                if server.poll() is not None:
                    print(f"FAIL: {server.args[0]} ended with status {server.returncode} during the test")
                    status = status or 1
        except Failure as failure:
            print(f"FAIL: the {sys.argv[1]} desktop could not start: {failure}")
            status = 1
        finally:
            for server in reversed(servers):
                server.terminate()
                server.wait()
        if status != 0:
            log.seek(0)
            print("What the desktop's servers said:\n" + log.read()[-4000:])
    return status


if __name__ == "__main__":
    sys.exit(main())
