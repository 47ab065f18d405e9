#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>

#include "computer_fixture.h"
#include "storage/leave_file.h"
#include "storage/text_file.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

// S good to keep, Q, U and V a little bad, a second U worse.
LeaveModel handMadeModel()
{
    LeaveModel model;
    model.values[tileTerm('S' - 'A')] = 8;
    model.values[tileTerm('Q' - 'A')] = -1;
    model.values[tileTerm('U' - 'A')] = -1;
    model.values[tileTerm('V' - 'A')] = -1;
    model.values[copyTerm('U' - 'A')] = -6;
    return model;
}

QByteArray deliveredLeaves(int wordListChoice)
{
    QFile file(QStringLiteral(VORBIX_DATA "/") + leaveFileName(wordListChoice));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString leavePath(const GameFixture& f)
{
    return dataFilePath(f.folder.path(), leaveFileName(f.program.settings.wordListChoice));
}

// Anne against Champion, with these bytes as the list's leave file (none: no file).
struct ChampionFixture : ComputerFixture {
    explicit ChampionFixture(const std::optional<QByteArray>& leaveFile = leaveFileBytes(handMadeModel(), 1))
        : ComputerFixture(ComputerLevel::Expert)
    {
        if (leaveFile) replaceFile(leavePath(*this), *leaveFile);
        closeGame(program);
        program.view = &view;
        const std::size_t before = platform.shown.size();
        if (!leaveFile || parseLeaveFile(*leaveFile, 1).index() != 0) platform.queueAnswer(MessageAnswer::Ok);
        loadGame(program, GameStart{GameMode::Classic, QStringLiteral("Anne"), QStringLiteral("Computer"), 1,
                                    ComputerLevel::Champion});
        boxesAtStart = std::vector<ShownBox>(platform.shown.begin() + static_cast<std::ptrdiff_t>(before),
                                             platform.shown.end());
        platform.queueAnswer(MessageAnswer::Ok);
        platform.advance(600);
    }

    std::vector<ShownBox> boxesAtStart;
};

}  // namespace

// Without a leave file it can read, Champion is not played wrongly: the
// person is told why, and the computer plays at Expert.
TEST(Champion, WithoutLeaveValuesTheComputerPlaysAtExpert)
{
    QByteArray damaged = leaveFileBytes(handMadeModel(), 1);
    damaged[100] = static_cast<char>(damaged[100] ^ 1);
    const struct {
        const char* shows;
        std::optional<QByteArray> file;
        const char* reason;
    } cases[] = {
        {"no file", std::nullopt, "it cannot be read: "},
        {"a damaged file", damaged, "it is damaged: its check sum does not match"},
        {"the French values", deliveredLeaves(2), "it holds the values of word list 2, not of list 1"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.shows);
        ChampionFixture f(row.file);
        EXPECT_EQ(f.game().computer[ComputerPlayer], ComputerLevel::Expert);
        ASSERT_EQ(f.boxesAtStart.size(), 1u);
        EXPECT_TRUE(f.boxesAtStart[0].text.startsWith(QStringLiteral(
            "The level Champion is not available: the leave values of the word list, vorbix1.lev, cannot be used (")));
        EXPECT_TRUE(f.boxesAtStart[0].text.contains(QString::fromLatin1(row.reason)));
        EXPECT_TRUE(f.boxesAtStart[0].text.endsWith(QStringLiteral("The computer plays at Expert.")));
    }
    ChampionFixture f;
    EXPECT_EQ(f.game().computer[ComputerPlayer], ComputerLevel::Champion);
    EXPECT_TRUE(f.boxesAtStart.empty());
}

// Champion keeps its S rather than score two points more (CAT, 10 points and
// S and Q kept, against CATS, 12 and Q kept, or a trade keeping S), and,
// without a play, trades the tiles it would rather not keep.
TEST(Champion, ItWeighsTheTilesItKeeps)
{
    {
        ChampionFixture f;
        f.setRacks("EEEEEEE", "CATSQVV");
        f.passToTheComputer();
        f.platform.advance(3000);
        ASSERT_GT(f.game().player2.score, 0);
        EXPECT_FALSE(f.game().history.back().contains(QStringLiteral("CATS")));
        EXPECT_FALSE(f.game().history.back().contains(QStringLiteral("SCAT")));
    }
    ChampionFixture f;
    f.setRacks("EEEEEEE", "QUUUVVS");
    const int s = tileInSlot(f.game(), 2, 7);
    f.passToTheComputer();
    f.platform.advance(3000);
    EXPECT_NE(std::find(f.view.steps.begin(), f.view.steps.end(), ComputerStep::Kind::Trades), f.view.steps.end());
    EXPECT_TRUE(f.game().history.back().endsWith(QStringLiteral("Computer : trade letters off.")));
    EXPECT_EQ(f.game().scorelessTurns, 2);
    EXPECT_EQ(f.game().tiles[s].location, (TileLocation{Place::OnRack, 2, 7, 0}));
}
