#!/usr/bin/env python3
"""Seeded random use of the real window under its own Xvfb.

Starts the program on a project (or on the built-in example, opened through the File menu) and
sends a bounded stream of input drawn from the seed: clicks on the widgets the UI recorder logs
and anywhere in the window, right clicks, drags, wheel turns, the shortcuts, texts typed into
quantity fields. File dialogs are answered by the stand-in zenity of stand_in/ (first on PATH,
no session bus, so neither a portal nor a real dialog can answer). At the end the window is
closed as a window manager would, unsaved changes discarded, so that the leak check runs.

Fails on any sanitizer report, on the program ending before the close, on a non-zero exit status
and on a frame that takes over 10 s: every input must be followed by a new frame (the program
logs one trace line per frame) within that time. The seed is printed first; the same seed sends
the same stream again:

  random_use.py --app build/asan/gui/quillvane --source . --seed 7 --project tests/smoke/data/loaded_frame.json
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
import time

from sanitizer_log import SANITIZER_MARKS, unattributed_leaks

FRAME_LIMIT = 10.0  # seconds a frame may take
WIDTH, HEIGHT = 1024, 700
SHORTCUTS = [
    "ctrl+z", "ctrl+shift+z", "ctrl+y", "ctrl+s", "ctrl+shift+s", "ctrl+o", "ctrl+n", "F5",
    "Escape", "1", "2", "3", "4", "n", "m", "b", "s", "l", "q", "Delete", "BackSpace", "Home",
    "g", "v", "ctrl+c", "ctrl+v", "ctrl+x", "Tab", "Return", "ctrl+a",
]
TEXTS = [
    "0", "1", "2.5", "-3", "12.75", "1e9", "-1e308", "1e999", "nan", "inf", "-0", "0.000001",
    "2.5 kN", "12 m", "3,5", "abc", "1/0", "((", "9999999999999999999999", "ä€ß", " ", "1" * 120,
]


class Failure(Exception):
    pass


def message_texts(source, message_id):
    """The texts of one message in every language catalogue."""
    texts = set()
    root = os.path.join(source, "gui", "i18n", "catalogs")
    pattern = re.compile(r"^" + re.escape(message_id) + r"\s*=\s*(.+?)\s*$")
    for language in os.listdir(root):
        for name in os.listdir(os.path.join(root, language)):
            with open(os.path.join(root, language, name), encoding="utf-8") as f:
                for line in f:
                    m = pattern.match(line)
                    if m:
                        texts.add(m.group(1))
    return texts


class Log:
    """Follows the program's log: frame lines, the latest recorded widgets, sanitizer reports."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = b""
        self.frames = 0
        self.widgets = []
        self.collecting = None
        self.reports = []

    def poll(self):
        with open(self.path, "rb") as f:
            f.seek(self.offset)
            data = f.read()
        self.offset += len(data)
        lines = (self.partial + data).split(b"\n")
        self.partial = lines.pop()
        for raw in lines:
            line = raw.decode("utf-8", "replace")
            if "quillvane::frame: frame " in line:
                self.frames += 1
                if self.collecting is not None:
                    self.widgets = self.collecting
                self.collecting = None
                continue
            at = line.find("quillvane::ui: widget ")
            if at >= 0:
                parts = line[at + len("quillvane::ui: widget "):].split(" ", 7)
                if len(parts) == 8:
                    try:
                        rect = tuple(float(v) for v in parts[3:7])
                    except ValueError:
                        continue
                    if self.collecting is None:
                        self.collecting = []
                    self.collecting.append((parts[0], parts[1] == "enabled", rect, parts[7]))
                continue
            if any(mark in line for mark in SANITIZER_MARKS):
                self.reports.append(line)

    def current_widgets(self):
        return self.collecting if self.collecting is not None else self.widgets


