#include "storage/gcg_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

#include <optional>

#include "model/square.h"

namespace vorbix {

namespace {

constexpr int MaxLineCharacters = 4096;

// The sign is always written, so zero comes out as "+0", which the reader's score pattern
// requires.
QString signedNumber(int value)
{
    return (value < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(qAbs(value));
}

QString turnLine(const GcgTurn& turn)
{
    const QString head = QLatin1Char('>') + turn.nick + QStringLiteral(": ");
    const QString tail = signedNumber(turn.score) + QLatin1Char(' ') + QString::number(turn.total);
    // The rack is followed by a space even when it is empty, giving two spaces after the colon;
    // the reader skips empty fields and then treats the rack as unknown.
    const QString rack = turn.rack + QLatin1Char(' ');
    switch (turn.kind) {
    case GcgTurn::Kind::Play:
        return head + rack + gcgPlaceText(turn.place) + QLatin1Char(' ') + turn.word + QLatin1Char(' ') + tail;
    case GcgTurn::Kind::Trade:
        return head + rack + QLatin1Char('-') + turn.tiles + QLatin1Char(' ') + tail;
    case GcgTurn::Kind::Pass:
        return head + rack + QStringLiteral("- ") + tail;
    case GcgTurn::Kind::Withdrawn:
        return head + rack + QStringLiteral("-- ") + tail;
    case GcgTurn::Kind::EndRack:
        return head + QLatin1Char('(') + turn.tiles + QStringLiteral(") ") + tail;
    }
    return head;
}

QString pragma(const char* name, const QString& value)
{
    return QLatin1Char('#') + QLatin1String(name) + QLatin1Char(' ') + value + QLatin1Char('\n');
}

// Translates in the GcgFile context; the texts passed in are marked with QT_TRANSLATE_NOOP so that
// they are found for translation.
QString reason(const char* text) { return QCoreApplication::translate("GcgFile", text); }

// The reading of one file: the game so far and the line being read.
class Reader {
public:
    std::optional<GcgFailure> readLine(int number, const QString& line);
    std::optional<GcgFailure> finish(int lastLine) const;
    GcgGame game;

private:
    std::optional<GcgFailure> readPragma(const QString& name, const QString& value);
    std::optional<GcgFailure> readTurn(const QString& nick, const QStringList& fields);
    std::optional<GcgFailure> readMove(GcgTurn& turn, const QStringList& fields);
    std::optional<GcgFailure> checkTotal(const GcgTurn& turn);
    GcgFailure failure(const char* text) const { return {lineNumber, reason(text)}; }
    int lineNumber = 0;
    bool turnsBegun = false;
};

const QRegularExpression& rackPattern()
{
    // Zero to seven capitals or "?"; an empty rack is allowed.
    static const QRegularExpression pattern(QStringLiteral("^[A-Z?]{0,7}$"));
    return pattern;
}

const QRegularExpression& tilesPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Z?]{1,7}$"));
    return pattern;
}

std::optional<int> signedValue(const QString& text, bool signRequired)
{
    // A score needs its sign and at most four digits, such as "+23" or "-8"; a total may have a
    // minus sign and up to five digits, such as "415".
    static const QRegularExpression withSign(QStringLiteral("^[+-][0-9]{1,4}$"));
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]{1,5}$"));
    if (!(signRequired ? withSign : plain).match(text).hasMatch()) return std::nullopt;
    return text.toInt();
}

// The word lies on the board from its start, with a tile of its own and a letter or "." on each square.
bool wordFits(const QString& word, const GcgPlace& place)
{
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z.]{2,15}$"));
    // Two to fifteen letters or dots, at least one of them a letter.
    if (!letters.match(word).hasMatch() || !word.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) return false;
    // The final letter's position must stay on the board: with 15 positions counted from 0, a word
    // starting at 10 fits with five letters (last 14) but not with six.
    const int last = (place.down ? rowOf(place.square) : columnOf(place.square)) + static_cast<int>(word.size()) - 1;
    return last < BoardSize;
}

