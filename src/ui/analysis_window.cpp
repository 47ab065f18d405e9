/*
 * Shows the analysis of the chosen saved games in a table that is filled once a background task
 * returns. The constructor builds the layout, shows a waiting message and starts analyseGames with
 * QtConcurrent. The watcher's finished signal then calls showAnalysis on the window's thread,
 * which adds one row per game and a bold total row, lists the games that were refused, enables CSV
 * saving when there are rows, and resizes the window to its columns.
 */
#include "ui/analysis_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "ui/default_button.h"
#include "ui/list_fitting.h"

namespace vorbix {

namespace {

// The columns of counts, aligned right as figures are; the worst turns last.
constexpr int FirstFigureColumn = 2;
// Columns from FirstFigureColumn up to, but not including, this one are right-aligned counts.
constexpr int WorstTurnsColumn = 8;

QTreeWidgetItem* rowItem(QTreeWidget* table, const AnalysisRow& row)
{
    // The cells come from analysisCells; the worst-turns text is then set again with one turn per
    // line.
    auto* item = new QTreeWidgetItem(table, analysisCells(row));
    for (int column = FirstFigureColumn; column < WorstTurnsColumn; ++column)
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    // Each worst turn on a line of its own, in the tip too when the column is cut.
    item->setText(WorstTurnsColumn, row.worstTurns.join(QLatin1Char('\n')));
    item->setToolTip(WorstTurnsColumn, item->text(WorstTurnsColumn));
    return item;
}

}  // namespace

AnalysisWindow::AnalysisWindow(Program& program, GamesToAnalyse games, QWidget* owner)
    : QWidget(owner, Qt::Window), program(program)
{
    setObjectName(QStringLiteral("FrmAnalysis"));
    setWindowTitle(QCoreApplication::translate("AnalysisWindow", "Analysis of games"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildLayout();
    status->setText(QCoreApplication::translate("AnalysisWindow", "Analysing the games..."));
    connect(&done, &QFutureWatcher<Analysis>::finished, this, &AnalysisWindow::showAnalysis);
    // The games are moved into the task, so the window keeps only the watcher, whose finished
    // signal is delivered to the window.
    done.setFuture(QtConcurrent::run([games = std::move(games)] { return analyseGames(games); }));
}

void AnalysisWindow::buildLayout()
{
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("LblAnalysisStatus"));
    table = new QTreeWidget(this);
    table->setObjectName(QStringLiteral("LstAnalysis"));
    table->setAccessibleName(windowTitle());
    table->setHeaderLabels(analysisHeadings());
    for (int column = FirstFigureColumn; column < WorstTurnsColumn; ++column)
        table->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    table->setRootIsDecorated(false);
    table->header()->setSectionsMovable(false);
    refused = new QLabel(this);
    refused->setObjectName(QStringLiteral("LblAnalysisRefused"));
    refused->setWordWrap(true);
    refused->hide();
    saveCsv = new QPushButton(QCoreApplication::translate("AnalysisWindow", "Save as CSV..."), this);
    saveCsv->setObjectName(QStringLiteral("CmdAnalysisCsv"));
    saveCsv->setEnabled(false);
    // Saves the stored analysis. That analysis is empty until showAnalysis runs, which is why the
    // button starts disabled.
    connect(saveCsv, &QPushButton::clicked, this, [this] { saveAnalysisAsCsv(this->program, analysis); });
    auto* exit = new QPushButton(QCoreApplication::translate("AnalysisWindow", "Exit"), this);
    exit->setObjectName(QStringLiteral("CmdFerme"));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveCsv);
    buttons->addStretch();
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status);
    layout->addWidget(table);
    layout->addWidget(refused);
    layout->addLayout(buttons);
    closeOnEscape(this);
    resize(760, 320);
}

void AnalysisWindow::showAnalysis()
{
    // result() does not wait here, since finished has already fired.
    analysis = done.result();
    status->hide();
    for (const AnalysisRow& row : analysis.rows) rowItem(table, row);
    QTreeWidgetItem* total = rowItem(table, analysis.total);
    QFont bold = total->font(0);
    bold.setBold(true);
    for (int column = 0; column < table->columnCount(); ++column) total->setFont(column, bold);
    refused->setText(analysis.refused.join(QLatin1Char('\n')));
    refused->setVisible(!analysis.refused.isEmpty());
    // There is nothing to save when no game was read, even if some games were refused.
    saveCsv->setEnabled(!analysis.rows.empty());
    fitToColumns();
}

// Wide enough for every column as the screen allows, in the middle of the screen.
void AnalysisWindow::fitToColumns()
{
    // The minimum width is raised only long enough to read a size hint that fits whole columns. It
    // is then dropped again so the user can still narrow the window.
    table->setMinimumWidth(wholeColumnsWidth(table));
    const QSize wanted = sizeHint().expandedTo(size());
    table->setMinimumWidth(0);
    fitInScreenMiddle(this, wanted);
}

}  // namespace vorbix
