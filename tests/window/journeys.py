#!/usr/bin/python3
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Whole sessions at the keyboard, as a user has them.

Each journey starts the real program and sends real key presses through the
X server (xdotool, to whichever window and control has the focus), now and
then a real mouse click, and after each step checks what the user can see:
which windows show, the result window's heading, entry and info line, the
clipboard, that no hidden control holds the focus, and that the program still
runs (or ended with status 0, where the step ends it). Run inside
a11ysession.sh. Exit status 0 when every journey passes.
"""
import argparse
import re
import subprocess
import sys
import time

import pyatspi

from atspitools import (TOO_YOUNG, check, children, collection, descendants, entry_and_heading, failures,
                        find_program, named, pump, safe, showing, text_of)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def click(obj):
    """A real mouse click in the middle of an accessible object."""
    x, y, w, h = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)


def clipboard():
    done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True)
    return done.stdout if done.returncode == 0 else ""


def flat(text):
    return " ".join((text or "").split())


class Session:
    """The running program and what a user sees of it."""

    def __init__(self, program_path):
        self.process = subprocess.Popen([program_path])
        found = find_program()
        if not found:
            raise RuntimeError("the program did not come up on the accessibility bus")
        self.app, self.main = found

    def windows(self):
        return [w for w in children(self.app) if showing(w)]

    def result(self):
        """The result window while it shows: the one with the entry arrows."""
        for window in self.windows():
            if any(d.name == "Next entry" for d in descendants(window)):
                return window
        return None

    def window_named(self, name):
        return next((w for w in self.windows() if w.name == name), None)

    def entry(self):
        window = self.result()
        if window is None:
            return None, None
        entry, heading = entry_and_heading(window)
        return (safe(lambda: heading.name), text_of(entry)) if entry else (None, None)

    def info_line(self):
        window = self.result()
        for obj in descendants(window) if window else []:
            if showing(obj) and re.search(r" \d+ out of \d+$", obj.name or ""):
                return obj.name
        return None

    def info(self):
        """Asks for the info line (Ctrl+I) and reads it: "Joke 50 out of 109".
        An earlier line is let go first (it shows for two seconds), so that
        the line read is the new one."""
        pump(lambda: self.info_line() is None, limit=5)
        key("ctrl+i")
        return pump(self.info_line, limit=10)

    def hidden_focus(self):
        """Names of controls that hold the focus while hidden."""
        return [d.name or d.getRoleName() for w in children(self.app) for d in descendants(w)
                if safe(lambda: d.getState().contains(pyatspi.STATE_FOCUSED), False) and not showing(d)]

    def running(self):
        return self.process.poll() is None

    def ended_well(self):
        try:
            return self.process.wait(timeout=20) == 0
        except subprocess.TimeoutExpired:
            return False

    def stop(self):
        if self.running():
            self.process.kill()
            self.process.wait()


def wait(condition, limit=15):
    return pump(condition, limit=limit)


def count_value(source, n):
    return len(collection(source, n)[1]) + 4


def rare_word(source):
    """A word that only a few unmarked, one-part entries hold, none of them
    adult-marked, so that a search for it opens an entry shown whole in kids mode."""
    entries = []
    for n in [i for i in range(1, 36) if i not in (29, 30)]:
        with open("%s/collection/cat%d.txt" % (source, n), encoding="utf-8") as f:
            entries += [row for row in f.read().split("\n")[3:] if row]
    upper = [e.upper() for e in entries]
    words = sorted({w for e in entries if not e.startswith("~") and "<CR>" not in e
                    for w in re.findall(r"[A-Za-z]{9,}", e)})
    for word in words:
        hits = [e for e, u in zip(entries, upper) if word.upper() in u]
        if 1 <= len(hits) <= 3 and all(not h.startswith("~") and "<CR>" not in h for h in hits):
            return word
    raise RuntimeError("no rare word in the collection")


# --- the journeys -----------------------------------------------------------

def pick_joke(s, source):
    key("Right", "Return")  # from SPIN, the first focus, to "Joke", and pick it
    check(wait(lambda: s.entry()[0] == collection(source, 1)[0]), "Enter on Joke shows a joke")


def go_to(s, number):
    key("ctrl+g")
    typed(str(number))
    key("Return")


def journey_cancelled_go_to(s, source):
    pick_joke(s, source)
    total = count_value(source, 1)
    go_to(s, 50)
    check(s.info() == "Joke 50 out of %d" % total, "Ctrl+G 50 Enter goes to entry 50")
    key("ctrl+g")
    typed("77")
    key("Escape")
    check(wait(lambda: s.result() is not None, 3), "Escape in the number box leaves the window open")
    key("space")
    check(s.info() == "Joke 50 out of %d" % total, "Space after a cancelled go-to stays on entry 50")
    key("Right")
    check(s.info() == "Joke 51 out of %d" % total, "Right after a go-to steps to entry 51")
    key("Left", "Left")
    check(s.info() == "Joke 49 out of %d" % total, "Left twice steps back to entry 49")
    check(not s.hidden_focus(), "no hidden control holds the focus (%s)" % s.hidden_focus())


def journey_arrow_clicks_after_go_to(s, source):
    pick_joke(s, source)
    total = count_value(source, 1)
    go_to(s, 50)
    forward = wait(lambda: named(s.result(), "Next entry") if s.result() else None)
    click(forward)
    click(forward)
    check(s.info() == "Joke 52 out of %d" % total, "two clicks on the right arrow after going to 50 show 52")
    key("space")
    check(s.info() == "Joke 52 out of %d" % total, "Space then does not go back to 50")


def journey_go_to_by_picture(s, source):
    pick_joke(s, source)
    total = count_value(source, 1)
    picture = wait(lambda: named(s.result(), "Go to entry") if s.result() else None)
    click(picture)
    typed("12")
    key("Return")
    check(s.info() == "Joke 12 out of %d" % total, "a click on the right picture, 12 and Enter go to entry 12")
    key("Right")
    check(s.info() == "Joke 13 out of %d" % total, "Right then steps on")
    check(not s.hidden_focus(), "no hidden control holds the focus (%s)" % s.hidden_focus())


def journey_riddle_after_go_to(s, source):
    heading, riddles = collection(source, 17)
    key(*(["Right"] * 17), "Return")
    check(wait(lambda: s.entry()[0] == heading), "Enter on Riddles shows a riddle")
    number = next(i for i, r in enumerate(riddles, 1) if r != TOO_YOUNG and len(r) > 1)
    go_to(s, number)
    question = riddles[number - 1]
    check(wait(lambda: flat(s.entry()[1]) == flat(question[0])), "going to riddle %d shows its question alone" % number)
    key("space")
    check(wait(lambda: flat(s.entry()[1]) == flat(" ".join(question))), "Space uncovers the answer")


def journey_search_hit(s, source):
    word = rare_word(source)
    key("ctrl+f")
    check(wait(lambda: s.window_named("Print") is not None), "Ctrl+F opens the search dialog")
    typed(word)
    # Back from the search text over Return and the action to "All".
    key("shift+Tab", "shift+Tab", "shift+Tab", "space", "Return")
    check(wait(lambda: s.window_named("Search") is not None), "Enter on a ticked box searches for %r" % word)
    key("Return")
    check(wait(lambda: word.upper() in (s.entry()[1] or "").upper()), "Enter on the first hit shows its entry")
    heading, hit = s.entry()
    info = s.info()
    check(info is not None, "Ctrl+I after a hit shows the info line")
    key("BackSpace", "7", "Return")
    check(s.info() == info, "typing 7 and Enter after a hit changes nothing (%s)" % info)
    key("Right")
    check(wait(lambda: s.entry()[1] != hit), "Right after a hit steps to the next entry")
    shown = s.entry()[1]
    key("ctrl+c")
    check(wait(lambda: flat(clipboard()) == flat(shown), 5), "Ctrl+C after a hit copies the entry")
    key("Escape")
    check(wait(lambda: s.result() is None), "Escape after a hit closes the result window")
    check(not s.hidden_focus(), "no hidden control holds the focus (%s)" % s.hidden_focus())


def journey_tab_during_spin(s, source):
    key("space")  # SPIN has the focus at start-up
    key("Tab", "Return")
    time.sleep(0.5)
    check(s.running(), "Tab and Enter during a spin leave the program running")
    check(wait(lambda: s.result() is not None, 30), "the spin ends with an entry")
    check(s.running(), "the program runs on after the spin")


def quit_from(what, opening):
    def journey(s, source):
        opening(s, source)
        key("ctrl+q")
        check(s.ended_well(), "Ctrl+Q from %s ends the program with status 0" % what)
    return journey


def open_result(s, source):
    pick_joke(s, source)
    go_to(s, 3)  # the result window now has the keys
    check(s.info() is not None, "the result window has the keys")


def open_about(s, source):
    key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "Return")
    check(wait(lambda: s.window_named("About") is not None), "Enter on the title opens About")


def open_report(s, source):
    key("ctrl+p")
    check(wait(lambda: s.window_named("Print") is not None), "Ctrl+P opens the report dialog")


def open_results(s, source):
    word = rare_word(source)
    key("ctrl+f")
    wait(lambda: s.window_named("Print") is not None)
    typed(word)
    key("shift+Tab", "shift+Tab", "shift+Tab", "space", "Return")
    check(wait(lambda: s.window_named("Search") is not None), "the search results show")


def ring_pixels(window_name):
    """Pixels of the focus ring's bright yellow in a screenshot of a window."""
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", window_name],
                            capture_output=True, text=True).stdout.split()[0]
    shot = subprocess.run(["import", "-window", window, "png:-"], capture_output=True, check=True).stdout
    count = subprocess.run(["convert", "png:-", "-fill", "black", "+opaque", "#FFD600", "-fill", "white",
                            "-opaque", "#FFD600", "-format", "%[fx:mean*w*h]", "info:"],
                           input=shot, capture_output=True, check=True).stdout
    return int(float(count))


