#include "ui/about_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <array>

#include "platform/twips.h"
#include "ui/fitted_font.h"
#include "ui/text_fitting.h"
#include "ui/version.h"

namespace vorbix {

namespace {

// Window size in twips. Every placement below is measured against it, and centred labels span this
// full width unless they are given another.
constexpr int WindowWidth = 5400;
constexpr int WindowHeight = 5300;

// Makes a centred one-line label 270 twips high at the given top. The credits frame passes its own
// width of 4200 so that its labels centre inside it.
QLabel* centredLabel(const QString& text, const QString& name, QWidget* parent, int top, int width = WindowWidth)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(twipsRect(0, top, width, 270));
    return label;
}

// The band fills the top 900 twips with the palette's Base colour, and a 15-twip white line sits
// directly beneath it at 900.
void addBand(QWidget* window)
{
    auto* band = new QLabel(QStringLiteral("Vorbix"), window);
    band->setObjectName(QStringLiteral("LblNom"));
    band->setAlignment(Qt::AlignCenter);
    band->setGeometry(twipsRect(0, 0, WindowWidth, 900));
    band->setAutoFillBackground(true);
    band->setBackgroundRole(QPalette::Base);
    band->setStyleSheet(QStringLiteral("color: #800000; font: bold 22pt;"));
    auto* line = new QFrame(window);
    line->setGeometry(twipsRect(0, 900, WindowWidth, 15));
    line->setStyleSheet(QStringLiteral("background: white;"));
}

// The frame sits at 3250 twips, and its role labels are children of the frame, so their tops are
// counted from the frame: 120, 410 and 700.
void addCredits(QWidget* window)
{
    auto* credits = new QFrame(window);
    credits->setObjectName(QStringLiteral("FraCredits"));
    credits->setFrameShape(QFrame::Box);
    credits->setFrameShadow(QFrame::Sunken);
    credits->setGeometry(twipsRect(600, 3250, 4200, 1050));
    const std::array<QString, 3> roles{QCoreApplication::translate("AboutWindow", "English translation"),
                                       QCoreApplication::translate("AboutWindow", "Test software"),
                                       QCoreApplication::translate("AboutWindow", "Programming")};
    for (int i = 0; i < 3; ++i)
        centredLabel(roles[i], QStringLiteral("LblRole%1").arg(i + 1), credits, 120 + 290 * i, 4200);
}

// The path as a whole, in a smaller size of the font when it is long; it can be selected and copied.
void addCopyrightFile(QWidget* window, const QString& file)
{
    // The absolute path with the platform's separators, so a relative file name is shown as its
    // place on disk.
    const QString path = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    QLabel* label = centredLabel(path, QStringLiteral("LblCopyright"), window, 1680);
    // The font is chosen by fontFittedTo for the label's width less a 120-twip margin.
    label->setFont(fontFittedTo(label->font(), path, label->width() - twipsToPixels(120)));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setToolTip(QCoreApplication::translate("AboutWindow", "The licences of the program and of its word lists"));
}

}  // namespace

// Resolves the documentation folder, given at build time, against the program's own folder;
// cleanPath folds any ".." so the path reads plainly.
QString installedCopyrightFile()
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral(VORBIX_INSTALLED_DOCUMENTATION "/copyright")));
}

// CustomizeWindowHint drops the default caption buttons, leaving only the title and the close box.
AboutWindow::AboutWindow(QWidget* owner, const QString& copyrightFile)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmAp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("  "));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);
    setAutoFillBackground(true);
    // The size is fixed so that the absolute twips layout below cannot be stretched out of place.
    setFixedSize(twipsToPixels(QSize(WindowWidth, WindowHeight)));

    addBand(this);
    centredLabel(QCoreApplication::translate("AboutWindow", "Version ") + ProgramVersion, QStringLiteral("LblVersion"), this, 1050);
    centredLabel(QCoreApplication::translate("AboutWindow", "Free software under the GNU GPL, version 3 or later"),
                 QStringLiteral("LblLicence"), this, 1400);
    // Without the file, no label is made and the gap between the licence line and the description
    // lines stays empty.
    if (QFileInfo::exists(copyrightFile)) addCopyrightFile(this, copyrightFile);
    const std::array<QString, 4> lines{
        QCoreApplication::translate("AboutWindow", "Worvane software for one or two players."),
        QCoreApplication::translate("AboutWindow", "Training mode  -  Duplicate mode"),
        QCoreApplication::translate("AboutWindow", "Word-research  -  Utility program"),
        QCoreApplication::translate("AboutWindow", "English, french, spanish dictionnary")};
    // The description lines start at 2050 twips and are 280 apart, so the fourth lands at 2890.
    for (int i = 0; i < 4; ++i) centredLabel(lines[i], QStringLiteral("LblLine%1").arg(i + 1), this, 2050 + 280 * i);
    addCredits(this);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("CmdFerme"));
    ok->setGeometry(twipsRect(2100, 4500, 1200, 375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Under the button, near the bottom.
    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("LinSeparator"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    // Placed 240 twips above the bottom edge, at 5060, and inset 150 twips on each side, so it is
    // 5100 wide.
    separator->setGeometry(twipsRect(150, WindowHeight - 240, WindowWidth - 300, 30));

    // Centres the window on the free area of its screen; with no screen the window stays where it
    // was placed.
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    fitTranslatedTexts(this);
}

// The window deletes itself on close, so the returned pointer is good only until then.
AboutWindow* showAboutWindow(QWidget* owner)
{
    auto* window = new AboutWindow(owner);
    window->open();
    return window;
}

}  // namespace vorbix
