/*
 * Builds the error window: a title band, a read-only report pane, help lines and buttons, plus a
 * hidden frame offering to download the word list. The constructor arms a deferred call to fill,
 * which hides the start dialog, shows the download frame when downloadOffered says so, and then
 * either ends the program through hooks.endProgram when countErrorWindow is true or puts the
 * formatted error report in the pane. The window deletes itself on close, its destructor stops the
 * deferred call, and a close during start-up asks for the start dialog again.
 */
#include "ui/error_window.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "game/program/error_report.h"
#include "game/program/program.h"
#include "model/line_break.h"
#include "platform/qt_platform.h"
#include "platform/twips.h"
#include "ui/default_button.h"
#include "ui/placed_button.h"
#include "ui/text_fitting.h"

namespace vorbix {

namespace {

// Full client size in twips; offerDownload shrinks the height to DownloadHeight.
constexpr int WindowWidth = 6600;
constexpr int WindowHeight = 6200;
// Short enough to hide the copy button and the lower "Exit" behind the download offer.
constexpr int DownloadHeight = 5000;

// Label helper: the geometry is in twips and the text is centred both ways; an empty style leaves
// the label's default look.
QLabel* label(const QString& text, QWidget* parent, const QString& name, QRect twips, const QString& style = {})
{
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(name);
    shown->setGeometry(twipsRect(twips));
    shown->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    shown->setStyleSheet(style);
    return shown;
}

QPushButton* button(const QString& text, const QString& name, QWidget* parent, QRect twips)
{
    QPushButton* pressed = placedButton(text, name, parent, twips);
    pressed->setAutoDefault(true);
    return pressed;
}

}  // namespace

ErrorWindow::ErrorWindow(Program& program, Hooks hooks)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      program(program), hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("FrmErr"));
    // Every close destroys the window, so the destructor must stop the deferred fill, whose lambda
    // captures this.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("ErrorWindow", " ERROR"));
    setFixedSize(twipsToPixels(QSize(WindowWidth, WindowHeight)));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("QWidget#FrmErr { background: rgb(192, 192, 192); }"));
    buildLayout();
    buildDownloadFrame();
    closeOnEscape(this);
    // Centred on its screen before it is shown; with no screen it keeps the default place.
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    // fill runs after a delay rather than inside the constructor; fillTimer keeps its id so the
    // destructor can cancel it.
    fillTimer = runLater(program.platform, 100, [this] { fill(); });
    fitTranslatedTexts(this);
}

// Stops the deferred fill, which would otherwise run on a destroyed window.
ErrorWindow::~ErrorWindow() { program.platform.stopTimer(fillTimer); }

void ErrorWindow::buildLayout()
{
    auto* band = label(QStringLiteral("Vorbix"), this, QStringLiteral("LblName"), {0, 0, WindowWidth, 600},
                       QStringLiteral("background: palette(base); color: rgb(128, 0, 0); font: bold 16pt;"));
    // Needed for the palette(base) background in the style sheet to be painted.
    band->setAutoFillBackground(true);
    // A white rule 20 twips high, just under the 600-twip band.
    label({}, this, QStringLiteral("LinWhite"), {0, 600, WindowWidth, 20}, QStringLiteral("background: white;"));
    label(QCoreApplication::translate("ErrorWindow", "Error program"), this, QStringLiteral("Lbl0"),
          {240, 700, 6120, 300}, QStringLiteral("color: red; font-weight: bold;"));

    report = new QPlainTextEdit(this);
    report->setObjectName(QStringLiteral("T1"));
    report->setReadOnly(true);
    // The scroll bar always shows, so the pane's text width does not change as reports grow
    // longer.
    report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    report->setStyleSheet(QStringLiteral("color: rgb(64, 64, 64); font-weight: bold;"));
    report->setGeometry(twipsRect(240, 1050, 6120, 1900));

    // What offerDownload hides: the report pane and the five lines below it, which the download
    // frame (1050 to 4650 twips) covers or the shorter window cuts off.
    hiddenByDownload = {
        report,
        label(QCoreApplication::translate("ErrorWindow", "An error happened in the program. If this"), this,
              QStringLiteral("Lbl5"), {0, 3050, WindowWidth, 250}),
        label(QCoreApplication::translate("ErrorWindow", "happenes too frequently, and in order to"), this,
              QStringLiteral("Lbl6"), {0, 3300, WindowWidth, 250}),
        label(QCoreApplication::translate("ErrorWindow", "improve the software, please let us know."), this,
              QStringLiteral("Lbl7"), {0, 3550, WindowWidth, 250}),
        label(MakerWebAddress, this, QStringLiteral("Lab1"), {0, 3950, WindowWidth, 250},
              QStringLiteral("color: blue;")),
        label(MakerMailAddress, this, QStringLiteral("Lab2"), {0, 4200, WindowWidth, 250},
              QStringLiteral("color: blue;")),
    };

    // Takes the focus after a copy; activating it closes the window.
    hiddenButton = button({}, QStringLiteral("CmdHidden"), this, {0, 0, 0, 0});
    // A zero-sized button: once copyReport gives it the focus, Enter or Space closes the window.
    connect(hiddenButton, &QPushButton::clicked, this, &QWidget::close);
    auto* copyButton = button(QCoreApplication::translate("ErrorWindow", "Copy the error message to the clipboard"),
                              QStringLiteral("CmdCopier"), this, {240, 5100, 6120, 400});
    connect(copyButton, &QPushButton::clicked, this, &ErrorWindow::copyReport);
    exitButton = button(QCoreApplication::translate("ErrorWindow", "Exit"), QStringLiteral("CmdFerme"), this,
                        {2550, 5650, 1500, 400});
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
}

