"""The game as a screen reader reads it through AT-SPI: the board's 225 cells
with their names and headers, the cursor's square as the focus, and the
announcement of a play typed from the keyboard.

    screen_reader_check.py GAME

GAME is a program showing a Training game of Anne with the rack CATSONE
(screen_reader_game). Exits 0 when all was read as expected."""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

SECONDS = 60


def fail(text):
    print("FAIL:", text, file=sys.stderr)
    sys.exit(1)


def application(name, deadline):
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    fail(f"{name} never showed on the accessibility bus")


def first(node, wanted, depth=0):
    if wanted(node):
        return node
    if depth > 8:
        return None
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        found = child and first(child, wanted, depth + 1)
        if found:
            return found
    return None


def read_board(app):
    board = first(app, lambda node: node.getRole() == pyatspi.ROLE_TABLE and node.name == "Board")
    if not board:
        fail("no table named Board")
    if board.childCount != 225:
        fail(f"the board has {board.childCount} cells")
    names = [board.getChildAtIndex(index).name for index in range(225)]
    pattern = re.compile(r"^[A-O]([1-9]|1[0-5]), ")
    unnamed = [name for name in names if not pattern.match(name)]
    if unnamed:
        fail(f"cells without a square's name: {unnamed[:5]}")
    expected = {0: "A1, triple word, empty", 112: "H8, double word, empty", 116: "H12, double letter, empty"}
    for index, name in expected.items():
        if names[index] != name:
            fail(f"cell {index} reads {names[index]!r}, not {name!r}")
    table = board.queryTable()
    if (table.nRows, table.nColumns) != (15, 15):
        fail(f"the board is a table of {table.nRows} by {table.nColumns}")
    if table.getAccessibleAt(7, 7).name != names[112]:
        fail("the cell at row 7, column 7 is not H8")
    if (table.getRowDescription(7), table.getColumnDescription(11)) != ("H", "12"):
        fail("the headers do not read H and 12")


def play_and_listen(game):
    heard = {"focus": [], "names": []}

    def listen(event):
        if event.type.startswith("object:state-changed:focused"):
            if event.detail1:
                heard["focus"].append(event.source.name)
        else:
            heard["names"].append(event.source.name)
        if any(name.startswith("Anne played CAT at H8 across, 10 points.") for name in heard["names"]):
            pyatspi.Registry.stop()

    def type_play():
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid)],
                                capture_output=True, text=True).stdout.split()
        if window:
            subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], check=False)
        subprocess.run(["xdotool", "key", "--delay", "150", "Left", "c", "a", "t", "Return"], check=True)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name",
                                           "object:state-changed:focused")
    # The game learns of the listeners from the registry before the keys come.
    GLib.timeout_add(1500, type_play)
    GLib.timeout_add(SECONDS * 1000, give_up)
    pyatspi.Registry.start()
    if "H8, double word, empty" not in heard["focus"]:
        fail(f"the cursor's square was never the focus: {heard['focus'][:5]}")
    if not any(name.startswith("Anne played CAT at H8 across, 10 points.") for name in heard["names"]):
        fail(f"the play was never announced: {heard['names'][-5:]}")


def main():
    game = subprocess.Popen([sys.argv[1]])
    try:
        app = application(os.path.basename(sys.argv[1]), time.monotonic() + SECONDS)
        read_board(app)
        play_and_listen(game)
    finally:
        game.terminate()
        game.wait(10)
    print("The board, the focus and the play's announcement were read through AT-SPI.")


if __name__ == "__main__":
    main()