std::optional<GcgFailure> Reader::readLine(int number, const QString& line)
{
    lineNumber = number;
    // The limit applies to the untrimmed line, so spaces and a carriage return count toward it.
    if (line.size() > MaxLineCharacters) return failure(QT_TRANSLATE_NOOP("GcgFile", "the line is too long"));
    const QString text = line.trimmed();
    if (text.isEmpty()) return std::nullopt;
    if (text.startsWith(QLatin1Char('#'))) {
        const qsizetype space = text.indexOf(QLatin1Char(' '));
        // The name runs from after "#" to the first space, and the value is the rest, trimmed:
        // "#title Final" gives "title" and "Final". A line with no space has an empty value.
        const QString name = text.mid(1, space < 0 ? -1 : space - 1);
        return readPragma(name, space < 0 ? QString() : text.mid(space + 1).trimmed());
    }
    if (!text.startsWith(QLatin1Char('>')))
        return failure(QT_TRANSLATE_NOOP("GcgFile", "the line is neither a pragma nor a turn"));
    // A nickname cannot hold a colon, so the first colon ends it.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) return failure(QT_TRANSLATE_NOOP("GcgFile", "the turn has no colon after the player"));
    const QStringList fields = text.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return readTurn(text.mid(1, colon - 1), fields);
}

