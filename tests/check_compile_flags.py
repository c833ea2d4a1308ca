#!/usr/bin/env python3
"""Every compiled file of the build must have -ffp-contract=off and no fast-math:
the printed seconds depend on each single-precision rounding."""
import json
import sys

commands = json.load(open(sys.argv[1]))
bad = []
for entry in commands:
    line = entry.get("command") or " ".join(entry.get("arguments", []))
    if "-ffp-contract=off" not in line or "-ffast-math" in line or "-Ofast" in line:
        bad.append(entry["file"])
if not commands:
    sys.exit("no compile commands found")
if bad:
    sys.exit("files compiled without exact floating point:\n  " + "\n  ".join(bad))
print(f"{len(commands)} files compiled with -ffp-contract=off and without fast-math")
