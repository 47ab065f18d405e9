/*
 * Acts as the program's desktop on a text console: each box, file dialog, opening and sound is
 * printed as a ">>" line followed by "|" and "+" lines. Boxes then wait for input lines read
 * through answer. Timers never fire on their own: one-shot work waits in deferred until
 * runDeferredWork, and repeating work runs once per tickSecond, which also moves the clock. The
 * savedAt map is filled when a save dialog returns. fileTime reports those times for files saved
 * in this session and the start time for any other file.
 */
#include "text/text_platform.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "text/command_reader.h"
#include "text/text_console.h"

namespace vorbix {

namespace {

QString iconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error: return QStringLiteral("error");
    case MessageIcon::Warning: return QStringLiteral("warning");
    case MessageIcon::Information: return QStringLiteral("information");
    case MessageIcon::Question: return QStringLiteral("question");
    case MessageIcon::None: break;
    }
    return QStringLiteral("none");
}

QString quotedText(const QString& text) { return QLatin1Char('"') + printable(text) + QLatin1Char('"'); }

// What closing a box by its close box answers: Cancel where the set has it.
MessageAnswer closeAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel: break;
    }
    return MessageAnswer::Cancel;
}

}  // namespace

TextPlatform::TextPlatform(TextConsole& console, QString workingFolder, std::uint64_t seed, QDateTime start)
    : console(console), workingFolder(std::move(workingFolder)), generator(seed), clock(start), start(start)
{
}

void TextPlatform::runDeferredWork()
{
    // The queue is checked again each turn, so work armed by a running timer also runs before this
    // returns. Each timer is popped before it runs, so its work may push to or erase from deferred
    // without touching the running entry.
    while (!deferred.empty()) {
        const Timer timer = std::move(deferred.front());
        deferred.pop_front();
        timer.work();
    }
}

void TextPlatform::tickSecond()
{
    clock = clock.addSecs(1);
    // The ids are copied first because a timer's work may add or remove repeating timers and
    // invalidate iterators over the vector. Timers added during this second first fire on the next
    // one.
    std::vector<TimerId> ids;
    for (const Timer& timer : repeating) ids.push_back(timer.id);
    for (const TimerId id : ids) {
        // An earlier timer of this second may have stopped this one.
        const auto found = std::find_if(repeating.begin(), repeating.end(), [id](const Timer& t) { return t.id == id; });
        if (found == repeating.end()) continue;
        // The work is copied out because running it may stop this very timer and destroy its
        // entry.
        const std::function<void()> work = found->work;
        work();
    }
    runDeferredWork();
}

// The interval is ignored: one-shot work waits only for the next runDeferredWork, and repeating
// work waits for each tickSecond. Ids start at 1 and only grow, so none is given out twice.
TimerId TextPlatform::startTimer(int, bool isRepeating, std::function<void()> onTimeout)
{
    const TimerId id = nextTimer++;
    if (isRepeating)
        repeating.push_back({id, std::move(onTimeout)});
    else
        deferred.push_back({id, std::move(onTimeout)});
    return id;
}

void TextPlatform::stopTimer(TimerId timer)
{
    const auto same = [timer](const Timer& t) { return t.id == timer; };
    // The id is removed from both lists because the caller does not say which kind it armed; an
    // unknown id changes nothing.
    deferred.erase(std::remove_if(deferred.begin(), deferred.end(), same), deferred.end());
    repeating.erase(std::remove_if(repeating.begin(), repeating.end(), same), repeating.end());
}