def active_window_name():
    return subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True).stdout


def journey_focus_mark(s, source):
    # The Tab goes to the main window once the window manager has made it
    # the active one; a busy machine may take a while to get there and to paint.
    wait(lambda: active_window_name().startswith("Jestorama v"))
    time.sleep(1)  # painted
    at_start = ring_pixels("^Jestorama v")
    key("Tab")
    wait(lambda: ring_pixels("^Jestorama v") - at_start > 20, limit=10)
    after_key = ring_pixels("^Jestorama v")
    check(after_key - at_start > 20, "no focus ring before the first key, one after Tab (%d, then %d pixels)"
          % (at_start, after_key))


JOURNEYS = [
    ("no focus mark until a key is pressed", journey_focus_mark),
    ("a cancelled go-to, then Space and the arrows", journey_cancelled_go_to),
    ("a go-to, two clicks on the arrow, then Space", journey_arrow_clicks_after_go_to),
    ("a go-to by the right picture, then Right", journey_go_to_by_picture),
    ("a covered riddle uncovered by Space after a go-to", journey_riddle_after_go_to),
    ("a search hit opened by Enter, then keys", journey_search_hit),
    ("Tab and Enter during a spin", journey_tab_during_spin),
    ("Ctrl+Q from the result window", quit_from("the result window", open_result)),
    ("Ctrl+Q from About", quit_from("About", open_about)),
    ("Ctrl+Q from the report dialog", quit_from("the report dialog", open_report)),
    ("Ctrl+Q from the search results", quit_from("the search results", open_results)),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--source", required=True, help="the source folder (for collection/)")
    parser.add_argument("--only", help="run the journeys whose name holds this text")
    args = parser.parse_args()
    for name, journey in JOURNEYS:
        if args.only and args.only not in name:
            continue
        print("--- " + name)
        before = len(failures)
        session = Session(args.program)
        try:
            journey(session, args.source)
        except Exception as error:  # a journey that breaks off fails, the others still run
            check(False, "%s broke off: %r" % (name, error))
        finally:
            session.stop()
        print("--- %s: %s" % (name, "ok" if len(failures) == before else "FAILED"))
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
