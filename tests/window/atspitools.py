# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Shared by the window checks that read the running program over AT-SPI:
finding it and its windows, reading names, texts and states, pressing
controls, and the expected texts from the collection sources."""
import os
import time

import pyatspi
from gi.repository import GLib

TOO_YOUNG = "Sorry you aren't old enough"
COMMANDS = ["Spin the wheel", "About", "Operator manual", "Find something", "Print", "Exit"]
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)
    return ok


def pump(condition, limit=60.0):
    """Runs the event loop until condition() gives a true value (returned) or
    the limit passes (the last value is returned). A guard, not a measure."""
    deadline = time.monotonic() + limit
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.05)


def safe(get, default=None):
    try:
        return get()
    except Exception:
        return default


def children(obj):
    return [c for c in (safe(lambda: obj.getChildAtIndex(i)) for i in range(safe(lambda: obj.childCount, 0))) if c]


def descendants(obj):
    for child in children(obj):
        yield child
        yield from descendants(child)


def actions(obj):
    action = safe(obj.queryAction)
    if action is None:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def press(obj):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    return action.doAction(names.index("Press"))


def showing(obj):
    return safe(lambda: obj.getState().contains(pyatspi.STATE_SHOWING), False)


def text_of(obj):
    """The accessible text where the object has one, else its name."""
    text = safe(obj.queryText)
    if text is not None:
        return text.getText(0, -1)
    return obj.name


def lines(text):
    return [part for part in text.replace("\r\n", "\n").split("\n")]


def print_tree(obj, depth=0):
    state = "" if showing(obj) else " (not showing)"
    acts = actions(obj)
    print("%s%s %r%s%s%s" % ("  " * depth, obj.getRoleName(), obj.name,
                             " [%s]" % obj.description if obj.description else "",
                             " actions=%s" % acts if acts else "", state))
    for child in children(obj):
        print_tree(child, depth + 1)


def collection(source, n):
    """Heading and the displays of the entries of collection/catN.txt in kids mode."""
    with open(os.path.join(source, "collection", "cat%d.txt" % n), encoding="utf-8") as f:
        rows = f.read().split("\n")
    entries = [row for row in rows[3:] if row]
    return rows[0], [TOO_YOUNG if e.startswith("~") else e.split("<CR>") for e in entries]


def find_program():
    desktop = pyatspi.Registry.getDesktop(0)

    def app():
        for candidate in children(desktop):
            if candidate.name == "Jestorama":
                for window in children(candidate):
                    if window.name.startswith("Jestorama v") and showing(window):
                        return candidate, window
        return None
    return pump(app)


def result_window(program):
    """The result window: the one with the entry arrows."""
    for window in children(program):
        names = {d.name for d in descendants(window)}
        if "Next entry" in names:
            return window
    return None


def entry_and_heading(window):
    """The entry text and its heading, which labels it."""
    for obj in descendants(window):
        relations = safe(obj.getRelationSet, [])
        for relation in relations:
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                return obj, relation.getTarget(0)
    return None, None


def named(window, name):
    for obj in descendants(window):
        if obj.name == name:
            return obj
    return None
