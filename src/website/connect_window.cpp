/*
 * Shows a small frameless window naming the page, then opens the page through the launcher and
 * ends. The constructor sizes the window in twips, places it and starts a single-shot 100 ms
 * timer. When that fires, connectToPage asks the launcher to open the page and shows a modal
 * warning if it failed. It then starts a second timer whose 1000 ms timeout calls onEnd. Because
 * the warning box is modal, the end delay starts only once the warning has been closed.
 */
#include "connect_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <cmath>

#include "page_opening.h"

namespace website {

namespace {

constexpr int ConnectDelayMs = 100;
constexpr int EndDelayMs = 1000;

// Sizes are in twips (1/1440 inch), turned into pixels at the screen's logical resolution.
int pixels(const QWidget* widget, int twips)
{
    // Without a screen, 96 dpi is assumed. Example: the window's 4470 by 1110 twips at 96 dpi
    // become 298 by 74 pixels.
    const qreal dpi = widget->screen() ? widget->screen()->logicalDotsPerInch() : 96.0;
    return static_cast<int>(std::lround(twips * dpi / 1440));
}

QRect pixelRect(const QWidget* widget, int left, int top, int width, int height)
{
    return {pixels(widget, left), pixels(widget, top), pixels(widget, width), pixels(widget, height)};
}

QTimer* namedTimer(QObject* parent, const QString& name, int intervalMs)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    // Single-shot, so each timer fires once for each start.
    timer->setSingleShot(true);
    return timer;
}

}  // namespace

ConnectWindow::ConnectWindow(BrowserLauncher& launcher, std::function<void()> onEnd)
    : QFrame(nullptr, Qt::Window | Qt::FramelessWindowHint), launcher(launcher), onEnd(std::move(onEnd))
{
    setObjectName(QStringLiteral("Form1"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setFixedSize(pixels(this, 4470), pixels(this, 1110));
    buildLayout();
    // The window is moved only when a screen is known; otherwise it keeps its default position.
    if (const QScreen* screen = this->screen()) move(placeOnScreen(screen->availableGeometry(), size()));

    timConnect = namedTimer(this, QStringLiteral("TimConnect"), ConnectDelayMs);
    timEnd = namedTimer(this, QStringLiteral("TimEnd"), EndDelayMs);
    connect(timConnect, &QTimer::timeout, this, &ConnectWindow::connectToPage);
    connect(timEnd, &QTimer::timeout, this, [this] { this->onEnd(); });
    // The 100 ms delay lets main show the window and enter the event loop before the launcher
    // runs.
    timConnect->start();
}

QPoint ConnectWindow::placeOnScreen(const QRect& screen, const QSize& window)
{
    // Example: on a 1920 by 1080 screen at (0, 0), a 298 by 74 window goes to (1622 / 4, 1006 / 4)
    // = (405, 251).
    return screen.topLeft() + QPoint((screen.width() - window.width()) / 4, (screen.height() - window.height()) / 4);
}

void ConnectWindow::buildLayout()
{
    auto* frame = new QGroupBox(QStringLiteral("Connect to :"), this);
    frame->setObjectName(QStringLiteral("FraConnect"));
    frame->setGeometry(pixelRect(this, 120, 60, 4230, 930));
    auto* address = new QLabel(PageAddress, frame);
    address->setObjectName(QStringLiteral("LblUrl"));
    address->setGeometry(pixelRect(this, 240, 420, 3870, 315));
    address->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
}

void ConnectWindow::connectToPage()
{
    timConnect->stop();
    if (const auto warning = warningFor(openPageInBrowser(launcher, QUrl(PageAddress)))) {
        QMessageBox box(QMessageBox::Warning, warning->title, warning->text, QMessageBox::Ok, this);
        box.exec();
    }
    // Started in every case, after any warning has been dismissed, so the program always reaches
    // onEnd.
    timEnd->start();
}

}  // namespace website
