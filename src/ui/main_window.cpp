#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "game/game_state.h"
#include "game/main_window_closing.h"
#include "game/program.h"
#include "platform/twips.h"

namespace vorbix {

MainWindow::MainWindow(Program& program, const GameStart& start) : program(program)
{
    setObjectName(QStringLiteral("FrmVorbix"));
    setAttribute(Qt::WA_DeleteOnClose);
    program.game = newGameState(start.mode, start.name1, start.name2, start.currentPlayer);
    program.startupPhase = false;

    setWindowTitle(captionOf(start.mode));
    setFixedSize(twipsToPixels(QSize(11800, 8550)));
    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("LblSummary"));
    summary->setAlignment(Qt::AlignCenter);
    QString text = QStringLiteral("Player 1: %1").arg(start.name1);
    if (hasSecondPlayer(start.mode)) text += QStringLiteral("\nPlayer 2: %1").arg(start.name2);
    summary->setText(text);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);

    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

QString MainWindow::captionOf(GameMode mode)
{
    static const QString prefix = QStringLiteral("Vorbix          - ");
    switch (mode) {
    case GameMode::Classic: return prefix + QStringLiteral("Classic mode");
    case GameMode::Duplicate: return prefix + QStringLiteral("Duplicate mode");
    case GameMode::Training: break;
    }
    return prefix + QStringLiteral("Training mode");
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    switch (closeMainWindow(program)) {
    case CloseOutcome::KeepWindow:
        event->ignore();
        return;
    case CloseOutcome::EndProgram:
        event->accept();
        program.game.reset();
        QApplication::quit();
        return;
    case CloseOutcome::CloseWindow:
        event->accept();
        program.game.reset();
        return;
    }
}

}  // namespace vorbix
