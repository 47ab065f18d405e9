/*
 * Shows one of the two turn dialogs as a fixed-size, application-modal window with up to two
 * buttons and returns the button clicked. The window is centered on the primary screen, the owner
 * is disabled while it runs, and the arrow cursor overrides any busy cursor until the dialog
 * closes.
 */
#include "platform/qt_game_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vorbix {

namespace {

const QColor DarkRed(128, 0, 0);

class GameDialogWindow : public QDialog {
public:
    // The window has no parent, and its modality is application-wide, so it blocks every window,
    // not only the owner.
    explicit GameDialogWindow(const GameDialog& dialog)
        : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    {
        const bool confirmation = dialog.kind == GameDialogKind::ConfirmPoints;
        setObjectName(confirmation ? QStringLiteral("FrmDial1") : QStringLiteral("FrmDial2"));
        setWindowTitle(dialog.title);
        setWindowModality(Qt::ApplicationModal);
        auto* layout = new QVBoxLayout(this);
        if (confirmation)
            addConfirmationTexts(layout, dialog.lines);
        else
            for (const QString& line : dialog.lines) layout->addWidget(new QLabel(line, this), 0, Qt::AlignCenter);
        addButtons(layout, dialog.choices);
        // The fixed size keeps the window at the size of its texts and buttons, so the player
        // cannot resize it.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    DialogChoice choice = DialogChoice::Closed;

private:
    // The points stand in bold dark red between the two texts of the first line.
    void addConfirmationTexts(QVBoxLayout* layout, const QStringList& lines)
    {
        auto* sentence = new QHBoxLayout;
        // The first three lines sit side by side on one row, the points in the middle; each line
        // after the third gets a row of its own below.
        for (int i = 0; i < 3 && i < lines.size(); ++i) {
            auto* text = new QLabel(lines[i], this);
            if (i == 1) {
                text->setObjectName(QStringLiteral("LblPoints"));
                QFont bold = text->font();
                bold.setBold(true);
                text->setFont(bold);
                QPalette palette = text->palette();
                palette.setColor(QPalette::WindowText, DarkRed);
                text->setPalette(palette);
            }
            sentence->addWidget(text);
        }
        layout->addLayout(sentence);
        for (int i = 3; i < lines.size(); ++i) layout->addWidget(new QLabel(lines[i], this));
    }

    void addButtons(QVBoxLayout* layout, const QStringList& choices)
    {
        auto* row = new QHBoxLayout;
        // Only the first two captions get buttons; with fewer, there are fewer buttons.
        const DialogChoice answers[] = {DialogChoice::First, DialogChoice::Second};
        for (int i = 0; i < 2 && i < choices.size(); ++i) {
            auto* button = new QPushButton(choices[i], this);
            button->setObjectName(i == 0 ? QStringLiteral("Cmd1") : QStringLiteral("Cmd2"));
            button->setDefault(i == 0);
            // A click records its answer before accept() ends exec(); closing the window through
            // its title bar leaves choice at Closed.
            connect(button, &QPushButton::clicked, this, [this, answer = answers[i]] {
                choice = answer;
                accept();
            });
            row->addWidget(button);
        }
        layout->addLayout(row);
    }
};

}  // namespace

DialogChoice runGameDialog(const GameDialog& dialog, QWidget* owner)
{
    GameDialogWindow window(dialog);
    window.adjustSize();
    // The window is centered on the primary screen, wherever the owner is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    // The QPointer becomes null if the owner is destroyed during exec(), so a deleted widget is
    // never enabled again.
    const QPointer<QWidget> disabled = owner;
    if (disabled) disabled->setEnabled(false);
    // The player is asked, not kept waiting: no hourglass over the dialog.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    window.exec();
    QApplication::restoreOverrideCursor();
    if (disabled) disabled->setEnabled(true);
    return window.choice;
}

}  // namespace vorbix
