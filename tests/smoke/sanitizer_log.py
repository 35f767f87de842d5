#!/usr/bin/env python3
"""Sanitizer reports in a program's output.

  sanitizer_log.py LOG

Exits with status 1 and prints the first report when LOG holds an AddressSanitizer,
UndefinedBehaviorSanitizer or LeakSanitizer report, 0 otherwise. Leaks whose stacks hold only the
allocator's frames are let through: Mesa's driver is unloaded when the window system shuts down,
before the leak check, and what it kept has nothing else left to name it by. Its addresses are
shown as "(<unknown module>)" or, where a file mapped since took over its pages (seen: a second,
partial mapping of a library loaded at start), as an offset into that file; an offset that lies in
none of the file's code that calls (its executable sections but the PLT, whose stubs jump and
never call; its executable segments where it has no section table) cannot be a return address in
it and marks such a frame.
"""

import re
import struct
import sys

SANITIZER_MARKS = (
    "ERROR: AddressSanitizer",
    "ERROR: LeakSanitizer",
    "AddressSanitizer:DEADLYSIGNAL",
    "runtime error:",
    "ERROR: UndefinedBehaviorSanitizer",
)


def executable_segments(path):
    """The [start, end) offsets of the executable loaded segments of the 64-bit little-endian ELF
    file at path, or None when it cannot be read as one."""
    try:
        with open(path, "rb") as f:
            header = f.read(64)
            if len(header) < 64 or header[:6] != b"\x7fELF\x02\x01":
                return None
            phoff, = struct.unpack_from("<Q", header, 32)
            phentsize, phnum = struct.unpack_from("<HH", header, 54)
            f.seek(phoff)
            table = f.read(phentsize * phnum)
    except OSError:
        return None
    if phentsize < 56 or len(table) < phentsize * phnum:
        return None
    segments = []
    for i in range(phnum):
        kind, flags, _, vaddr, _, _, memsz = struct.unpack_from("<IIQQQQQ", table, i * phentsize)
        if kind == 1 and flags & 1:  # PT_LOAD, PF_X
            segments.append((vaddr, vaddr + memsz))
    return segments


def calling_code(path):
    """The [start, end) offsets of the code of the 64-bit little-endian ELF file at path where a
    return address can lie: its executable sections but the PLT's, or, without a section table,
    its executable loaded segments. None when it cannot be read as such a file."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return None
    if len(data) < 64 or data[:6] != b"\x7fELF\x02\x01":
        return None
    shoff, = struct.unpack_from("<Q", data, 40)
    shentsize, shnum, shstrndx = struct.unpack_from("<HHH", data, 58)
    if shoff == 0 or shnum == 0 or shentsize < 64 or shstrndx >= shnum or shoff + shentsize * shnum > len(data):
        return executable_segments(path)
    sections = [struct.unpack_from("<IIQQQQ", data, shoff + i * shentsize) for i in range(shnum)]
    _, _, _, _, names_at, names_size = sections[shstrndx]
    names = data[names_at:names_at + names_size]
    ranges = []
    for name_at, _, flags, addr, _, size in sections:
        name = names[name_at:names.find(b"\0", name_at)] if name_at < len(names) else b""
        if flags & 0x4 and not name.startswith(b".plt"):  # SHF_EXECINSTR
            ranges.append((addr, addr + size))
    return ranges


def outside_code(frame):
    """A frame shown only as "(file+0xoffset)" whose offset lies in none of that file's calling
    code: the address is not the file's."""
    shown = re.fullmatch(r"\s*\((/[^()]+)\+0x([0-9a-f]+)\)\s*", frame)
    if not shown:
        return False
    code = calling_code(shown.group(1))
    offset = int(shown.group(2), 16)
    return code is not None and not any(start <= offset < end for start, end in code)


def unattributed_leaks(text):
    """The number of leaks reported whose stacks hold only the allocator's frames and frames of
    no loaded module, or None when any leak has a frame elsewhere."""
    count = 0
    for block in re.split(r"\n(?=(?:Direct|Indirect) leak of )", text.split("ERROR: LeakSanitizer", 1)[1])[1:]:
        frames = re.findall(r"^\s+#\d+ 0x[0-9a-f]+ (.*)$", block.split("\n\n", 1)[0], re.M)
        if not frames:
            return None
        for frame in frames:
            # An address in no mapped module is shown as "(<unknown module>)", or as an offset
            # into a file mapped over it since: just past the runtime's mapping, or anywhere
            # outside the code of the file it is shown in.
            if not ("libasan.so" in frame or "asan_malloc" in frame or frame.strip() == "(<unknown module>)"
                    or outside_code(frame)):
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
