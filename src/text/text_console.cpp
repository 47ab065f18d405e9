/*
 * Prints prompt and output lines as UTF-8 and reads input one line at a time. It can echo each
 * line read on one printable line, cut when long. The ended flag is set the first time the input
 * ends with nothing read. After that, readLine still prints its prompt but returns nothing without
 * reading.
 */
#include "text/text_console.h"

#include "model/text_columns.h"
#include "text/command_reader.h"

namespace vorbix {

namespace {

// An echoed line longer than this is shown cut, with its size.
constexpr int EchoedCharacters = 60;

}  // namespace

QString printable(const QString& text)
{
    QString shown = text;
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u'?';
    return shown;
}

void TextConsole::print(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), output);
    std::fputc('\n', output);
}

std::optional<QByteArray> TextConsole::readLine(Prompt prompt)
{
    print(prompt == Prompt::Command ? QStringLiteral("? command") : QStringLiteral("? answer"));
    std::fflush(output);
    if (ended) return std::nullopt;
    QByteArray line;
    int c = 0;
    while ((c = std::fgetc(input)) != EOF && c != '\n')
        if (line.size() <= MaxLineBytes) line.append(static_cast<char>(c));
    // A last line without a newline is still returned, and ended stays false until a read finds
    // nothing.
    if (c == EOF && line.isEmpty()) {
        ended = true;
        return std::nullopt;
    }
    if (echo) echoLine(line);
    return line;
}

void TextConsole::echoLine(const QByteArray& line)
{
    QString shown = printable(QString::fromUtf8(line));
    // A carriage return before the newline became '?' in printable; it is dropped so a CR LF line
    // end echoes as plain text.
    if (shown.endsWith(u'?') && line.endsWith('\r')) shown.chop(1);
    if (characterCount(shown) > EchoedCharacters) {
        const QString size = line.size() > MaxLineBytes ? QStringLiteral("more than %1").arg(MaxLineBytes)
                                                        : QString::number(line.size());
        shown = firstCharacters(shown, EchoedCharacters) + QStringLiteral("... (") + size + QStringLiteral(" bytes)");
    }
    print(QStringLiteral("< ") + shown);
}

}  // namespace vorbix
