#!/usr/bin/env python3
"""The Windows executables as they go to users: each carries the manifest
(common controls 6, per-monitor DPI awareness, Windows 10 and 11), the icon
and the version information (the program's name as its description, the
licence), is stripped, reaches the system's texts only through the wide
(...W) functions, and imports no function of Windows 8.1 or 10 (an older
Windows would refuse to load it instead of letting it say what it needs); the zip holds both executables and
the data folder, the same files as the build, and the licence and the
German readme as Notepad reads them (Windows line ends, the readme UTF-8
with a byte-order mark).

Usage: check-executables.py OBJDUMP ZIP EXECUTABLE...
"""

import re
import subprocess
import sys
import zipfile
from pathlib import Path

# Resource types of the .rsrc directory.
ICON, GROUP_ICON, VERSION, MANIFEST = 3, 14, 16, 24

# ANSI functions that the compiler's runtime and the thread library import
# for themselves, never with a text of the program; DirectInputCreateA is
# the DirectInput 7 keyboard check, which has no wide twin.
ALLOWED_ANSI = {"CreateEventA", "CreateSemaphoreA", "FormatMessageA", "GetModuleHandleA",
                "GetStartupInfoA", "OutputDebugStringA", "DirectInputCreateA"}

# The name Task Manager shows for each program.
DESCRIPTIONS = {"varerazezidedev.exe": "Varerazezidedev",
                "varerazezidedev-tabelle.exe": "Varerazezidedev-Tabelle"}

# Functions newer than Windows 7 that the programs look up at run time.
NEWER_FUNCTIONS = {"GetDpiForWindow", "SystemParametersInfoForDpi", "GetSystemMetricsForDpi",
                   "AdjustWindowRectExForDpi", "GetDpiForMonitor"}

MANIFEST_PIECES = [
    b'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"',
    b"<dpiAwareness",
    b"PerMonitorV2",
    b'<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>',
    b"<longPathAware",
]


def utf16(text):
    return text.encode("utf-16-le")


def check_executable(objdump, exe, problems):
    name = exe.name
    private = subprocess.run([objdump, "-p", str(exe)], capture_output=True, text=True,
                             check=True).stdout
    types = {int(m, 16) for m in re.findall(r"^[0-9a-f]{3}   Entry: ID: 0x([0-9a-f]+)", private,
                                             re.MULTILINE)}
    for kind, label in ((ICON, "icon"), (GROUP_ICON, "icon group"), (VERSION, "version"),
                        (MANIFEST, "manifest")):
        if kind not in types:
            problems.append(f"{name}: no {label} resource (types {sorted(types)})")

    data = exe.read_bytes()
    for piece in MANIFEST_PIECES:
        if piece not in data:
            problems.append(f"{name}: the manifest lacks {piece.decode()}")
    for key, value in (("ProductName", "Varerazezidedev"), ("OriginalFilename", name),
                       ("FileDescription", DESCRIPTIONS.get(name)),
                       ("LegalCopyright", None), ("FileVersion", None)):
        at = data.find(utf16(key) + b"\0\0")
        if at < 0:
            problems.append(f"{name}: no {key} in the version information")
        elif value and utf16(value) + b"\0\0" not in data[at:at + 200]:
            problems.append(f"{name}: {key} is not {value}")
    if utf16("GPL-3.0-or-later") not in data:
        problems.append(f"{name}: the version information does not name the licence")

    header = subprocess.run([objdump, "-f", str(exe)], capture_output=True, text=True,
                            check=True).stdout
    if "HAS_SYMS" in header or "HAS_DEBUG" in header:
        problems.append(f"{name}: not stripped")

    imports, dll = set(), ""
    for line in private.splitlines():
        if "DLL Name:" in line:
            dll = line.split("DLL Name:")[1].strip()
        elif re.match(r"^\t[0-9a-f]+\t", line):
            imports.add((dll, line.split()[-1]))
    ansi = sorted(f"{d} {f}" for d, f in imports
                  if re.search(r"[a-z0-9]A$", f) and f not in ALLOWED_ANSI)
    if ansi:
        problems.append(f"{name}: imports ANSI functions {', '.join(ansi)}")
    newer = sorted(f for _, f in imports if f in NEWER_FUNCTIONS)
    if newer:
        problems.append(f"{name}: imports {', '.join(newer)}, which Windows before 10 lacks")
    print(f"{name}: {exe.stat().st_size} bytes, resources {sorted(types)}, {len(imports)} imports")


def check_zip_texts(archive, names, problems):
    for member, start, words in (
            ("Varerazezidedev/LICENSE.txt", b"", ["GNU GENERAL PUBLIC LICENSE", "Version 3"]),
            ("Varerazezidedev/LIESMICH.txt", b"\xef\xbb\xbf",
             ["varerazezidedev.exe", "varerazezidedev-tabelle.exe", "Dokumente", "<Ortsname>.pdf",
              "GNU General Public License", "Version 3", "LICENSE.txt"])):
        if member not in names:
            problems.append(f"the zip lacks {member}")
            continue
        data = archive.read(member)
        if not data.startswith(start) or data[len(start):].startswith(b"\xef\xbb\xbf"):
            problems.append(f"{member}: its start is {data[:3]!r}")
        if data.count(b"\n") != data.count(b"\r\n") or b"\r\n" not in data:
            problems.append(f"{member}: not every line ends in CR LF")
        try:
            text = data.decode("utf-8-sig")
        except UnicodeDecodeError as error:
            problems.append(f"{member}: not UTF-8 ({error})")
            continue
        for word in words:
            if word not in text:
                problems.append(f"{member}: does not name {word!r}")
        if member.endswith("LIESMICH.txt") and "für" not in text:
            problems.append(f"{member}: the umlauts are lost")


def main():
    objdump, zip_path, *executables = sys.argv[1:]
    problems = []
    for exe in map(Path, executables):
        check_executable(objdump, exe, problems)

    with zipfile.ZipFile(zip_path) as archive:
        names = set(archive.namelist())
        wanted = {f"Varerazezidedev/{Path(e).name}" for e in executables} | {
            "Varerazezidedev/DatenA/Info.txt", "Varerazezidedev/DatenA/Zeitzonenkarte.jpg",
            "Varerazezidedev/DatenA/Orte.dat"}
        for missing in sorted(wanted - names):
            problems.append(f"the zip lacks {missing}")
        for exe in map(Path, executables):
            member = f"Varerazezidedev/{exe.name}"
            if member in names and archive.read(member) != exe.read_bytes():
                problems.append(f"the zip's {exe.name} is not the one built")
        check_zip_texts(archive, names, problems)
        print(f"{zip_path}: {len(names)} entries")

    for problem in problems:
        print("FAIL:", problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
