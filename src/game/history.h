#pragma once

#include <QString>

namespace vorbix {

struct Program;

// Adds the line at the end of the history, which holds historyCount lines.
void addHistoryLine(Program& program, const QString& line);
// Empties the history and unloads its window.
void clearHistory(Program& program);
// "Print in NotePad": writes histori.txt and opens it with the program for text files.
void printHistory(Program& program);

}  // namespace vorbix
