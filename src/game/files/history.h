#pragma once

#include <QString>

namespace vorbix {

struct Program;

// Adds the line at the end of the history, which holds historyCount lines.
void addHistoryLine(Program& program, const QString& line);
// Empties the history and unloads its window.
void clearHistory(Program& program);
// A history line as a window shows it: the stored line, with the ending of a
// pass, an exchange or a lost turn in the interface's language.
QString shownHistoryLine(const QString& line);
// "Print in NotePad": writes histori.txt and opens it with the program for text files; when none
// opens it, a box says where the file is.
void printHistory(Program& program);

}  // namespace vorbix
