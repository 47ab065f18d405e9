#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <optional>

namespace vorbix {

// Thrown when the input ends while a box waits for its answer: the session
// then ends as at the end of the input between two commands.
struct InputEnded {};

// The terminal or script of the text front end: prompt lines out, input lines in.
class TextConsole {
public:
    enum class Prompt { Command, Answer };

    TextConsole(std::FILE* input, std::FILE* output, bool echo) : input(input), output(output), echo(echo) {}

    void print(const QString& line);
    // Prints and flushes the prompt, then reads one line; nothing at the end of
    // the input. A line longer than the reader takes is cut just past that length.
    std::optional<QByteArray> readLine(Prompt prompt);
    bool inputEnded() const { return ended; }

private:
    void echoLine(const QByteArray& line);

    std::FILE* input;
    std::FILE* output;
    bool echo;
    bool ended = false;
};

// A line of the program's own text, safe to print on one line.
QString printable(const QString& text);

}  // namespace vorbix