void ErrorWindow::buildDownloadFrame()
{
    downloadFrame = new QFrame(this);
    downloadFrame->setObjectName(QStringLiteral("Fra1"));
    downloadFrame->setFrameShape(QFrame::StyledPanel);
    // Same top-left corner and width as the report pane, 3600 twips high, so it covers the report
    // and the help lines.
    downloadFrame->setGeometry(twipsRect(240, 1050, 6120, 3600));
    downloadFrame->hide();
    label(QCoreApplication::translate("ErrorWindow", "The dictionary can not be loaded."), downloadFrame,
          QStringLiteral("Lbl2"), {0, 250, 6120, 300}, QStringLiteral("font-weight: bold;"));
    label(QCoreApplication::translate("ErrorWindow", "Cannot open file Lexfil.ret"), downloadFrame,
          QStringLiteral("Lbl4"), {0, 650, 6120, 300});
    downloadButton = button(QCoreApplication::translate("ErrorWindow", "Download file (advisable)"),
                            QStringLiteral("CmdTel"), downloadFrame, {1000, 1300, 4120, 450});
    connect(downloadButton, &QPushButton::clicked, this, &ErrorWindow::download);
    auto* carryOn = button(QCoreApplication::translate("ErrorWindow", "Carry on"), QStringLiteral("CmdAnnule"),
                           downloadFrame, {1000, 2000, 4120, 450});
    // Closing goes through closeEvent, so during start-up the start dialog shows again.
    connect(carryOn, &QPushButton::clicked, this, &QWidget::close);
    auto* quit = button(QCoreApplication::translate("ErrorWindow", "Exit"), QStringLiteral("CmdQuitte"), downloadFrame,
                        {1000, 2700, 4120, 450});
    // Calls endProgram directly, not close, so closeEvent and its start-dialog hook do not run.
    connect(quit, &QPushButton::clicked, this, [this] { hooks.endProgram(); });
}

void ErrorWindow::fill()
{
    // The start dialog is hidden first, whatever follows.
    hooks.hideStartDialog();
    // The frame is shown before the error count is checked, so both can apply in one fill.
    if (downloadOffered(program)) offerDownload();
    // When countErrorWindow is true the program ends at once and the return leaves the report pane
    // empty.
    if (countErrorWindow(program)) {
        hooks.endProgram();
        return;
    }
    report->setPlainText(displayText(errorReportText(program.errorReport)));
}

void ErrorWindow::offerDownload()
{
    downloadFrame->show();
    downloadFrame->raise();
    // At DownloadHeight (5000 twips) the copy button at 5100 and the lower "Exit" at 5650 lie
    // outside the client area.
    setFixedSize(twipsToPixels(QSize(WindowWidth, DownloadHeight)));
    for (QWidget* widget : hiddenByDownload) widget->hide();
    // The download button takes the focus, so Enter starts the download.
    downloadButton->setFocus();
}

void ErrorWindow::copyReport()
{
    hiddenButton->setFocus();
    // The pane's text is copied with each newline replaced by LineBreak.
    program.platform.setClipboardText(report->toPlainText().replace(QLatin1Char('\n'), LineBreak));
}

void ErrorWindow::download()
{
    // Focus goes to the lower "Exit", so Enter after a download closes the window.
    exitButton->setFocus();
    const QString address = downloadAddress(program.settings.wordListChoice);
    // An empty address for the chosen word list opens nothing.
    if (!address.isEmpty()) program.platform.openWithAssociatedProgram(address);
}

void ErrorWindow::closeEvent(QCloseEvent* event)
{
    // The start dialog comes back only while the program is still starting; the event is accepted
    // either way, so the window is deleted.
    if (program.startupPhase) hooks.showStartDialogAgain();
    event->accept();
}

}  // namespace vorbix
