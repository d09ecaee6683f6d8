#!/usr/bin/python3
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a real screen reader says while the program is used.

Run inside `a11ysession.sh --orca LOG`: Orca runs and logs every utterance.
The program is driven by real keys and clicks; after each action the text
the user would see (read over AT-SPI) is noted, and at the end Orca's log must
hold, in the same order, an utterance for each: a pick by keys, an arrow step,
a go-to, the info line, a pick by mouse, the end of a spin, a covered riddle
and its uncovered answer, and a message box. Exit status 0 when it does.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from atspitools import check, collection, failures, named, pump
from journeys import Session, click, flat, typed, wait
from journeys import key as press

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\{'established'", re.S)


def utterances(log):
    with open(log, encoding="utf-8", errors="replace") as f:
        return [flat(u) for u in SPOKEN.findall(f.read())]


def stop_orca():
    pid = int(os.environ["ORCA_PID"])
    os.kill(pid, signal.SIGTERM)
    for _ in range(50):
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            return
        time.sleep(0.1)


def program_without(program, missing):
    """A copy of the program's folder whose data lacks the file `missing`."""
    folder = tempfile.mkdtemp()
    source = os.path.dirname(os.path.abspath(program))
    shutil.copy(program, folder)
    shutil.copytree(os.path.join(source, "data"), os.path.join(folder, "data"))
    os.remove(os.path.join(folder, "data", missing))
    os.symlink(os.path.join(source, "images"), os.path.join(folder, "images"))
    return os.path.join(folder, os.path.basename(program))


def key(*names):
    """Keys at a listener's pace: Orca reads a changed object when it comes
    to its event, so the next action waits until it has had time to speak."""
    press(*names)
    time.sleep(2.5)


def tap(obj):
    click(obj)
    time.sleep(2.5)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--log", required=True, help="Orca's debug log")
    args = parser.parse_args()

    expected = []  # (what, text that an utterance must hold)

    def heard(what, *texts):
        expected.append((what, [flat(t) for t in texts if t]))

    s = Session(args.program)
    try:
        # Orca is ready once it says so (its log is written in blocks, so the
        # line may come late: this is a wait, not a check).
        pump(lambda: "Startup complete" in open(args.log, errors="replace").read(), limit=20)
        time.sleep(2)  # Orca greets the window first
        key("Right")
        key("Return")
        wait(lambda: s.entry()[0] == collection(args.source, 1)[0])
        heard("a pick by keys", *s.entry())
        before = s.entry()[1]
        key("Right")
        wait(lambda: s.entry()[1] != before)
        heard("an arrow step", *s.entry())
        press("ctrl+g")
        typed("5")
        key("Return")
        wait(lambda: flat(s.entry()[1]) != flat(before))
        heard("a go-to", *s.entry())
        heard("the info line", s.info())
        fortune = named(s.main, "Fortune")
        if check(fortune is not None, "the category Fortune is found"):
            tap(fortune)
            wait(lambda: s.entry()[0] == collection(args.source, 3)[0])
            heard("a pick by mouse", *s.entry())
        key("Escape")
        wait(lambda: s.result() is None)
        spin = named(s.main, "Spin the wheel")
        tap(spin)
        wait(lambda: s.result() is None, 3)
        check(wait(lambda: s.result() is not None, 30), "the spin ends with an entry")
        time.sleep(1)
        heard("the end of a spin", *s.entry())
        key("Escape")
        riddles = collection(args.source, 17)[0]
        tap(named(s.main, "Riddles"))
        wait(lambda: s.entry()[0] == riddles)
        for _ in range(30):  # a riddle that kids mode shows
            if "\n" not in (s.entry()[1] or "") and s.entry()[1] != "Sorry you aren't old enough":
                break
            key("Right")
            time.sleep(0.3)
        heard("a covered riddle", *s.entry())
        question = s.entry()[1]
        key("space")
        wait(lambda: s.entry()[1] != question)
        heard("the uncovered answer", s.entry()[1].split("\n")[-1])
        key("ctrl+q")
        check(s.ended_well(), "Ctrl+Q ends the program")
    finally:
        s.stop()

    # A missing data file is reported at start-up, when the counts are read.
    damaged = subprocess.Popen([program_without(args.program, "cat7.dat")])
    try:
        time.sleep(4)
        heard("a message box", "Oops! Data file not found")
        key("Return")
        time.sleep(2)
        key("ctrl+q")
        check(damaged.wait(timeout=20) == 0, "the program goes on after the message and ends on Ctrl+Q")
    finally:
        damaged.kill()

    stop_orca()
    said = utterances(args.log)
    print("Orca said %d utterances" % len(said))
    at = 0
    for what, texts in expected:
        found = next((i for i in range(at, len(said)) if all(t in said[i] for t in texts)), None)
        if check(found is not None, "Orca speaks %s: %r" % (what, " / ".join(texts))):
            print("     said: %r" % said[found])
            at = found + 1
    if failures:
        print("Everything Orca said:")
        for u in said:
            print("     %r" % u)
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
