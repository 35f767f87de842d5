#!/usr/bin/env python3
"""The scripted runs' judgement of sanitizer output: which logs fail a run, and that a run of
lib.sh fails on a report even when its own steps passed."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sanitizer_log import first_report  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

MESA_LEAK = """
=================================================================
==7==ERROR: LeakSanitizer: detected memory leaks

Direct leak of 112 byte(s) in 1 object(s) allocated from:
    #0 0x7f1 in __interceptor_calloc ../../../../src/libsanitizer/asan/asan_malloc_linux.cpp:77
    #1 0x7f2  (/usr/lib/x86_64-linux-gnu/libasan.so.8+0x2d3f1)

SUMMARY: AddressSanitizer: 112 byte(s) leaked in 1 allocation(s).
"""
OUR_LEAK = """
==7==ERROR: LeakSanitizer: detected memory leaks

Direct leak of 40 byte(s) in 1 object(s) allocated from:
    #0 0x7f1 in operator new(unsigned long) ../../../../src/libsanitizer/asan/asan_new_delete.cpp:95
    #1 0x55a in qv::gui::open_window gui/app/frame.cpp:12

SUMMARY: AddressSanitizer: 40 byte(s) leaked in 1 allocation(s).
"""
# The same leak where the unloaded driver's addresses lie in no mapped module.
MESA_LEAK_UNMAPPED = MESA_LEAK.replace("(/usr/lib/x86_64-linux-gnu/libasan.so.8+0x2d3f1)",
                                       "(<unknown module>)")
TWO_LEAKS = OUR_LEAK.replace("\nSUMMARY", MESA_LEAK.split("memory leaks\n", 1)[1].split("\nSUMMARY")[0] + "\nSUMMARY")


class FirstReport(unittest.TestCase):
    def test_logs(self):
        cases = [
            ("clean", "info quillvane: starting\ntrace quillvane::frame: frame 1 presented\n", False),
            ("use after free", "==7==ERROR: AddressSanitizer: heap-use-after-free on address 0x6\n", True),
            ("deadly signal", "AddressSanitizer:DEADLYSIGNAL\n==7==ERROR: AddressSanitizer: SEGV\n", True),
            ("undefined behaviour", "gui/app/frame.cpp:3:7: runtime error: signed integer overflow\n", True),
            ("leak of an unloaded library", MESA_LEAK, False),
            ("leak of an unloaded library, in no module", MESA_LEAK_UNMAPPED, False),
            ("leak with a frame of ours", OUR_LEAK, True),
            ("both leaks", TWO_LEAKS, True),
        ]
        for name, text, reported in cases:
            with self.subTest(name):
                self.assertEqual(first_report(text) is not None, reported)


def write_library(path, sections=False):
    """A 64-bit ELF file of two loaded segments: read-only at [0, 0x1000), code at [0x1000, 0x2000);
    with `sections`, also a section table that splits the code into .plt [0x1000, 0x1100) and
    .text [0x1100, 0x2000)."""
    names = b"\0.shstrtab\0.plt\0.text\0"
    table_at = 64 + 2 * 56 + len(names)
    header = b"\x7fELF\x02\x01\x01" + bytes(9) + struct.pack(
        "<HHIQQQIHHHHHH", 3, 62, 1, 0, 64, table_at if sections else 0, 0, 64, 56, 2, 64, 4 if sections else 0,
        1 if sections else 0)
    segments = b"".join(struct.pack("<IIQQQQQQ", 1, flags, start, start, start, 0x1000, 0x1000, 0x1000)
                        for flags, start in ((4, 0), (5, 0x1000)))
    table = b"".join(struct.pack("<IIQQQQIIQQ", name, kind, flags, addr, offset, size, 0, 0, 1, 0)
                     for name, kind, flags, addr, offset, size in (
                         (0, 0, 0, 0, 0, 0),
                         (1, 3, 0, 0, 64 + 2 * 56, len(names)),  # .shstrtab
                         (11, 1, 6, 0x1000, 0x1000, 0x100),      # .plt, alloc + exec
                         (16, 1, 6, 0x1100, 0x1100, 0xf00)))     # .text
    with open(path, "wb") as f:
        f.write(header + segments + (names + table if sections else b""))


class LeakFrames(unittest.TestCase):
    """A leak's frame shown as an offset into a file is the file's only where the offset lies in
    its code: elsewhere the address was an unloaded library's, its pages taken by a file mapped
    since."""

    def test_offsets(self):
        with tempfile.TemporaryDirectory() as tmp:
            library = os.path.join(tmp, "libdriver.so.1")
            write_library(library)
            sectioned = os.path.join(tmp, "libsections.so.1")
            write_library(sectioned, sections=True)
            not_elf = os.path.join(tmp, "libtext.so.1")
            with open(not_elf, "w") as f:
                f.write("not a library\n")
            cases = [
                ("offset in the read-only segment", library, "0xed5", False),
                ("offset past every segment", library, "0x16ed5", False),
                ("offset in the code", library, "0x1ed5", True),
                ("offset in the PLT, whose stubs never call", sectioned, "0x10d5", False),
                ("offset in the text", sectioned, "0x1ed5", True),
                ("offset in the read-only segment, with sections", sectioned, "0xed5", False),
                ("file that is no ELF file", not_elf, "0xed5", True),
                ("file that is gone", os.path.join(tmp, "libgone.so.1"), "0xed5", True),
            ]
            for name, path, offset, reported in cases:
                with self.subTest(name):
                    shown = path + "+" + offset
                    text = MESA_LEAK.replace("/usr/lib/x86_64-linux-gnu/libasan.so.8+0x2d3f1", shown)
                    self.assertEqual(first_report(text) is not None, reported)


class HelperRun(unittest.TestCase):
    """A run whose program printed a report fails, whatever its own checks said."""

    def run_script(self, program_output):
        with tempfile.TemporaryDirectory() as tmp:
            fake = os.path.join(tmp, "fake")
            with open(fake, "w") as f:
                f.write("#!/bin/sh\nprintf '%s' \"$1\"\n")
            os.chmod(fake, 0o755)
            script = ('source "$1/lib.sh"; smoke_setup --no-display; smoke_start "$2" "$3"; '
                      'wait_exit; [[ $status -eq 0 ]] || fail "status $status"; echo steps passed')
            return subprocess.run(["bash", "-c", script, "_", HERE, fake, program_output],
                                  capture_output=True, text=True, timeout=60)

    def test_report_fails_the_run(self):
        for name, output, code in [("clean", "done\n", 0),
                                   ("report", "==7==ERROR: AddressSanitizer: stack-buffer-overflow\n", 1),
                                   ("unloaded library's leak", MESA_LEAK, 0)]:
            with self.subTest(name):
                run = self.run_script(output)
                self.assertIn("steps passed", run.stdout)
                self.assertEqual(run.returncode, code, run.stdout + run.stderr)


if __name__ == "__main__":
    unittest.main()