// Shifting the 64-bit draw right by 11 keeps its top 53 bits, and scaling by 2^-53 maps 0 to 2^53
// - 1 onto [0, 1). The largest draw gives 1 - 2^-53.
double TextPlatform::random()
{
    // 53 random bits: uniform in [0, 1), the same on every machine for a seed.
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

QString TextPlatform::shownPath(const QString& path) const
{
    // Addresses with a scheme are shown as given. Other paths are made absolute from the process's
    // current folder, then shown relative to the working folder, with "." for the folder itself.
    if (path.contains(QLatin1String("://"))) return path;
    const QString relative = QDir(workingFolder).relativeFilePath(QFileInfo(path).absoluteFilePath());
    return relative.isEmpty() ? QStringLiteral(".") : relative;
}

void TextPlatform::printBox(const QString& kind, const QString& title, const QString& icon, const QStringList& answers,
                            const QString& text)
{
    console.print(QStringLiteral(">> ") + kind + QLatin1Char(' ') + quotedText(title) + QLatin1Char(' ') + icon +
                  QLatin1Char(' ') + answers.join(QLatin1Char(',')));
    // CR LF is matched before a lone CR or LF, so a Windows line end makes one break rather than
    // two breaks with an empty line between them.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    for (const QString& line : text.split(lineBreak)) console.print(QStringLiteral("| ") + printable(line));
}

template <typename Value, typename Read>
std::optional<Value> TextPlatform::answer(Read read)
{
    // Once boxes close unanswered, no line is read and each caller falls back to what its close
    // box would answer.
    if (closingUnanswered) return std::nullopt;
    for (;;) {
        const std::optional<QByteArray> line = console.readLine(TextConsole::Prompt::Answer);
        // End of input while a box waits unwinds through the caller to the session loop.
        if (!line) throw InputEnded{};
        auto read_ = read(*line);
        if (auto* value = std::get_if<Value>(&read_)) return *value;
        if (auto* error = std::get_if<ReadError>(&read_)) console.print(QStringLiteral("error: ") + error->reason);
    }
}

MessageAnswer TextPlatform::showMessage(const MessageBox& box)
{
    printBox(QStringLiteral("message"), box.title, iconName(box.icon), buttonNames(box.buttons), box.text);
    const auto chosen = answer<MessageAnswer>([&](const QByteArray& line) { return readButton(line, box.buttons); });
    // The value is missing only when boxes close unanswered. A Yes/No box then answers No, and an
    // OK/Cancel box answers Cancel.
    return chosen.value_or(closeAnswer(box.buttons));
}

QString TextPlatform::askText(const InputBox& box)
{
    printBox(QStringLiteral("input"), box.title, QStringLiteral("none"), buttonNames(MessageButtons::OkCancel), box.prompt);
    console.print(QStringLiteral("+ default ") + quotedText(box.defaultText));
    const auto typed = answer<InputAnswer>([](const QByteArray& line) { return readInput(line); });
    // Closing unanswered gives an empty string, as Cancel does.
    if (!typed) return {};
    switch (typed->kind) {
    case InputAnswer::Kind::Typed: return typed->text;
    case InputAnswer::Kind::KeepShown: return box.defaultText;
    case InputAnswer::Kind::Cancel: break;
    }
    return {};
}

DialogChoice TextPlatform::askGameDialog(const GameDialog& dialog)
{
    const QStringList names = choiceNames(dialog.kind);
    // The dialog lines are joined with CR LF, and printBox splits them again into one "|" line
    // each.
    printBox(QStringLiteral("dialog"), dialog.title, QStringLiteral("none"), names, dialog.lines.join(QStringLiteral("\r\n")));
    // At most two choices are printed, each after the answer name at the same position.
    for (int i = 0; i < dialog.choices.size() && i < 2; ++i)
        console.print(QStringLiteral("+ ") + names[i] + QLatin1Char(' ') + quotedText(dialog.choices[i]));
    const auto chosen = answer<DialogChoice>([&](const QByteArray& line) { return readDialogChoice(line, dialog.kind); });
    return chosen.value_or(DialogChoice::Closed);
}

std::optional<ChosenFile> TextPlatform::chooseFileToOpen(const FileDialog& dialog) { return chooseFile(dialog, false); }

std::vector<ChosenFile> TextPlatform::chooseFilesToOpen(const FileDialog& dialog)
{
    // Only one file is asked for; cancelling gives an empty list.
    const std::optional<ChosenFile> file = chooseFile(dialog, false);
    if (!file) return {};
    return {*file};
}

std::optional<ChosenFile> TextPlatform::chooseFileToSave(const FileDialog& dialog) { return chooseFile(dialog, true); }

std::optional<ChosenFile> TextPlatform::chooseFile(const FileDialog& dialog, bool saving)
{
    // The loop shows the dialog again when the player declines to replace an existing file.
    for (;;) {
        printBox(QStringLiteral("file"), dialog.title, QStringLiteral("none"), {QStringLiteral("path"), QStringLiteral("cancel")},
                 saving ? QStringLiteral("save") : QStringLiteral("open"));
        console.print(QStringLiteral("+ folder ") + quotedText(shownPath(dialog.initialFolder)));
        console.print(QStringLiteral("+ name ") + quotedText(dialog.proposedName));
        console.print(QStringLiteral("+ filter ") + quotedText(dialog.filter));
        const auto chosen = answer<FileAnswer>([&](const QByteArray& line) -> AnswerLine<FileAnswer> {
            auto read = readFileAnswer(line);
            const auto* file = std::get_if<FileAnswer>(&read);
            if (!file || file->cancelled) return read;
            // The dialog lets the player choose only what can be chosen.
            const QFileInfo info(QDir(workingFolder).absoluteFilePath(file->path));
            // Relative answers are resolved against the working folder. An error keeps the box
            // waiting for another line instead of returning a path that cannot be opened or
            // written.
            if (!saving && !info.isFile()) return ReadError{QStringLiteral("no file ") + quotedText(file->path)};
            if (saving && (info.isDir() || !info.absoluteDir().exists()))
                return ReadError{QStringLiteral("no file can be written at ") + quotedText(file->path)};
            return read;
        });
        if (!chosen || chosen->cancelled) return std::nullopt;
        const QFileInfo info(QDir(workingFolder).absoluteFilePath(chosen->path));
        if (saving && info.exists() && !replaceExisting(dialog.title, info.fileName())) continue;
        // The save time is recorded at the moment of choosing, which fileTime later reports for
        // this path.
        if (saving) savedAt[info.absoluteFilePath()] = clock;
        return ChosenFile{info.absoluteFilePath(), info.fileName()};
    }
}

bool TextPlatform::replaceExisting(const QString& title, const QString& name)
{
    // The CR LF in the text prints as two "|" lines, and only a Yes answer replaces the file.
    return showMessage({name + QStringLiteral(" already exists.\r\nDo you want to replace it?"), title, MessageIcon::Warning,
                        MessageButtons::YesNo}) == MessageAnswer::Yes;
}

void TextPlatform::openWithAssociatedProgram(const QString& fileOrAddress)
{
    console.print(QStringLiteral(">> open ") + quotedText(shownPath(fileOrAddress)));
}

void TextPlatform::playSound(const QString& wavFile)
{
    console.print(QStringLiteral(">> sound ") + quotedText(shownPath(wavFile)));
}

std::optional<QDateTime> TextPlatform::fileTime(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists()) return std::nullopt;
    auto saved = savedAt.find(info.absoluteFilePath());
    // The game adds the extension to a name chosen without it.
    if (saved == savedAt.end() && info.suffix() == QLatin1String("par"))
        saved = savedAt.find(info.absolutePath() + QLatin1Char('/') + info.completeBaseName());
    // Files not saved in this session report the clock's start time, whatever their time on disk.
    return saved == savedAt.end() ? start : saved->second;
}

}  // namespace vorbix
