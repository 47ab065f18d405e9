/*
 * Builds the frameless splash shown during start-up: a fixed panel 5700 by 3660 twips with the
 * logo, the version and a loading line, set over a wait cursor and centred on its screen.
 */
#include "ui/splash_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/twips.h"
#include "ui/version.h"

namespace vorbix {

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FrmADem"));
    setFixedSize(twipsToPixels(QSize(5700, 3660)));
    setAutoFillBackground(true);
    // The id selector keeps the background and border on the window itself, while child labels
    // only get white text.
    setStyleSheet(QStringLiteral("QWidget#FrmADem { background: #808000; border: 2px solid #400000; }"
                                 "QLabel { color: white; }"));
    setCursor(Qt::WaitCursor);

    auto* logo = new QLabel(QStringLiteral("Vorbix"), this);
    logo->setObjectName(QStringLiteral("LblLogo"));
    logo->setAlignment(Qt::AlignCenter);
    // The logo's own style sheet overrides the white colour given to every label.
    logo->setStyleSheet(QStringLiteral("font: bold 36pt; color: #ffd700;"));
    auto* version = new QLabel(QCoreApplication::translate("SplashWindow", "Version ") + ProgramVersion, this);
    version->setAlignment(Qt::AlignCenter);
    auto* loading = new QLabel(QCoreApplication::translate("SplashWindow", "Loading..."), this);
    loading->setObjectName(QStringLiteral("LblLoading"));
    loading->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(logo);
    layout->addWidget(version);
    layout->addStretch();
    layout->addWidget(loading);

    // The size is fixed above, so the window can be centred before it is shown; without a screen
    // it stays where Qt puts it.
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

}  // namespace vorbix
