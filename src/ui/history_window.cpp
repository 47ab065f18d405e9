/*
 * Shows the game history as fixed-pitch lines in a list, under yellow header labels whose edges
 * are measured from the list's font, so each one stands over its column. The window registers
 * itself as program.historyView, and historyChanged refills the list from program.game->history.
 * showFor reuses the registered view or makes a new one. Exit, Enter and the off-screen focus
 * button only hide the window; unloadHistory also deletes it later, and the destructor clears the
 * view pointer only while it still points here.
 */
#include "ui/history_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <vector>

#include "game/files/history.h"
#include "game/program/program.h"
#include "platform/twips.h"
#include "ui/default_button.h"
#include "ui/text_fitting.h"

namespace vorbix {

namespace {

const QColor LightGrey(0xE0, 0xE0, 0xE0);

// One column header: its untranslated text and the character index at which its column starts.
struct Header {
    const char* text;
    // The first character of the column in a history line.
    int column;
};

// Columns start at characters 0, 4, 15, 33, 39 and 46, so, for example, "Player" covers characters
// 4 to 14 of each line.
constexpr Header Headers[] = {
    {QT_TRANSLATE_NOOP("HistoryWindow", "Turn"), 0},   {QT_TRANSLATE_NOOP("HistoryWindow", "Player"), 4},
    {QT_TRANSLATE_NOOP("HistoryWindow", "Words"), 15}, {QT_TRANSLATE_NOOP("HistoryWindow", "Points"), 33},
    {QT_TRANSLATE_NOOP("HistoryWindow", "Aver."), 39}, {QT_TRANSLATE_NOOP("HistoryWindow", "Time"), 46}};

QFont fixedPitchFont()
{
    // The typewriter style hint and fixed pitch let another monospaced font stand in if this one
    // is missing, which keeps the columns lined up.
    QFont font(QStringLiteral("Courier New"), 9);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

}  // namespace

HistoryWindow::HistoryWindow(Program& program, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), program(program)
{
    setObjectName(QStringLiteral("FrmRec"));
    setWindowTitle(QCoreApplication::translate("HistoryWindow", "Game history"));
    setFixedSize(windowClientSize(6090, 6810));
    QPalette background = palette();
    background.setColor(QPalette::Window, LightGrey);
    setPalette(background);
    setAutoFillBackground(true);

    list = new QListWidget(this);
    // Screen readers announce the list with the window's title.
    list->setAccessibleName(windowTitle());
    list->setObjectName(QStringLiteral("LstR"));
    list->setFont(fixedPitchFont());
    list->setGeometry(twipsRect(90, 420, 5910, 5130));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    buildHeaders();

    // Placed at negative twips, outside the client area, so it takes the focus without being seen.
    focusButton = addButton(QStringLiteral("Foc"), QString(), {-2000, -2000, 300, 300});
    connect(focusButton, &QPushButton::clicked, this, &HistoryWindow::hideWindow);
    QPushButton* print =
        addButton(QStringLiteral("CmdTxt"), QCoreApplication::translate("HistoryWindow", "Print in NotePad"),
                  {600, 5760, 2200, 420});
    // The lambda captures this, hence this->program; the focus goes to the hidden button first, so
    // no visible button keeps it.
    connect(print, &QPushButton::clicked, this, [this] {
        focusButton->setFocus();
        printHistory(this->program);
    });
    QPushButton* exit = addButton(QStringLiteral("CmdFerme"), QCoreApplication::translate("HistoryWindow", "Exit"),
                                  {3290, 5760, 2200, 420});
    connect(exit, &QPushButton::clicked, this, &HistoryWindow::hideWindow);

    closeOnEscape(this);
    // Registered before the first fill, so later history changes reach this window.
    program.historyView = this;
    // The first fill, from the game's current history.
    historyChanged();
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    fitTranslatedTexts(this);
}

HistoryWindow::~HistoryWindow()
{
    // Cleared only if still registered; unloadHistory may already have cleared it or set another
    // view.
    if (program.historyView == this) program.historyView = nullptr;
    program.windowClosed = true;
}

HistoryWindow* HistoryWindow::showFor(Program& program, QWidget* owner)
{
    // The registered view may be of another type or absent; in either case a new window is made
    // and registers itself.
    auto* window = dynamic_cast<HistoryWindow*>(program.historyView);
    if (!window) window = new HistoryWindow(program, owner);
    window->show();
    window->raise();
    window->focusButton->setFocus();
    return window;
}

// The header labels stand over the columns of the fixed-pitch lines, and an
// empty one over the scroll bar.
void HistoryWindow::buildHeaders()
{
    const QFontMetricsF metrics(list->font());
    const int textLeft =
        list->x() + list->frameWidth() + list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int listRight = list->x() + list->width();
    std::vector<int> edges{list->x()};
    for (std::size_t i = 1; i < std::size(Headers); ++i)
        edges.push_back(textLeft + qRound(metrics.horizontalAdvance(QString(Headers[i].column, QLatin1Char('0')))));
    // The scroll bar's left edge; the empty last label fills the gap from here to the list's right
    // edge.
    edges.push_back(listRight - list->frameWidth() -
                    list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
    edges.push_back(listRight);
    // Eight edges give seven labels: six headers and, for i = 6, the empty label over the scroll
    // bar.
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        auto* label = new QLabel(
            i < std::size(Headers) ? QCoreApplication::translate("HistoryWindow", Headers[i].text) : QString(), this);
        label->setObjectName(QStringLiteral("LblHead") + QString::number(i + 1));
        label->setStyleSheet(QStringLiteral("background: yellow; color: black;"));
        // One pixel narrower than the gap, so neighbouring yellow labels stay apart by one pixel.
        label->setGeometry(edges[i], twipsToPixels(120), edges[i + 1] - edges[i] - 1, twipsToPixels(255));
    }
}

QPushButton* HistoryWindow::addButton(const QString& name, const QString& text, QRect twips)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAutoDefault(true);
    button->setGeometry(twipsRect(twips));
    return button;
}

void HistoryWindow::historyChanged()
{
    list->clear();
    // With no game the list stays empty.
    if (program.game)
        for (const QString& line : program.game->history) list->addItem(shownHistoryLine(line));
    // The newest turn is at the bottom and stays in view.
    list->scrollToBottom();
}

void HistoryWindow::unloadHistory()
{
    // Unregistered first, so the program does not notify a window that is about to be deleted.
    program.historyView = nullptr;
    hide();
    deleteLater();
}

void HistoryWindow::hideWindow()
{
    focusButton->setFocus();
    hide();
}

void HistoryWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter hides the window rather than pressing whichever button has the focus.
    if (isEnterKey(event))
        hideWindow();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace vorbix