class Session:
    def __init__(self, args, work):
        self.args = args
        self.work = work
        self.rng = random.Random(args.seed)
        self.xvfb = None
        self.app = None
        self.window = None
        self.env = None
        self.log = None
        self.quit_texts = message_texts(args.source, "menu-file-quit")
        self.discard_texts = message_texts(args.source, "file-unsaved-discard")
        self.actions = 0
        self.history = []

    # ----- the display and the program

    def start_display(self):
        """A display of its own that answers clients, on a number far from the usual ones.

        Xvfb takes its lock atomically and writes the number once it listens; the first client's
        answer is still checked, since a server ending on a neighbouring number can take the
        socket with it. Tries another number when either fails."""
        rng = random.Random()  # not the seed's: the input stream must not depend on it
        for _ in range(20):
            number = str(300 + rng.randrange(700))
            read_fd, write_fd = os.pipe()
            xvfb = subprocess.Popen(
                ["Xvfb", ":" + number, "-displayfd", str(write_fd), "-screen", "0",
                 f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
                pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write_fd)
            with os.fdopen(read_fd, "rb") as r:
                written = r.readline().strip()
            env = dict(os.environ, DISPLAY=":" + number)
            if written == number.encode() and subprocess.run(
                    ["xdotool", "getdisplaygeometry"], env=env, stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL, timeout=30).returncode == 0:
                self.xvfb = xvfb
                return ":" + number
            xvfb.kill()
            xvfb.wait()
        raise Failure("Xvfb did not start")

    def start(self):
        display = self.start_display()
        stand_in = os.path.join(os.path.dirname(os.path.abspath(__file__)), "stand_in")
        env = {k: v for k, v in os.environ.items()
               if k not in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR")}
        env.update({
            "DISPLAY": display,
            "PATH": stand_in + os.pathsep + env.get("PATH", "/usr/bin:/bin"),
            "LIBGL_ALWAYS_SOFTWARE": "1",
            "NO_COLOR": "1",
            "QUILLVANE_CONFIG_DIR": os.path.join(self.work, "config"),
            "TMPDIR": self.work,
            "HOME": self.work,
            "QV_STAND_IN_DIR": self.work,
            "SPDLOG_LEVEL": "info,quillvane::frame=trace,quillvane::ui=debug",
            # A sanitizer's own exit status, told apart from the program's.
            "ASAN_OPTIONS": ":".join(o for o in (env.get("ASAN_OPTIONS"), "exitcode=23") if o),
        })
        self.env = env
        os.makedirs(os.path.join(self.work, "config"))
        os.makedirs(os.path.join(self.work, "out"))
        with open(os.path.join(self.work, "config", "settings.json"), "w") as f:
            f.write('{"theme": "light", "auto_solve": true}\n')
        with open(os.path.join(self.work, "dialogs"), "w") as f:
            f.write(f"{self.args.seed % 4}\n")
        garbage = bytes(self.rng.randrange(256) for _ in range(300))
        with open(os.path.join(self.work, "garbage.json"), "wb") as f:
            f.write(b'{"format": "quillvane", "nodes": [{"id": 1, "x": ' + garbage)
        argv = [self.args.app]
        if self.args.project != "example":
            shutil.copy(self.args.project, os.path.join(self.work, "pick.json"))
            project = os.path.join(self.work, "project.json")
            shutil.copy(self.args.project, project)
            argv.append(project)
        else:
            with open(os.path.join(self.work, "pick.json"), "w") as f:
                f.write("{}\n")
        self.log_file = open(os.path.join(self.work, "log"), "wb")
        self.app = subprocess.Popen(argv, env=env, stdout=self.log_file, stderr=subprocess.STDOUT,
                                    cwd=self.work)
        self.log = Log(os.path.join(self.work, "log"))
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline:
            self.check()
            ids = self.xdotool("search", "--name", "Quillvane", check=False).split()
            if ids and self.log.frames > 0:
                self.window = ids[0]
                break
            time.sleep(0.5)
        else:
            raise Failure("no window within 120 s")
        self.xdotool("windowmove", self.window, "0", "0")
        self.xdotool("windowsize", self.window, str(WIDTH), str(HEIGHT))
        self.settle()
        if self.args.project == "example":
            self.click_label("File")
            self.click_label("Open example project")
            for _ in range(100):
                if any("Opened the example project" in m for m in self.messages()):
                    break
                self.check()
                time.sleep(0.2)
            else:
                raise Failure("the example project did not open")

    def messages(self):
        with open(os.path.join(self.work, "log"), encoding="utf-8", errors="replace") as f:
            return [line for line in f if "quillvane::messages" in line]

    def xdotool(self, *argv, check=True):
        run = subprocess.run(["xdotool", *argv], env=self.env, capture_output=True, text=True, timeout=30)
        if check and run.returncode != 0:
            raise Failure(f"xdotool {' '.join(argv)}: {run.stderr.strip()}")
        return run.stdout

    def check(self):
        self.log.poll()
        # Leaks are reported at the exit and judged there.
        reports = [r for r in self.log.reports if "LeakSanitizer" not in r]
        if reports:
            raise Failure("sanitizer report: " + reports[0].strip())
        if self.app.poll() is not None:
            raise Failure(f"the program ended with status {self.app.returncode}")

    def wait_frame(self, before, what):
        """A frame after the input, within the limit."""
        start = time.monotonic()
        while True:
            self.check()
            if self.log.frames > before:
                return
            if time.monotonic() - start > FRAME_LIMIT:
                # One more input: a frame may still be waiting for an event.
                self.xdotool("mousemove", "--window", self.window, "1", "1", check=False)
                time.sleep(0.5)
                self.check()
                if self.log.frames > before:
                    return
                raise Failure(f"no frame within {FRAME_LIMIT:.0f} s after {what}")
            time.sleep(0.05)

    def settle(self, quiet=0.3, cap=1.5):
        start = time.monotonic()
        last, since = self.log.frames, time.monotonic()
        while time.monotonic() - start < cap:
            time.sleep(0.05)
            self.check()
            if self.log.frames != last:
                last, since = self.log.frames, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def send(self, what, *argv):
        self.actions += 1
        self.history.append(what)
        if self.args.verbose:
            print(f"{self.actions}: {what}", flush=True)
        before = self.log.frames
        self.xdotool(*argv)
        self.wait_frame(before, what)
        self.settle()

    def find(self, label):
        """The rectangle of the enabled widget shown as `label` (after any icon)."""
        for kind, enabled, rect, text in reversed(self.log.current_widgets()):
            text = text.strip()
            if enabled and (text == label or text.endswith(" " + label)):
                return rect
        return None

    def click_label(self, label):
        for _ in range(20):
            rect = self.find(label)
            if rect:
                x, y = int((rect[0] + rect[2]) / 2), int((rect[1] + rect[3]) / 2)
                self.send(f"click {label!r}", "mousemove", "--window", self.window, str(x), str(y), "click", "1")
                return
            self.xdotool("mousemove", "--window", self.window, str(self.rng.randrange(2, 6)), "2")
            self.settle()
        raise Failure(f"no widget {label!r}")

    # ----- the random stream

    def clickable(self):
        found = []
        for kind, enabled, rect, text in self.log.current_widgets():
            label = text.strip()
            if not enabled or rect[2] <= rect[0] or rect[3] <= rect[1]:
                continue
            if not (0 <= rect[0] < WIDTH and 0 <= rect[1] < HEIGHT):
                continue
            # Quit is the one entry that ends the program; Discard only ends it after a close.
            if any(label.endswith(t) for t in self.quit_texts):
                continue
            found.append((kind, rect, label))
        return found

    def point(self):
        return self.rng.randrange(2, WIDTH - 2), self.rng.randrange(2, HEIGHT - 2)

    def inside(self, rect):
        x0, y0, x1, y1 = rect
        x = self.rng.uniform(x0 + 1, max(x0 + 1, x1 - 1))
        y = self.rng.uniform(y0 + 1, max(y0 + 1, y1 - 1))
        return str(int(min(max(x, 1), WIDTH - 2))), str(int(min(max(y, 1), HEIGHT - 2)))

    def step(self):
        r = self.rng
        w = self.window
        kind = r.choices(["widget", "click", "right", "drag", "wheel", "key", "text"],
                         weights=[34, 14, 5, 12, 8, 15, 12])[0]
        widgets = self.clickable()
        if kind == "widget" and widgets:
            _, rect, label = r.choice(widgets)
            x, y = self.inside(rect)
            self.send(f"click {label!r} at {x},{y}", "mousemove", "--window", w, x, y, "click", "1")
        elif kind == "text":
            fields = [wd for wd in widgets if wd[0] == "field"]
            if fields:
                _, rect, label = r.choice(fields)
                x, y = self.inside(rect)
            else:
                label = "?"
                x, y = map(str, self.point())
            text = r.choice(TEXTS)
            end = r.choice(["Return", "Tab", "Escape", "Return"])
            self.send(f"type {text!r} + {end} into {label!r} at {x},{y}", "mousemove", "--window", w, x, y,
                      "click", "1", "sleep", "0.2", "key", "ctrl+a", "type", "--delay", "15", "--", text)
            self.send(f"key {end}", "key", end)
        elif kind == "right":
            x, y = map(str, self.point())
            self.send(f"right click at {x},{y}", "mousemove", "--window", w, x, y, "click", "3")
        elif kind == "drag":
            x, y = self.point()
            button = r.choice(["1", "1", "1", "3"])
            argv = ["mousemove", "--window", w, str(x), str(y), "mousedown", button]
            for _ in range(r.randrange(2, 8)):
                x = min(max(x + r.randrange(-150, 151), 2), WIDTH - 2)
                y = min(max(y + r.randrange(-150, 151), 2), HEIGHT - 2)
                argv += ["sleep", "0.05", "mousemove", "--window", w, str(x), str(y)]
            argv += ["sleep", "0.05", "mouseup", button]
            self.send(f"drag {button} to {x},{y}", *argv)
        elif kind == "wheel":
            x, y = map(str, self.point())
            button = r.choice(["4", "5"])
            times = str(r.randrange(1, 6))
            if r.random() < 0.25:
                self.send(f"ctrl+wheel {button}x{times} at {x},{y}", "mousemove", "--window", w, x, y,
                          "keydown", "ctrl", "click", "--repeat", times, "--delay", "30", button, "keyup", "ctrl")
            else:
                self.send(f"wheel {button}x{times} at {x},{y}", "mousemove", "--window", w, x, y,
                          "click", "--repeat", times, "--delay", "30", button)
        elif kind == "key":
            key = r.choice(SHORTCUTS)
            self.send(f"key {key}", "key", key)
        else:
            x, y = map(str, self.point())
            self.send(f"click at {x},{y}", "mousemove", "--window", w, x, y, "click", "1")

    # ----- the end

    def close(self):
        """Closes the window as a window manager would and discards the changes."""
        for _ in range(3):
            self.send("key Escape", "key", "Escape")
        for _ in range(4):
            close = os.path.join(os.path.dirname(os.path.abspath(__file__)), "close_window.py")
            subprocess.run([sys.executable, close, "Quillvane"], env=self.env, timeout=30)
            for _ in range(100):
                time.sleep(0.1)
                if self.app.poll() is not None:
                    return
                self.check()
            self.settle()
            for text in self.discard_texts:
                rect = self.find(text)
                if rect:
                    x, y = int((rect[0] + rect[2]) / 2), int((rect[1] + rect[3]) / 2)
                    self.xdotool("mousemove", "--window", self.window, str(x), str(y), "click", "1")
                    break
            for _ in range(600):
                if self.app.poll() is not None:
                    return
                time.sleep(0.1)
            self.send("key Escape", "key", "Escape")
        raise Failure("the program did not end after the close requests")

    def finish(self):
        """The exit status and what the log holds after the program ended."""
        status = self.app.wait(timeout=120)
        self.log.poll()
        with open(os.path.join(self.work, "log"), encoding="utf-8", errors="replace") as f:
            text = f.read()
        reports = [r for r in self.log.reports if "LeakSanitizer" not in r]
        if reports:
            raise Failure("sanitizer report: " + reports[0].strip())
        if "ERROR: LeakSanitizer" in text:
            leaks = unattributed_leaks(text)
            if leaks is None:
                raise Failure("sanitizer report: LeakSanitizer: detected memory leaks")
            # Mesa's driver is unloaded when the window system shuts down, before the leak check:
            # what it kept has no frame but the allocator's left to name it by.
            print(f"random use: {leaks} leak(s) only in a library unloaded before the check (Mesa)")
            if status == 23:
                status = 0
        if status != 0:
            raise Failure(f"exit status {status} after the close")

    def stop(self):
        for process in (self.app, self.xvfb):
            if process and process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=20)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--app", required=True, help="the quillvane executable")
    parser.add_argument("--source", required=True, help="the source tree (for the message catalogues)")
    parser.add_argument("--project", required=True, help="a project file, or 'example'")
    parser.add_argument("--seed", type=int, default=None, help="the seed (default: from the clock)")
    parser.add_argument("--seconds", type=float, default=60.0, help="how long the input goes on")
    parser.add_argument("--actions", type=int, default=100000, help="at most this many inputs")
    parser.add_argument("--keep", action="store_true", help="keep the temporary directory")
    parser.add_argument("--verbose", action="store_true", help="print every input")
    args = parser.parse_args()
    if args.seed is None:
        args.seed = int(time.time() * 1000) % 1000000
    args.app = os.path.abspath(args.app)
    project_name = "example" if args.project == "example" else os.path.basename(args.project)
    print(f"random use: seed {args.seed} on {project_name} for {args.seconds:.0f} s", flush=True)
    work = tempfile.mkdtemp(prefix="qv-random-use-")
    session = Session(args, work)
    started = time.monotonic()
    failed = None
    try:
        session.start()
        input_started = time.monotonic()
        while session.actions < args.actions and time.monotonic() - input_started < args.seconds:
            session.step()
        session.close()
        session.finish()
    except (Failure, subprocess.TimeoutExpired) as e:
        failed = str(e)
    finally:
        session.stop()
    elapsed = time.monotonic() - started
    if failed:
        print(f"FAIL (seed {args.seed}, after {session.actions} inputs, {elapsed:.0f} s): {failed}")
        print("--- the last inputs")
        for what in session.history[-15:]:
            print("  " + what)
        print("--- the log (without the widget lines)")
        with open(os.path.join(work, "log"), encoding="utf-8", errors="replace") as f:
            lines = [l for l in f if "quillvane::ui: widget" not in l and "quillvane::frame: frame" not in l]
        sys.stdout.writelines(lines[-200:])
        print(f"replay: {sys.argv[0]} --app {args.app} --source {args.source} --project {args.project} "
              f"--seed {args.seed} --seconds {args.seconds:.0f}")
        print(f"kept: {work}")
        return 1
    print(f"random use: seed {args.seed}: {session.actions} inputs, {session.log.frames} frames, "
          f"{elapsed:.0f} s, no report")
    if args.keep:
        print(f"kept: {work}")
    else:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
