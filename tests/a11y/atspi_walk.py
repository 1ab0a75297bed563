"""QRVN read through AT-SPI, as Orca reads it: the windows walked, and the events heard
while real keys and clicks (xdotool) move through the grid.

    atspi_walk.py PROGRAM EXAMPLE WORK

Runs inside a session whose accessibility bus is up and switched on (atspi.sh). Prints the
walk of each window and what a reader would speak at each focus event; any check that
fails ends the run with FAIL and a non-zero status.
"""

import configparser
import os
import shutil
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM, EXAMPLE, WORK = sys.argv[1:4]
LABEL_TEXT = (
    "The following information will appear in the documents and templates supplied by the program.  "
    "You should change this data now to your company/personal information. This information  can be "
    'changed at any time with the Quorvane "Options" feature.'
)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pump(seconds):
    """Lets the events that arrived reach the listeners."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(seconds, predicate, message):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        value = predicate()
        if value:
            return value
    raise Failure(message)


# --- The program --------------------------------------------------------------------------


class Program:
    """The program run as a user runs it, on settings of the test's own."""

    def __init__(self, settings, *arguments):
        folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "QRVN")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "QRVN.conf"), "w", encoding="utf-8") as conf:
            conf.write("[Settings]\n" + "".join("%s=%s\n" % pair for pair in settings.items()))
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([PROGRAM, *arguments], env=environment)
        self.app = wait_for(20, self._find, "the program did not show up on the accessibility bus")
        self.window = wait_for(20, self._window, "the program's window did not show up on the accessibility bus")

    def _find(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def _window(self):
        for child in self.app:
            if child is not None and child.getRole() == pyatspi.ROLE_DIALOG and showing(child):
                return child
        return None

    def end(self):
        self.process.terminate()
        self.process.wait(10)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def gone(accessible):
    try:
        return not showing(accessible)
    except GLib.GError:  # no longer on the bus
        return True


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def text_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def selection_of(accessible):
    text = accessible.queryText()
    if text.getNSelections() == 0:
        return ""
    start, end = text.getSelection(0)
    return text.getText(start, end)


def descendants(accessible, role):
    found = []
    for child in accessible:
        if child is None:
            continue
        if child.getRole() == role:
            found.append(child)
        found.extend(descendants(child, role))
    return found


def walk(accessible, depth=0):
    """The tree as a reader's review of it: role, name, description, bounds, states."""
    states = accessible.getState()
    marks = [name for name, state in (("focused", pyatspi.STATE_FOCUSED), ("selected", pyatspi.STATE_SELECTED))
             if states.contains(state)]
    if not states.contains(pyatspi.STATE_SHOWING):
        marks.append("hidden")
    line = "%s%s %r" % ("  " * depth, accessible.getRoleName(), accessible.name)
    if accessible.description:
        line += " description=%r" % accessible.description
    text = text_of(accessible)
    if text and text != accessible.name:
        line += " text=%r" % text
    try:
        table = accessible.queryTable()
        line += " (table of %d rows, %d columns)" % (table.nRows, table.nColumns)
    except NotImplementedError:
        pass
    try:
        line += " at %d,%d %dx%d" % extents(accessible)
    except NotImplementedError:  # no place on the screen (the application)
        pass
    if marks:
        line += " [%s]" % ", ".join(marks)
    print(line)
    for child in accessible:
        if child is not None:
            walk(child, depth + 1)


# --- What a reader speaks ------------------------------------------------------------------


def spoken(accessible):
    """What a reader says of an object that got the focus."""
    role = accessible.getRole()
    if role == pyatspi.ROLE_TABLE_CELL:
        table = accessible.parent.queryTable()
        index = accessible.getIndexInParent()
        row, column = table.getRowAtIndex(index), table.getColumnAtIndex(index)
        headers = [table.getRowHeader(row).name, table.getColumnHeader(column).name]
        return "%s: %s (cell, row %d, column %d)" % (", ".join(headers), accessible.name, row + 1, column + 1)
    text = text_of(accessible)
    said = "%s, %s" % (accessible.name, accessible.getRoleName())
    if text is not None:
        said += ": %s" % text
        if selection_of(accessible):
            said += " (selected: %s)" % selection_of(accessible)
    return said


class Listener:
    """The focus events of the program, in the order they come."""

    def __init__(self, pid):
        self.pid = pid
        self.events = []
        pyatspi.Registry.registerEventListener(self._heard, "focus:", "object:state-changed:focused")

    def _heard(self, event):
        if event.type.startswith("object:state-changed:focused") and not event.detail1:
            return
        try:
            if event.host_application.get_process_id() != self.pid:
                return
        except Exception:
            return
        self.events.append(event.source)

    def take(self):
        taken, self.events = self.events, []
        return taken

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self._heard, "focus:", "object:state-changed:focused")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def click(accessible):
    x, y, width, height = extents(accessible)
    xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")


