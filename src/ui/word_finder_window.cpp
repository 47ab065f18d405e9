/*
 * Builds and runs a fixed-size word search window, with layout given in twips and converted to
 * pixels. Each word length from ShortestRangedLength to LongestRangedLength gets a column holding
 * a count and a list, and a panel holds the search box and its buttons. Each edit updates the
 * length counter and the font and enables or disables the search button. A search calls
 * searchWords, clears every column and fills each with the words found of its length.
 * refillAndSearch schedules a reload of the rack's letters and then a search on the platform's
 * timers, and the destructor stops both timers.
 */
#include "ui/word_finder_window.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "game/program/program.h"
#include "game/words/word_finder_search.h"
#include "model/text_columns.h"
#include "platform/twips.h"
#include "ui/default_button.h"
#include "ui/fitted_font.h"
#include "ui/focus_sink.h"
#include "ui/text_fitting.h"

namespace vorbix {

namespace {

// Layout in twips: the column headers sit at ColumnTop, the lists run from ListTop down for
// ListHeight, and ColumnGap separates the columns.
constexpr int ColumnTop = 120;
constexpr int ListTop = 560;
constexpr int ListHeight = 4100;
constexpr int ColumnGap = 60;
constexpr int PanelWidth = 1900;
constexpr int WindowHeight = 4900;
// The window opens this far above the main window's top, or at TopOfScreen when that would go
// above the screen.
constexpr int AboveMainWindow = 1000;
constexpr int TopOfScreen = 60;

// Longer words need wider columns.
constexpr int columnWidth(int length) { return 500 + 100 * length; }

// A leading gap, then each column's width followed by its gap. Example: with lengths 2 and 3 only,
// 60 + (700 + 60) + (800 + 60) = 1680 twips.
constexpr int columnsWidth()
{
    int width = ColumnGap;
    for (int length = ShortestRangedLength; length <= LongestRangedLength; ++length) width += columnWidth(length) + ColumnGap;
    return width;
}

// buildLayout ends its columns at columnsWidth() and starts the panel one gap later, so the total
// is the columns, the panel and two more gaps.
constexpr int WindowWidth = columnsWidth() + PanelWidth + 2 * ColumnGap;

// Creates a centred, styled label at a twips rectangle; the parent owns it.
QLabel* label(const QString& text, const QString& name, QWidget* parent, QRect twips, const QString& style)
{
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(name);
    shown->setAlignment(Qt::AlignCenter);
    shown->setGeometry(twipsRect(twips));
    shown->setStyleSheet(style);
    return shown;
}

// The search text in bold 12 points, smaller when nine wide capitals need it.
QFont searchFont()
{
    QFont font;
    font.setPointSizeF(layoutPointSize(12));
    font.setBold(true);
    return font;
}

QPushButton* button(const QString& text, const QString& name, QWidget* parent, QRect twips)
{
    auto* pressed = new QPushButton(text, parent);
    pressed->setObjectName(name);
    pressed->setAutoDefault(true);
    pressed->setGeometry(twipsRect(twips));
    return pressed;
}

}  // namespace

WordFinderWindow::WordFinderWindow(Program& program, QPoint mainWindowCorner)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      program(program)
{
    // The program stays busy for the whole build and is marked free again before the translated
    // texts are fitted.
    program.platform.setBusy(true);
    setObjectName(QStringLiteral("FrmMLPL"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("WordFinderWindow", "All the words"));
    setFixedSize(twipsToPixels(QSize(WindowWidth, WindowHeight)));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("QWidget#FrmMLPL { background: rgb(192, 192, 192); }"));
    buildLayout();
    closeOnEscape(this);
    // Example: if 1000 twips convert to 67 pixels and the main window's top is at 50, top is -17
    // and the window goes to TopOfScreen instead.
    const int top = mainWindowCorner.y() - twipsToPixels(AboveMainWindow);
    move(mainWindowCorner.x(), top < 0 ? twipsToPixels(TopOfScreen) : top);
    // setText emits textChanged, which is already connected, so the button and font are updated;
    // no search runs yet.
    if (program.game) searchBox->setText(rackLetters(*program.game));
    // closeEvent clears this flag again.
    program.finderOpen = true;
    program.platform.setBusy(false);
    fitTranslatedTexts(this);
}

WordFinderWindow::~WordFinderWindow()
{
    // Both timers call back into this window through its pointer, so they are stopped before the
    // window goes.
    program.platform.stopTimer(refillTimer);
    program.platform.stopTimer(searchTimer);
}

void WordFinderWindow::buildLayout()
{
    // showInfo moves the focus here, off the search box, before its message appears.
    focusSink = new FocusSink(this);
    int left = ColumnGap;
    for (int length = ShortestRangedLength; length <= LongestRangedLength; ++length) {
        buildColumn(length, left);
        left += columnWidth(length) + ColumnGap;
    }
    buildSearchPanel(left + ColumnGap);
}

void WordFinderWindow::buildColumn(int length, int left)
{
    const int width = columnWidth(length);
    // The length header takes the first 300 twips of the column, and the count label fills the
    // rest of its width.
    label(QString::number(length), QStringLiteral("LblLength%1").arg(length), this, {left, ColumnTop, 300, 380},
          QStringLiteral("color: rgb(128, 0, 0); font: bold 14pt;"));
    // counts and lists are indexed by the length itself, so the entries below ShortestRangedLength
    // stay null.
    counts[length] = label(QStringLiteral("0"), QStringLiteral("Lb%1").arg(length), this,
                           {left + 300, ColumnTop, width - 300, 380},
                           QStringLiteral("color: yellow; background: rgb(128, 128, 128); font-weight: bold;"));
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("Lst%1").arg(length));
    list->setGeometry(twipsRect(left, ListTop, width, ListHeight));
    lists[length] = list;
}

