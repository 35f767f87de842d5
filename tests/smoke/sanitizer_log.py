#!/usr/bin/env python3
"""Sanitizer reports in a program's output.

  sanitizer_log.py LOG

Exits with status 1 and prints the first report when LOG holds an AddressSanitizer,
UndefinedBehaviorSanitizer or LeakSanitizer report, 0 otherwise. Leaks whose stacks hold only the
allocator's frames are let through: Mesa's driver is unloaded when the window system shuts down,
before the leak check, and what it kept has nothing else left to name it by.
"""

import re
import sys

SANITIZER_MARKS = (
    "ERROR: AddressSanitizer",
    "ERROR: LeakSanitizer",
    "AddressSanitizer:DEADLYSIGNAL",
    "runtime error:",
    "ERROR: UndefinedBehaviorSanitizer",
)


def unattributed_leaks(text):
    """The number of leaks reported whose stacks hold only the allocator's frames and frames of
    no loaded module (shown as offsets past the sanitizer runtime), or None when any leak has a
    frame elsewhere."""
    count = 0
    for block in re.split(r"\n(?=(?:Direct|Indirect) leak of )", text.split("ERROR: LeakSanitizer", 1)[1])[1:]:
        frames = re.findall(r"^\s+#\d+ 0x[0-9a-f]+ (.*)$", block.split("\n\n", 1)[0], re.M)
        if not frames:
            return None
        for frame in frames:
            # An address in no mapped module is shown as "(<unknown module>)" or, where it lies
            # just past the runtime's mapping, as an offset into it.
            if not ("libasan.so" in frame or "asan_malloc" in frame or frame.strip() == "(<unknown module>)"):
                return None
        count += 1
    return count


def first_report(text):
    """The first report other than a leak of an unloaded library, or None."""
    lines = text.splitlines()
    for i, line in enumerate(lines):
        if any(mark in line for mark in SANITIZER_MARKS) and "LeakSanitizer" not in line:
            return "\n".join(lines[i:i + 30])
    if "ERROR: LeakSanitizer" in text and unattributed_leaks(text) is None:
        at = text.index("ERROR: LeakSanitizer")
        return "\n".join(text[at:].splitlines()[:40])
    return None


def main():
    with open(sys.argv[1], encoding="utf-8", errors="replace") as f:
        report = first_report(f.read())
    if report is None:
        return 0
    print("--- sanitizer report in " + sys.argv[1])
    print(report)
    return 1


if __name__ == "__main__":
    sys.exit(main())