# --- The data window ---------------------------------------------------------------------------


def fields_of_example():
    profile = configparser.ConfigParser(interpolation=None)
    profile.optionxform = str
    profile.read(EXAMPLE, encoding="cp1252")
    names = profile["CustomFieldNames"]
    data = profile["CustomFieldData"]
    return [(names[key], data.get(key, "")) for key in names]


def check_grid(window, fields):
    tables = descendants(window, pyatspi.ROLE_TABLE)
    check(len(tables) == 1, "the window shows %d tables, not one" % len(tables))
    grid = tables[0]
    table = grid.queryTable()
    check((table.nRows, table.nColumns) == (len(fields), 1),
          "the table has %d rows and %d columns, not %d and 1" % (table.nRows, table.nColumns, len(fields)))
    check(grid.childCount == (len(fields) + 1) * 2, "the grid has %d cells, not %d" % (grid.childCount, (len(fields) + 1) * 2))
    check(table.getColumnHeader(0).name == "Field Data", "the data column is headed %r" % table.getColumnHeader(0).name)
    gx, gy, gwidth, gheight = extents(grid)
    above = gy
    for row, (name, data) in enumerate(fields):
        cell = table.getAccessibleAt(row, 0)
        check(cell.getRole() == pyatspi.ROLE_TABLE_CELL, "cell %d is a %s" % (row, cell.getRoleName()))
        check(cell.name == data, "the cell of %r reads %r, not %r" % (name, cell.name, data))
        header = table.getRowHeader(row)
        check(header.name == name and header.getRole() == pyatspi.ROLE_TABLE_ROW_HEADER,
              "row %d is headed by the %s %r, not by %r" % (row, header.getRoleName(), header.name, name))
        check((table.getRowAtIndex(cell.getIndexInParent()), table.getColumnAtIndex(cell.getIndexInParent())) == (row, 0),
              "the cell of %r does not know its row and column" % name)
        x, y, width, height = extents(cell)
        check(width > 0 and height > 0 and y > above and gx <= x and x + width <= gx + gwidth and y + height <= gy + gheight,
              "the cell of %r is at %d,%d %dx%d, not in its place in the grid at %d,%d %dx%d"
              % (name, x, y, width, height, gx, gy, gwidth, gheight))
        above = y
        print("row %d: %s" % (row, spoken(cell)))
    return grid, table


def current_row(table, count):
    selected = [row for row in range(count) if table.getAccessibleAt(row, 0).getState().contains(pyatspi.STATE_SELECTED)]
    check(len(selected) == 1, "not one current cell but rows %s" % selected)
    return selected[0]


def expect_focus(listener, what, role, name, text):
    """Waits for the focus to come to that object; prints what a reader would speak."""
    def arrived():
        for source in listener.events:
            if source.getRole() == role and source.name == name and text_or_name(source) == text:
                return source
        return None

    def text_or_name(source):
        return source.name if role == pyatspi.ROLE_TABLE_CELL else text_of(source)

    try:
        source = wait_for(10, arrived, "")
    except Failure:
        heard = ["%s %r %r" % (s.getRoleName(), s.name, text_of(s)) for s in listener.events]
        raise Failure("after %s no focus event for %r holding %r; heard: %s" % (what, name, text, heard))
    print("%-8s -> %s" % (what, spoken(source)))
    listener.take()
    return source


