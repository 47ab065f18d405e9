/*
 * Builds a free-standing window with two labels and fills them from the program's current game.
 * One label lists the unseen letters with their counts; the other gives the vowel, consonant and
 * bag totals. The constructor lays the labels out and fills them once. gameChanged recomputes both
 * from scratch, so it can follow any change to the game.
 */
#include "ui/unseen_tiles_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "game/advice/unseen_tiles.h"
#include "game/program/program.h"

namespace vorbix {

UnseenTilesWindow::UnseenTilesWindow(Program& program, QWidget* owner) : QWidget(owner, Qt::Window), program(program)
{
    setObjectName(QStringLiteral("FrmUnseen"));
    setWindowTitle(QCoreApplication::translate("UnseenTilesWindow", "Unseen tiles"));
    setAttribute(Qt::WA_DeleteOnClose);
    letters = new QLabel(this);
    letters->setObjectName(QStringLiteral("LblUnseenLetters"));
    letters->setWordWrap(true);
    letters->setAccessibleDescription(windowTitle());
    // Forty average characters wide, so the wrapped letter list keeps a readable line length.
    letters->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    totals = new QLabel(this);
    totals->setObjectName(QStringLiteral("LblUnseenTotals"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(letters);
    layout->addWidget(totals);
    layout->addStretch();
    gameChanged();
}

void UnseenTilesWindow::gameChanged()
{
    // With no game, both labels keep whatever text they last showed.
    if (!program.game) return;
    const UnseenTiles unseen = unseenTiles(*program.game);
    letters->setText(letterCounts(unseen, QCoreApplication::translate("UnseenTilesWindow", "none"), QChar::Nbsp));
    totals->setText(QCoreApplication::translate("UnseenTilesWindow", "Vowels %1, consonants %2, bag %3")
                        .arg(unseen.vowels)
                        .arg(unseen.consonants)
                        .arg(unseen.bag));
}

}  // namespace vorbix