std::optional<GcgFailure> Reader::readPragma(const QString& name, const QString& value)
{
    if (name == QLatin1String("player1") || name == QLatin1String("player2")) {
        // player1 fills slot 0 and player2 slot 1; the size check makes each come once, in that
        // order, and both before any turn.
        const std::size_t index = name.back() == u'1' ? 0 : 1;
        if (turnsBegun || game.players.size() != index)
            return failure(QT_TRANSLATE_NOOP("GcgFile", "the players are not named first, in order"));
        static const QRegularExpression blank(QStringLiteral("\\s"));
        // The nickname is the value's first word, and the rest, trimmed, is the full name.
        const QString nick = value.section(blank, 0, 0);
        if (nick.isEmpty() || nick.contains(QLatin1Char(':')))
            return failure(QT_TRANSLATE_NOOP("GcgFile", "the player has no nickname"));
        // Turns are matched to players by nickname, so the two nicknames must differ.
        if (index == 1 && nick == game.players[0].nick)
            return failure(QT_TRANSLATE_NOOP("GcgFile", "both players have the same nickname"));
        game.players.push_back({nick, value.mid(nick.size()).trimmed()});
    } else if (name == QLatin1String("note")) {
        if (game.turns.empty()) return failure(QT_TRANSLATE_NOOP("GcgFile", "a note comes before any turn"));
        game.turns.back().notes.append(value);
    } else if (name == QLatin1String("character-encoding")) {
        if (value.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
            return failure(QT_TRANSLATE_NOOP("GcgFile", "the file is not in UTF-8"));
    } else if (name == QLatin1String("lexicon")) {
        game.lexicon = value;
        game.lexiconLine = lineNumber;
    } else if (name == QLatin1String("vorbix-mode")) {
        game.mode = value;
    } else if (name == QLatin1String("vorbix-computer")) {
        game.computer = value;
    } else if (name == QLatin1String("title")) {
        game.title = value;
    } else if (name == QLatin1String("description")) {
        game.description = value;
    }
    // Other pragmas are other programs' own.
    return std::nullopt;
}

std::optional<GcgFailure> Reader::readTurn(const QString& nick, const QStringList& fields)
{
    turnsBegun = true;
    GcgTurn turn;
    turn.nick = nick;
    turn.line = lineNumber;
    const auto known = [&](const GcgPlayer& player) { return player.nick == nick; };
    if (std::none_of(game.players.begin(), game.players.end(), known))
        return failure(QT_TRANSLATE_NOOP("GcgFile", "the player is not named by a #player line"));
    if (std::optional<GcgFailure> bad = readMove(turn, fields)) return bad;
    // After an end-of-game line, only more end-of-game lines may follow, such as the other
    // player's.
    if (!game.turns.empty() && game.turns.back().kind == GcgTurn::Kind::EndRack && turn.kind != GcgTurn::Kind::EndRack)
        return failure(QT_TRANSLATE_NOOP("GcgFile", "a turn follows the end of the game"));
    if (std::optional<GcgFailure> bad = checkTotal(turn)) return bad;
    game.turns.push_back(std::move(turn));
    return std::nullopt;
}

std::optional<GcgFailure> Reader::readMove(GcgTurn& turn, const QStringList& fields)
{
    // The last two fields are always the score and the total, and at least one field must come
    // before them.
    if (fields.size() < 3) return failure(QT_TRANSLATE_NOOP("GcgFile", "the turn has too few fields"));
    const std::optional<int> score = signedValue(fields[fields.size() - 2], true);
    const std::optional<int> total = signedValue(fields.back(), false);
    if (!score || !total) return failure(QT_TRANSLATE_NOOP("GcgFile", "the score or the total is not a number"));
    turn.score = *score;
    turn.total = *total;
    const QStringList move = fields.mid(0, fields.size() - 2);
    // A single field in parentheses holds the tiles left at the end, such as "(AE?)".
    if (move.size() == 1 && move[0].startsWith(QLatin1Char('(')) && move[0].endsWith(QLatin1Char(')'))) {
        turn.kind = GcgTurn::Kind::EndRack;
        turn.tiles = move[0].mid(1, move[0].size() - 2);
        return tilesPattern().match(turn.tiles).hasMatch()
                   ? std::nullopt
                   : std::optional(failure(QT_TRANSLATE_NOOP("GcgFile", "the tiles left cannot be read")));
    }
    // A rack not known is left out.
    const bool withoutRack = move[0].startsWith(QLatin1Char('-')) || (move.size() == 2 && parseGcgPlace(move[0]));
    // No rack is given when the move starts with "-", or when it is exactly two fields whose first
    // is a position; three fields mean the rack comes first.
    turn.rack = withoutRack ? QString() : move[0];
    if (!rackPattern().match(turn.rack).hasMatch())
        return failure(QT_TRANSLATE_NOOP("GcgFile", "the rack cannot be read"));
    const QStringList action = move.mid(withoutRack ? 0 : 1);
    // Two remaining fields are a play: a position on the board and the word laid from it.
    if (action.size() == 2) {
        const std::optional<GcgPlace> place = parseGcgPlace(action[0]);
        if (!place) return failure(QT_TRANSLATE_NOOP("GcgFile", "the position is not a square of the board"));
        if (!wordFits(action[1], *place))
            return failure(QT_TRANSLATE_NOOP("GcgFile", "the word does not fit on the board from its position"));
        turn.place = *place;
        turn.word = action[1];
        return std::nullopt;
    }
    // Otherwise exactly one field starting with "-" must remain: "-" alone is a pass, "--" takes
    // back a play, and "-" followed by tiles is a trade.
    if (action.size() != 1 || !action[0].startsWith(QLatin1Char('-')))
        return failure(QT_TRANSLATE_NOOP("GcgFile", "the move cannot be read"));
    if (action[0] == QLatin1String("-")) {
        turn.kind = GcgTurn::Kind::Pass;
    } else if (action[0] == QLatin1String("--")) {
        turn.kind = GcgTurn::Kind::Withdrawn;
        // A play can be taken back only by its own player, on the turn line right after it.
        if (game.turns.empty() || game.turns.back().kind != GcgTurn::Kind::Play || game.turns.back().nick != turn.nick)
            return failure(QT_TRANSLATE_NOOP("GcgFile", "a play is taken back that was not played just before"));
    } else {
        turn.kind = GcgTurn::Kind::Trade;
        turn.tiles = action[0].mid(1);
        if (!tilesPattern().match(turn.tiles).hasMatch())
            return failure(QT_TRANSLATE_NOOP("GcgFile", "the tiles traded cannot be read"));
    }
    return std::nullopt;
}

std::optional<GcgFailure> Reader::checkTotal(const GcgTurn& turn)
{
    // The player's earlier total is the last total among that player's previous turns, or 0 when
    // there are none; with 30 before, a score of +12 must give 42.
    int before = 0;
    for (const GcgTurn& earlier : game.turns)
        if (earlier.nick == turn.nick) before = earlier.total;
    if (before + turn.score != turn.total)
        return failure(QT_TRANSLATE_NOOP("GcgFile", "the total is not the player's total before plus the score"));
    return std::nullopt;
}

std::optional<GcgFailure> Reader::finish(int lastLine) const
{
    // A file that names no player is refused, and the fault points at its last line.
    if (game.players.empty())
        return GcgFailure{lastLine, reason(QT_TRANSLATE_NOOP("GcgFile", "the file names no player"))};
    return std::nullopt;
}

}  // namespace

