#!/usr/bin/env python3
"""Plays a whole game through vorbix-text and prints the input lines it typed.

Used to write the whole-game scenario inputs (tests/scenarios/*.in): it lays
the tiles of each rack row after row, beginning with row H through the centre
square, so that every play is aligned and connected, answers every box, and
stops when the game has ended. The words need not exist: the word-list check
only warns.

    play_whole_game.py PROGRAM FOLDER SEED MODE NAME [NAME2]
"""
import subprocess
import sys

ROWS = [7, 8, 6, 9, 5, 10, 4, 11, 3, 12, 2, 13, 1, 14, 0]


def square_order():
    order = []
    for row in ROWS:
        columns = list(range(1, 15)) + [0] if row == 7 else list(range(15))
        order += [row * 15 + column + 1 for column in columns]
    return order


class Session:
    def __init__(self, program, folder, seed):
        self.process = subprocess.Popen([program, "--seed", str(seed)], cwd=folder, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1)
        self.typed = []
        self.earner = 2

    def read_until_prompt(self):
        lines = []
        while True:
            line = self.process.stdout.readline()
            if not line:
                return lines, None
            line = line.rstrip("\n")
            if line.startswith("? "):
                return lines, line[2:]
            lines.append(line)

    def type(self, line):
        self.typed.append(line)
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def answer(self, box):
        header = box[0].split()
        kind, answers = header[1], header[-1].split(",")
        if kind == "input":
            return "= E"
        if kind == "dialog" and "1" in answers:
            self.earner = 3 - self.earner
            return str(self.earner)
        if "yes" in answers:
            return "yes"
        return "ok"

    def command(self, line):
        """Types a command, answers its boxes, returns its output and whether the game ended."""
        self.type(line)
        output, ended = [], False
        while True:
            lines, prompt = self.read_until_prompt()
            output += lines
            boxes = [i for i, text in enumerate(output) if text.startswith(">> ")]
            if any('"End of the game."' in output[i] for i in boxes):
                ended = True
            if any('"ATTENTION"' in output[i] or "Impossible to count" in " ".join(output[i:i + 2]) for i in boxes):
                sys.exit("a placement was refused: try another seed")
            if prompt != "answer":
                return output, ended
            box_start = max(boxes)
            self.type(self.answer(output[box_start:]))


def play(program, folder, seed, mode, names):
    session = Session(program, folder, seed)
    lines, prompt = session.read_until_prompt()
    while prompt == "answer":
        session.type("ok")
        lines, prompt = session.read_until_prompt()
    session.command("new %s %s" % (mode, " ".join(names)))
    order = square_order()
    ended = False
    while not ended:
        board = "".join(session.command("board")[0])
        rack = session.command("rack")[0][0][len("rack: "):]
        slots = [i + 1 for i, letter in enumerate(rack) if letter != "."]
        free = [square for square in order if board[square - 1] == "."]
        row = (free[0] - 1) // 15
        squares = [square for square in free if (square - 1) // 15 == row][:len(slots)]
        for slot, square in zip(slots, squares):
            session.command("place %d %d" % (slot, square))
        session.command("tick %d" % (3 + len(free) % 5))
        ended = session.command("count")[1]
    for line in ("state", "history", "scores %d" % {"training": 1, "classic": 2, "duplicate": 3}[mode]):
        session.command(line)
    session.process.stdin.close()
    session.process.wait()
    print("\n".join(session.typed))


if __name__ == "__main__":
    play(sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5:])
