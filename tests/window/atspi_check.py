#!/usr/bin/python3
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader finds in the running program, read over AT-SPI.

Checks that the main window offers its controls as named buttons with a Press
action, that pressing a category through AT-SPI shows the result window with a
readable heading and entry, that the reader is told when an entry is presented,
and that a covered riddle's answer is not in the accessible text until it is
uncovered. The expected texts come from the collection sources the data files
are packed from. Exit status 0 when every check passes.
"""
import argparse
import sys

import pyatspi

from atspitools import *  # noqa: F401,F403 (the shared readers)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True, help="the source folder (for collection/)")
    parser.add_argument("--print-tree", action="store_true", help="print the accessible tree")
    args = parser.parse_args()

    found = find_program()
    if not check(bool(found), "the program and its main window are on the accessibility bus"):
        return 1
    program, main_window = found

    # The main window: every control a reader meets has a name; the clickable
    # ones are buttons with a Press action.
    controls = [c for c in children(main_window) if showing(c)]
    buttons = [c for c in controls if c.name and "Press" in actions(c)]
    names = [b.name for b in buttons]
    print("main window: %d controls, %d named with a Press action" % (len(controls), len(buttons)))
    check(len(set(names)) >= 40, "at least 40 named controls with an action (%d)" % len(set(names)))
    for command in COMMANDS:
        check(command in names, "the command %r is a button" % command)
    check(all(b.getRole() == pyatspi.ROLE_PUSH_BUTTON for b in buttons), "every control with Press is a push button")
    check(all(c.name for c in controls), "no unnamed control (the lamps are not listed)")
    categories = [b for b in buttons if b.name not in COMMANDS and b.description]
    check(len(categories) >= 35, "35 categories named by their captions, described by their tooltips (%d)"
          % len(categories))

    # The reader is told about every presented entry: watch for it.
    told = []

    def listener(event):
        told.append((event.type, safe(lambda: event.source.getRoleName()), safe(lambda: text_of(event.source))))
    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name",
                                           "object:text-changed:insert")

    heading, displays = collection(args.source, 1)
    joke = named(main_window, "Joke")
    if check(joke is not None, "category 1 is the button 'Joke'"):
        press(joke)
        window = pump(lambda: (lambda w: w if w and showing(w) else None)(result_window(program)))
        if check(window is not None, "pressing 'Joke' over AT-SPI shows the result window"):
            entry, heading_obj = entry_and_heading(window)
            if check(entry is not None, "the entry text is labelled by the heading"):
                shown = pump(lambda: text_of(entry))
                print("heading %r, entry %r" % (heading_obj.name, shown))
                check(heading_obj.name == heading, "the heading reads %r" % heading)
                check(pump(lambda: window.name == heading), "the result window is named by the heading")
                check(shown == TOO_YOUNG or lines(shown) in displays, "the entry reads as one of category 1's entries")
                check(pump(lambda: any(t[1] == "notification" and shown in (t[2] or "") for t in told)),
                      "a notification told the reader of the entry (%d events)" % len(told))

    # A riddle: the question only, until "Give up?" uncovers the answer.
    riddle_heading, riddles = collection(args.source, 17)
    riddle_button = named(main_window, "Riddles")
    if check(riddle_button is not None, "category 17 is the button 'Riddles'"):
        press(riddle_button)
        window = pump(lambda: result_window(program))
        entry, heading_obj = entry_and_heading(window) if window else (None, None)
        if check(entry is not None, "a riddle is shown"):
            check(pump(lambda: heading_obj.name == riddle_heading), "the heading reads %r" % riddle_heading)
            forward = named(window, "Next entry")
            for _ in range(len(riddles)):
                if text_of(entry) != TOO_YOUNG:
                    break
                before = text_of(entry)
                press(forward)
                pump(lambda: text_of(entry) != before, limit=10)
            covered = text_of(entry)
            matches = [r for r in riddles if r != TOO_YOUNG and r[0] == covered]
            print("covered riddle %r" % covered)
            if check(len(matches) > 0 and len(matches[0]) > 1, "a covered riddle reads as its question alone"):
                give_up = named(window, "Give up?")
                if check(give_up is not None and "Press" in actions(give_up), "'Give up?' is a button"):
                    press(give_up)
                    uncovered = pump(lambda: (lambda t: t if t != covered else None)(text_of(entry)))
                    print("uncovered %r" % uncovered)
                    check(uncovered is not None and lines(uncovered) in matches,
                          "pressing 'Give up?' puts the answer into the text")

    # About: each row reads as its caption and its count.
    about_button = named(main_window, "About")
    if check(about_button is not None, "the title is the button 'About'"):
        press(about_button)
        about = pump(lambda: next((w for w in children(program) if w.name == "About" and showing(w)), None))
        if check(about is not None, "pressing 'About' shows the About window"):
            jokes = "Jokes: %d" % (len(collection(args.source, 1)[1]) + 4)
            rows = [d.name for d in descendants(about)]
            check(jokes in rows, "a row reads %r" % jokes)
            check(not any(r.isdigit() for r in rows), "no count is read apart from its caption")

    if args.print_tree:
        for window in children(program):
            print_tree(window)
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
