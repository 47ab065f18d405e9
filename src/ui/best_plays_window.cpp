/*
 * Builds the Best plays tool window from twips constants, attaches it to the program as the view
 * of its best plays panel, and mirrors that panel each time bestPlaysChanged is called. User
 * actions go back to the program: the buttons call showThePlays, layBestPlay and
 * sortBestPlaysByValue, and a selection in the list calls selectBestPlay. Closing detaches the
 * window and sets windowClosed; the destructor detaches as well, but only while the panel still
 * names this window as its view. On a screen too low for the full height, the list shrinks and
 * everything below it moves up.
 */
#include "ui/best_plays_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>


#include "game/advice/best_plays_panel.h"
#include "game/advice/game_review.h"
#include "game/program/program.h"
#include "platform/twips.h"
#include "ui/default_button.h"
#include "ui/focus_sink.h"
#include "ui/placed_button.h"
#include "ui/review_window.h"
#include "ui/text_fitting.h"

namespace vorbix {

namespace {

constexpr int Margin = 180;
constexpr int ContentWidth = 5800;
// With the margins the window is 5800 + 2 × 180 = 6160 twips wide.
constexpr int WindowWidth = ContentWidth + 2 * Margin;
// Two buttons side by side with 120 twips between them: (5800 - 120) / 2 = 2840 each.
constexpr int ButtonWidth = (ContentWidth - 120) / 2;
constexpr int ButtonHeight = 420;
// The right-hand column ends flush with the content: 180 + 5800 - 2840 = 3140.
constexpr int SecondColumn = Margin + ContentWidth - ButtonWidth;
constexpr int ButtonTop = 870;
// The rows stack down with 120-twip gaps: the list at 1410, the comparison at 6630, sort and
// review at 7350, and Exit at 7890, for a window height of 8490.
constexpr int ListTop = ButtonTop + ButtonHeight + 120;
constexpr int ListHeight = 5100;
constexpr int ComparisonTop = ListTop + ListHeight + 120;
constexpr int ComparisonHeight = 600;
constexpr int ValueTop = ComparisonTop + ComparisonHeight + 120;
constexpr int ExitTop = ValueTop + ButtonHeight + 120;
constexpr int WindowHeight = ExitTop + ButtonHeight + Margin;
// The list keeps room for a few plays however small the screen.
constexpr int ShortestList = 1800;

// Twips taken from the list so that the window, its caption included, fits
// the screen's free height: a large desktop text on a small screen would
// push the buttons below its edge.
int listShortening(const QScreen* screen)
{
    // With no screen, nothing is taken from the list.
    if (!screen) return 0;
    const int needed = twipsToPixels(WindowHeight + CaptionTwips);
    const int excess = needed - screen->availableGeometry().height();
    if (excess <= 0) return 0;
    // Converts the pixel excess back to twips by the ratio of twips to pixels, rounding up so the
    // window ends inside the screen. For example, 100 pixels over out of 1000 needed takes a tenth
    // of the twips height, rounded up.
    const int excessTwips = (excess * (WindowHeight + CaptionTwips) + needed - 1) / needed;
    // Capped so the list keeps ShortestList, which means at most 5100 - 1800 = 3300 twips are
    // taken.
    return std::min(excessTwips, ListHeight - ShortestList);
}

QLabel* line(const QString& name, QWidget* parent, QRect twips)
{
    auto* shown = new QLabel(parent);
    shown->setObjectName(name);
    shown->setGeometry(twipsRect(twips));
    return shown;
}

QPushButton* button(const QString& text, const QString& name, QWidget* parent, QPoint twips)
{
    return placedButton(text, name, parent, {twips.x(), twips.y(), ButtonWidth, ButtonHeight});
}

}  // namespace

BestPlaysWindow::BestPlaysWindow(Program& program)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      program(program)
{
    setObjectName(QStringLiteral("FrmBestPlays"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("BestPlaysWindow", "Best plays"));
    // Measured on the primary screen before buildLayout, which places the list and every row below
    // it using shortening.
    shortening = listShortening(QGuiApplication::primaryScreen());
    setFixedSize(twipsToPixels(QSize(WindowWidth, WindowHeight - shortening)));
    buildLayout();
    closeOnEscape(this);
    // Attached only after buildLayout, because bestPlaysChanged uses every child that buildLayout
    // makes.
    attachBestPlays(program, *this);
    fitTranslatedTexts(this);
}

BestPlaysWindow::~BestPlaysWindow()
{
    // Detaches only if the panel still exists and names this window, so a view that has already
    // taken its place is left alone.
    if (program.bestPlays && program.bestPlays->view == this) detachBestPlays(program);
}

void BestPlaysWindow::buildLayout()
{
    focusSink = new FocusSink(this);
    bestLine = line(QStringLiteral("LblBest"), this, {Margin, 150, ContentWidth, 300});
    sevenLine = line(QStringLiteral("LblSeven"), this, {Margin, 450, ContentWidth, 300});

    showButton = button(QCoreApplication::translate("BestPlaysWindow", "Show the plays"), QStringLiteral("CmdShow"),
                        this, {Margin, ButtonTop});
    // Focus is parked on the sink before the program is asked to act.
    connect(showButton, &QPushButton::clicked, this, [this] {
        focusSink->setFocus();
        showThePlays(this->program);
    });
    layButton = button(QCoreApplication::translate("BestPlaysWindow", "Lay it"), QStringLiteral("CmdLay"), this,
                       {SecondColumn, ButtonTop});
    connect(layButton, &QPushButton::clicked, this, [this] {
        focusSink->setFocus();
        layBestPlay(this->program);
    });

    list = new QTreeWidget(this);
    list->setAccessibleName(windowTitle());
    list->setObjectName(QStringLiteral("LstPlays"));
    // Only the list shrinks on a low screen; each row beneath it moves up by the same amount.
    list->setGeometry(twipsRect(Margin, ListTop, ContentWidth, ListHeight - shortening));
    list->setHeaderLabels({QCoreApplication::translate("BestPlaysWindow", "Points"),
                           QCoreApplication::translate("BestPlaysWindow", "Word"),
                           QCoreApplication::translate("BestPlaysWindow", "Position"),
                           QCoreApplication::translate("BestPlaysWindow", "Leave"),
                           QCoreApplication::translate("BestPlaysWindow", "Value")});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setSectionsMovable(false);
    list->header()->setSectionsClickable(false);
    list->setColumnWidth(0, twipsToPixels(750));
    // The position as wide as "H12 horizontal", the longest of the languages.
    list->setColumnWidth(1, twipsToPixels(1650));
    list->setColumnWidth(2, twipsToPixels(1550));
    list->setColumnWidth(3, twipsToPixels(900));
    connect(list, &QTreeWidget::itemSelectionChanged, this, &BestPlaysWindow::selectionChanged);

    comparison =
        line(QStringLiteral("LblCompared"), this, {Margin, ComparisonTop - shortening, ContentWidth, ComparisonHeight});
    comparison->setWordWrap(true);
    comparison->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    byValue = new QCheckBox(QCoreApplication::translate("BestPlaysWindow", "Sort by value"), this);
    byValue->setObjectName(QStringLiteral("ChkByValue"));
    byValue->setGeometry(twipsRect(Margin, ValueTop - shortening, ButtonWidth, ButtonHeight));
    connect(byValue, &QCheckBox::toggled, this, [this](bool ticked) { sortBestPlaysByValue(this->program, ticked); });
    reviewButton = button(QCoreApplication::translate("BestPlaysWindow", "Review"), QStringLiteral("CmdReview"), this,
                          {SecondColumn, ValueTop - shortening});
    connect(reviewButton, &QPushButton::clicked, this, &BestPlaysWindow::openReview);
    QPushButton* exit = button(QCoreApplication::translate("BestPlaysWindow", "Exit"), QStringLiteral("CmdFerme"), this,
                               {SecondColumn, ExitTop - shortening});
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

void BestPlaysWindow::bestPlaysChanged()
{
    // There is nothing to show once the panel is gone.
    if (!program.bestPlays) return;
    const BestPlaysPanel& panel = *program.bestPlays;
    const QStringList hints = hintLines(panel);
    // value() gives an empty line when there are fewer hints than lines.
    bestLine->setText(hints.value(0));
    sevenLine->setText(hints.value(1));
    showButton->setEnabled(canShowThePlays(panel));
    showRows();
    layButton->setEnabled(panel.selected.has_value());
    comparison->setText(panel.comparison);
    byValue->setEnabled(canSortByValue(panel));
    // Review needs a game that can be reviewed as well as the panel's graph.
    reviewButton->setEnabled(program.game && canReview(*program.game) && panel.graph);
}

// The list is filled anew only when its lines change, so that a repaint keeps its scrolling.
void BestPlaysWindow::showRows()
{
    const BestPlaysPanel& panel = *program.bestPlays;
    const std::vector<BestPlayRow> rows = listedRows(panel);
    // Blocks signals so that refilling and reselecting the list do not call selectionChanged back
    // into the program.
    const QSignalBlocker blocker(list);
    bool same = list->topLevelItemCount() == static_cast<int>(rows.size());
    for (int i = 0; same && i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        const BestPlayRow& row = rows[static_cast<std::size_t>(i)];
        // Each shown line is rebuilt as a row and compared with the new row column by column; one
        // difference causes a full refill.
        same = BestPlayRow{item->text(0), item->text(1), item->text(2), item->text(3), item->text(4)} == row;
    }
    if (!same) {
        list->clear();
        for (const BestPlayRow& row : rows) {
            auto* item = new QTreeWidgetItem(list, {row.points, row.word, row.place, row.leave, row.value});
            item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // The selection is set again from the panel every time, even when the lines are unchanged.
    list->clearSelection();
    // The panel's index is used as the top-level item index in the list just filled from
    // listedRows.
    if (panel.selected) list->topLevelItem(static_cast<int>(*panel.selected))->setSelected(true);
}

void BestPlaysWindow::selectionChanged()
{
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    // An empty selection clears the panel's choice; otherwise the selected row's position is sent.
    if (selected.isEmpty())
        selectBestPlay(program, std::nullopt);
    else
        selectBestPlay(program, static_cast<std::size_t>(list->indexOfTopLevelItem(selected.front())));
}

// Over the Best plays window, on the graph it already has: nothing is waited for.
void BestPlaysWindow::openReview()
{
    focusSink->setFocus();
    // There is nothing to review without the panel or its graph.
    if (!program.bestPlays || !program.bestPlays->graph) return;
    // When reviewGame returns nothing, no window opens.
    if (const std::optional<GameReview> review = reviewGame(program, program.bestPlays->graph)) {
        auto* window = new ReviewWindow(*review, program, program.bestPlays->graph, this);
        window->show();
    }
}

void BestPlaysWindow::closeEvent(QCloseEvent* event)
{
    // Detaching at close means the panel stops naming this window before the window is deleted.
    detachBestPlays(program);
    program.windowClosed = true;
    event->accept();
}

}  // namespace vorbix
