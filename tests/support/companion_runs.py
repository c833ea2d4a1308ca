"""What the document tests in Python share: their command line, runs of the
companion program and conversions by LibreOffice.

The tests put this folder on sys.path themselves, so that each runs as CTest
starts it and by hand alike.
"""

import argparse
import os
import shutil
import subprocess
import tempfile
from pathlib import Path


def test_arguments(fonts=False):
    """--companion PROGRAM and --work FOLDER (with fonts=True also --fonts
    FONTCONFIG-FILE); the work folder is made afresh."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--companion", required=True)
    if fonts:
        parser.add_argument("--fonts", required=True)
    parser.add_argument("--work", required=True, type=Path)
    args = parser.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    args.work.mkdir(parents=True)
    return args


def run_companion(companion, folder, place, year, latitude, longitude, options=(), file_format=None):
    """Runs the companion for one place and year into folder; what it printed."""
    command = [companion, "--ortsname", place, "--jahr", str(year), "--breitengrad", latitude,
               "--laengengrad", longitude]
    if file_format:
        command += ["--format", file_format]
    command += ["--ordner", str(folder)] + list(options)
    result = subprocess.run(command, capture_output=True, text=True, timeout=60)
    assert result.returncode == 0, f"{command}: {result.stderr}"
    return result.stdout


def convert_with_libreoffice(paths, target, folder, fonts=None, infilter=None):
    """Converts the files to the target format into folder with a LibreOffice
    profile and a home of its own (its settings back end, dconf, writes
    ~/.cache and ~/.config otherwise) and, given, the fontconfig file fonts;
    the finished process, whose output tells why a file is missing."""
    profile = tempfile.mkdtemp(prefix="libreoffice-profile-")
    home = os.path.join(profile, "home")
    os.makedirs(os.path.join(home, ".config"))
    if not fonts:
        # The machine's fonts as the user has them set up.
        user_fonts = os.path.join(os.environ.get("XDG_CONFIG_HOME")
                                  or os.path.join(os.path.expanduser("~"), ".config"), "fontconfig")
        if os.path.isdir(user_fonts):
            os.symlink(user_fonts, os.path.join(home, ".config", "fontconfig"))
    command = ["soffice", f"-env:UserInstallation=file://{profile}", "--headless"]
    if infilter:
        command.append(f"--infilter={infilter}")
    command += ["--convert-to", target, "--outdir", str(folder)] + [str(path) for path in paths]
    env = {k: v for k, v in os.environ.items()
           if k not in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME")}
    env["HOME"] = home
    if fonts:
        env["FONTCONFIG_FILE"] = str(Path(fonts).resolve())
    try:
        return subprocess.run(command, capture_output=True, text=True, timeout=240, env=env)
    finally:
        shutil.rmtree(profile, ignore_errors=True)