def data_window(fields):
    data = os.path.join(WORK, "fields")
    os.makedirs(data)
    shutil.copy(EXAMPLE, data)
    program = Program({"Path": data}, "InitData")
    listener = Listener(program.process.pid)
    try:
        print("== The data window")
        walk(program.app)
        window = program.window
        check(window.name == "Quorvane", "the window is named %r" % window.name)
        check(window.description == LABEL_TEXT, "the window's description is %r" % window.description)
        grid, table = check_grid(window, fields)
        buttons = descendants(window, pyatspi.ROLE_PUSH_BUTTON)
        check([b.name for b in buttons] == ["OK"], "the window's buttons are %s" % [b.name for b in buttons])

        print("== Focus events, and what a reader speaks")
        name = lambda row: fields[row][0]
        value = lambda row: fields[row][1]
        # The keyboard goes to the window under the pointer: no window manager gives it one.
        label = descendants(window, pyatspi.ROLE_LABEL)[0]
        x, y, width, height = extents(label)
        xdotool("mousemove", str(x + width // 2), str(y + height // 2))
        # From the picture box, which has the focus first, Tab goes to the grid.
        xdotool("key", "Tab")
        expect_focus(listener, "Tab", pyatspi.ROLE_TABLE_CELL, value(0), value(0))
        xdotool("key", "Down")
        expect_focus(listener, "Down", pyatspi.ROLE_TABLE_CELL, value(1), value(1))
        check(current_row(table, len(fields)) == 1, "Down on the grid did not make %r's cell current" % name(1))
        xdotool("key", "F2")
        box = expect_focus(listener, "F2", pyatspi.ROLE_TEXT, name(1), value(1))
        check(selection_of(box) == value(1), "F2 did not select the whole text of %r" % name(1))
        moves = [("Return", 2), ("Tab", 3), ("Up", 2), ("Down", 3)]
        for key, row in moves:
            xdotool("key", key)
            box = expect_focus(listener, key, pyatspi.ROLE_TEXT, name(row), value(row))
            check(box.description == "Field Data", "the box's description is %r" % box.description)
            check(current_row(table, len(fields)) == row, "after %s the current cell is not %r's" % (key, name(row)))
        click(table.getAccessibleAt(5, 0))
        box = expect_focus(listener, "click", pyatspi.ROLE_TEXT, name(5), value(5))
        check(selection_of(box) == value(5), "a click did not select the whole text of %r" % name(5))
        check(current_row(table, len(fields)) == 5, "a click did not make %r's cell current" % name(5))

        print("== A message box")
        shutil.move(data, data + ".moved")
        click(buttons[0])
        message = wait_for(20, lambda: [w for w in program.app if w is not None and w is not window and showing(w)
                                        and "have not been saved" in " ".join(l.name for l in descendants(w, pyatspi.ROLE_LABEL))],
                           "no message box with its text came up for a save that failed")[0]
        walk(message)
        xdotool("key", "Return")
        wait_for(10, lambda: gone(message), "the message did not close on Enter")
    finally:
        listener.stop()
        program.end()


# --- The start window --------------------------------------------------------------------------


def start_window(setting, shown, hidden):
    program = Program({"DIZuduzInterface": setting})
    try:
        print("== The start window, DIZuduzInterface=%s" % setting)
        walk(program.app)
        window = program.window
        label = descendants(window, pyatspi.ROLE_LABEL)
        check(len(label) == 1 and window.description == label[0].name and label[0].name.startswith("Start Quorvane"),
              "the window's description is %r, not its instruction" % window.description)
        pictures = {p.name: p for p in descendants(window, pyatspi.ROLE_IMAGE)}
        check(shown in pictures and showing(pictures[shown]), "the picture %r does not show" % shown)
        check(hidden in pictures and not showing(pictures[hidden]), "the picture %r shows" % hidden)
        check("menu is open" in pictures[shown].description or "is open" in pictures[shown].description,
              "the picture's description does not say which menu is open: %r" % pictures[shown].description)
        buttons = descendants(window, pyatspi.ROLE_PUSH_BUTTON)
        check([b.name for b in buttons] == ["OK"], "the window's buttons are %s" % [b.name for b in buttons])
    finally:
        program.end()


def main():
    fields = fields_of_example()
    try:
        data_window(fields)
        main_menu = "The Quorvane menu on the Excel main menu bar"
        tools_menu = "The Quorvane submenu of the Excel Tools menu"
        start_window("False", main_menu, tools_menu)
        start_window("True", tools_menu, main_menu)
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
    print("passed")


if __name__ == "__main__":
    main()
