/*
 * Shows a finished game's review in its own top-level window: a table with one line per turn, the
 * review's opening text above it, hidden when empty, and the summary lines below. The constructor
 * builds the widgets, fills them through showReview and only then sizes the window with
 * fitToLines, which measures the filled columns. The window is deleted when it closes. Its analyse
 * button asks for saved games and opens an analysis window over them, sharing this window's
 * program and word graph.
 */
#include "ui/review_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "game/advice/game_analysis.h"
#include "ui/analysis_window.h"
#include "ui/default_button.h"
#include "ui/list_fitting.h"

namespace vorbix {

namespace {

// The order matches the header labels given in the constructor, and Columns is the count used to
// size each row.
enum Column { Turn, Player, Played, Points, Best, ByValue, Left, Columns };

// The best-play cells stay empty for a line without one, and a play that is not in the list gets a
// translated suffix.
QStringList cellsOf(const ReviewLine& line)
{
    QStringList cells(Columns);
    cells[Turn] = QString::number(line.turn);
    cells[Player] = line.name;
    cells[Played] = line.unlisted ? QCoreApplication::translate("ReviewWindow", "%1, not in the list").arg(line.played)
                                  : line.played;
    cells[Points] = QString::number(line.points);
    // The points of the best play come first, then its text.
    if (line.best) cells[Best] = QStringLiteral("%1 ").arg(line.best->points) + playText(*line.best);
    if (line.bestByValue)
        cells[ByValue] = valueText(line.bestByValue->value) + QLatin1Char(' ') + playText(line.bestByValue->play);
    cells[Left] = QString::number(line.left());
    return cells;
}

}  // namespace

ReviewWindow::ReviewWindow(const GameReview& review, Program& program, std::shared_ptr<const engine::WordGraph> graph,
                           QWidget* owner)
    : QWidget(owner, Qt::Window), program(program), graph(std::move(graph))
{
    setObjectName(QStringLiteral("FrmReview"));
    setWindowTitle(QCoreApplication::translate("ReviewWindow", "Review"));
    // Closing the window, as the Exit button does, deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    opening = new QLabel(this);
    opening->setObjectName(QStringLiteral("LblReviewOpening"));
    opening->setWordWrap(true);
    list = new QTreeWidget(this);
    list->setAccessibleName(windowTitle());
    list->setObjectName(QStringLiteral("LstReview"));
    list->setHeaderLabels(
        {QCoreApplication::translate("ReviewWindow", "Turn"), QCoreApplication::translate("ReviewWindow", "Player"),
         QCoreApplication::translate("ReviewWindow", "Play"), QCoreApplication::translate("ReviewWindow", "Points"),
         QCoreApplication::translate("ReviewWindow", "Best by points"),
         QCoreApplication::translate("ReviewWindow", "Best by value"),
         QCoreApplication::translate("ReviewWindow", "Left")});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->setSectionsMovable(false);
    // Columns size to their text, which fitToLines then measures.
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("LblReviewSummary"));
    summary->setWordWrap(true);
    auto* exit = new QPushButton(QCoreApplication::translate("ReviewWindow", "Exit"), this);
    exit->setObjectName(QStringLiteral("CmdFerme"));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    auto* analyse = new QPushButton(QCoreApplication::translate("ReviewWindow", "Analyse games..."), this);
    analyse->setObjectName(QStringLiteral("CmdAnalyse"));
    connect(analyse, &QPushButton::clicked, this, &ReviewWindow::analyseGames);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(analyse);
    buttons->addStretch();
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(opening);
    layout->addWidget(list);
    layout->addWidget(summary);
    layout->addLayout(buttons);
    closeOnEscape(this);
    showReview(review);
    fitToLines(static_cast<int>(review.lines.size()));
}

// Wide enough for every column, as high as twenty lines, as the screen allows; in the middle of the screen.
void ReviewWindow::fitToLines(int lines)
{
    // From 4 to 20 rows are allowed for: 30 lines ask for 20 rows and 2 lines for 4. With a line
    // spacing of 16, each row counts 16 * 5 / 4 = 20 pixels, so 20 rows come to 400 pixels plus
    // the header and the two frame edges.
    const int rows = std::clamp(lines, 4, 20);
    const int height = 2 * list->frameWidth() + list->header()->sizeHint().height() + rows * fontMetrics().lineSpacing() * 5 / 4;
    // The minimum is set only long enough to read the window's size hint, then released, so the
    // player can still make the window smaller.
    list->setMinimumSize(wholeColumnsWidth(list), height);
    const QSize wanted = sizeHint();
    list->setMinimumSize(0, 0);
    fitInScreenMiddle(this, wanted);
}

void ReviewWindow::analyseGames()
{
    // An empty choice cancels the analysis.
    const QStringList paths = chooseGamesToAnalyse(program);
    if (paths.isEmpty()) return;
    // The analysis window is a child of this one and uses the same shared word graph.
    auto* window = new AnalysisWindow(program, gamesToAnalyse(program, graph, paths), this);
    window->show();
}

void ReviewWindow::showReview(const GameReview& review)
{
    for (const ReviewLine& line : review.lines) {
        auto* item = new QTreeWidgetItem(list, cellsOf(line));
        // The number columns are aligned to the right.
        for (const int column : {Turn, Points, Left}) item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    opening->setText(review.opening);
    opening->setVisible(!review.opening.isEmpty());
    summary->setText(review.summary.join(QLatin1Char('\n')));
}

}  // namespace vorbix
