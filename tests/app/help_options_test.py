#!/usr/bin/env python3
"""The companion's options as its --hilfe lists them and as its manual pages,
English and German, describe them: the same options in all three, the
spellings with umlauts included, so that none is missing from one of them.

    help_options_test.py COMPANION MANUAL_FOLDER
"""
import re
import subprocess
import sys

OPTION = re.compile(r"--[a-zäöüß]+(?:-[a-zäöüß]+)*")
ROFF_LETTERS = {r"\(:a": "ä", r"\(:o": "ö", r"\(:u": "ü", r"\(:A": "Ä", r"\(:O": "Ö",
                r"\(:U": "Ü", r"\(ss": "ß"}


def help_options(companion):
    """The options of the option column (a line's leading words that begin
    with --) and those of the line that names the spellings with umlauts."""
    text = subprocess.run([companion, "--hilfe"], capture_output=True, check=True,
                          env={"LANG": "C.UTF-8"}).stdout.decode("utf-8")
    options = set()
    for line in text.splitlines():
        if line.startswith("  --"):
            for word in line.split():
                if not word.startswith("--"):
                    break
                options.add(OPTION.match(word).group())
        elif line.startswith("Auch mit Umlaut"):
            options.update(OPTION.findall(line))
    return options


def manual_options(path):
    """The options named in the tags of the OPTIONS section's paragraphs
    (the line after each .TP)."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    options, in_options = set(), False
    for number, line in enumerate(lines):
        if line.startswith(".SH"):
            in_options = line.split(None, 1)[1].strip('"') in ("OPTIONS", "OPTIONEN")
        elif in_options and line == ".TP":
            tag = lines[number + 1].replace(r"\-", "-")
            for roff, letter in ROFF_LETTERS.items():
                tag = tag.replace(roff, letter)
            tag = re.sub(r"\\f[BIRP]", "", tag)
            options.update(OPTION.findall(tag))
    return options


def main():
    companion, manuals = sys.argv[1:3]
    lists = {"--hilfe": help_options(companion)}
    for language in ("", "de/"):
        path = f"{manuals}/{language}varerazezidedev-tabelle.1"
        lists[path] = manual_options(path)
    every = set().union(*lists.values())
    failures = 0
    for source, options in lists.items():
        missing = sorted(every - options)
        if missing:
            print(f"{source} lacks {', '.join(missing)}")
            failures += 1
    # The spellings with umlauts that the companion takes.
    for spelling in ("--längengrad", "--süd", "--große-schrift"):
        if spelling not in every:
            print(f"no list names {spelling}")
            failures += 1
    print(f"{len(every)} options: {' '.join(sorted(every))}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