void WordFinderWindow::buildSearchPanel(int left)
{
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("FraSearch"));
    box->setFrameShape(QFrame::Box);
    box->setStyleSheet(QStringLiteral("QFrame#FraSearch { background: white; border: 2px solid white; }"));
    box->setGeometry(twipsRect(left, ColumnTop, 1400, 700));
    searchBox = new QLineEdit(box);
    searchBox->setObjectName(QStringLiteral("TxtRech"));
    searchBox->setAlignment(Qt::AlignCenter);
    searchBox->setStyleSheet(QStringLiteral("background: white;"));
    searchBox->setFont(searchFont());
    searchBox->setGeometry(twipsRect(30, 150, 1340, 400));
    // Connected at build time, so the later setText calls in the constructor, refill and lookFor
    // also run searchTextChanged.
    connect(searchBox, &QLineEdit::textChanged, this, &WordFinderWindow::searchTextChanged);
    lengthLabel = label(QStringLiteral("0"), QStringLiteral("LblLen"), this, {left + 1450, ColumnTop + 150, 450, 400},
                        QStringLiteral("font-weight: bold;"));

    lookButton = button(QCoreApplication::translate("WordFinderWindow", "Look for"), QStringLiteral("CmdRech"), this,
                        {left, 1200, PanelWidth, 450});
    // Stays disabled until searchTextChanged sees a text that canLookFor accepts.
    lookButton->setEnabled(false);
    connect(lookButton, &QPushButton::clicked, this, &WordFinderWindow::lookFor);
    auto* infoButton = button(QCoreApplication::translate("WordFinderWindow", "Info"), QStringLiteral("CmdInfo"), this, {left, 1800, PanelWidth, 450});
    connect(infoButton, &QPushButton::clicked, this, &WordFinderWindow::showInfo);
    auto* exitButton = button(QCoreApplication::translate("WordFinderWindow", "Exit"), QStringLiteral("CmdFerme"), this,
                              {left, ListTop + ListHeight - 450, PanelWidth, 450});
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
}

void WordFinderWindow::refillAndSearch()
{
    // Restarting both timers means that calls within the delays lead to one refill and one search.
    // The refill comes at 100 ms and the search at 300 ms, so the search reads the rack's letters.
    program.platform.stopTimer(refillTimer);
    program.platform.stopTimer(searchTimer);
    refillTimer = runLater(program.platform, 100, [this] { refill(); });
    searchTimer = runLater(program.platform, 300, [this] { lookFor(); });
}

void WordFinderWindow::searchTextChanged(const QString& text)
{
    // The button follows every edit, including one about to be cut.
    lookButton->setEnabled(canLookFor(text));
    // A text that is too long is replaced by its cut form. That setText re-enters this method with
    // the new text, which then updates the counter and the font.
    if (characterCount(text) > MaxSearchLength) {
        searchBox->setText(cutSearchText(program, text));
        return;
    }
    lengthLabel->setText(QString::number(characterCount(text)));
    searchBox->setFont(fontFittedTo(searchFont(), text, textRoomOf(searchBox)));
}

void WordFinderWindow::refill()
{
    program.platform.setBusy(true);
    // A minimised window is restored so the refreshed letters and results can be seen.
    if (isMinimized()) showNormal();
    if (program.game) searchBox->setText(rackLetters(*program.game));
    program.platform.setBusy(false);
}

void WordFinderWindow::lookFor()
{
    program.platform.setBusy(true);
    clearResults();
    // searchWords may change the text shown, for example a blank's chosen letter. The box is
    // updated only when the text differs, since each setText runs searchTextChanged again.
    const FinderSearch search = searchWords(program, searchBox->text());
    if (search.shownText != searchBox->text()) searchBox->setText(search.shownText);
    // With nothing found, the columns stay empty and every count stays at 0 after clearing.
    if (search.found) showFound(*search.found);
    searchBox->setFocus();
    program.platform.setBusy(false);
}

void WordFinderWindow::clearResults()
{
    for (int length = ShortestRangedLength; length <= LongestRangedLength; ++length) {
        lists[length]->clear();
        counts[length]->setText(QStringLiteral("0"));
    }
}

void WordFinderWindow::showFound(const FoundWords& found)
{
    for (int length = ShortestRangedLength; length <= LongestRangedLength; ++length) {
        // Each length's found indexes are turned into words from the word list, and the count
        // label shows how many there are.
        lists[length]->addItems(wordsOf(program.wordList, found[length]));
        counts[length]->setText(QString::number(found[length].size()));
    }
}

void WordFinderWindow::showInfo()
{
    focusSink->setFocus();
    program.platform.showMessage(
        {QCoreApplication::translate("WordFinderWindow",
                                     "Use this utilitary to look for the words that can be made with the "
                                     "letters of another word (two to nine letters)."),
         QStringLiteral("Vorbix"), MessageIcon::Information, MessageButtons::Ok});
}

void WordFinderWindow::closeEvent(QCloseEvent* event)
{
    // Clears the finderOpen flag set by the constructor and sets windowClosed.
    program.finderOpen = false;
    program.windowClosed = true;
    event->accept();
}

void WordFinderWindow::keyPressEvent(QKeyEvent* event)
{
    // "Look for" is the default button: Enter presses it.
    if (!pressDefaultButton(event, lookButton)) QWidget::keyPressEvent(event);
}

}  // namespace vorbix