QString gcgText(const GcgGame& game)
{
    QString text = pragma("character-encoding", QStringLiteral("UTF-8"));
    for (std::size_t at = 0; at < game.players.size(); ++at) {
        const GcgPlayer& player = game.players[at];
        // An empty full name leaves a trailing space, which the reader's trimming removes.
        text += pragma(at == 0 ? "player1" : "player2", player.nick + QLatin1Char(' ') + player.name);
    }
    if (!game.title.isEmpty()) text += pragma("title", game.title);
    if (!game.description.isEmpty()) text += pragma("description", game.description);
    if (!game.lexicon.isEmpty()) text += pragma("lexicon", game.lexicon);
    if (!game.mode.isEmpty()) text += pragma("vorbix-mode", game.mode);
    if (!game.computer.isEmpty()) text += pragma("vorbix-computer", game.computer);
    for (const GcgTurn& turn : game.turns) {
        text += turnLine(turn) + QLatin1Char('\n');
        for (const QString& note : turn.notes) text += pragma("note", note);
    }
    return text;
}

std::variant<GcgGame, GcgFailure> parseGcg(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    Reader reader;
    int number = 0;
    for (const QByteArray& bytesOfLine : lines) {
        ++number;
        // The empty piece after a final newline is not a line: "a\nb\n" splits into three pieces
        // and reads as two lines.
        if (number == static_cast<int>(lines.size()) && bytesOfLine.isEmpty()) break;
        // A fresh stateless decoder for each line keeps a decoding error on the line it belongs
        // to; the byte-order mark is dropped only from the first line.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString line =
            decoder.decode(number == 1 && bytesOfLine.startsWith("\xEF\xBB\xBF") ? bytesOfLine.mid(3) : bytesOfLine);
        if (decoder.hasError() || line.contains(QChar(0)))
            return GcgFailure{number, reason(QT_TRANSLATE_NOOP("GcgFile", "the line is not UTF-8 text"))};
        if (std::optional<GcgFailure> bad = reader.readLine(number, line)) return *bad;
    }
    if (std::optional<GcgFailure> bad =
            reader.finish(std::max(1, static_cast<int>(lines.size()) - (bytes.endsWith('\n') ? 1 : 0))))
        return *bad;
    return std::move(reader.game);
}

std::variant<GcgGame, GcgFailure> readGcg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return GcgFailure{0, reason(QT_TRANSLATE_NOOP("GcgFile", "the file cannot be read"))};
    // One byte past the limit is read, to tell a file exactly at the limit from a larger one.
    const QByteArray bytes = file.read(MaxGcgBytes + 1);
    // The line reported is the one in which the limit falls: the newlines before the limit, plus
    // one.
    if (bytes.size() > MaxGcgBytes)
        return GcgFailure{static_cast<int>(bytes.left(MaxGcgBytes).count('\n')) + 1,
                          reason(QT_TRANSLATE_NOOP("GcgFile", "the file is larger than 1 MB"))};
    return parseGcg(bytes);
}

}  // namespace vorbix
