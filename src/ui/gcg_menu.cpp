/*
 * Builds the GCG pop-up menu with three actions, each of which calls one game-file function on the
 * program. The lambdas capture the program by reference, so the program must outlive the menu.
 */
#include "ui/gcg_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <functional>

#include "game/files/gcg_export.h"
#include "game/files/gcg_import.h"

namespace vorbix {

namespace {

// The menu is the context object of the connection, so the connection goes with the menu; the name
// lets other code find the action.
void addItem(QMenu* menu, const char* name, const QString& text, std::function<void()> work)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, menu, std::move(work));
}

}  // namespace

QMenu* makeGcgMenu(Program& program, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("MenuGcg"));
    addItem(menu, "ActGcgSave", QCoreApplication::translate("MainWindow", "Save as GCG…"),
            [&program] { exportGame(program); });
    addItem(menu, "ActGcgOpen", QCoreApplication::translate("MainWindow", "Open GCG…"),
            [&program] { importGame(program); });
    addItem(menu, "ActGcgContinue", QCoreApplication::translate("MainWindow", "Continue GCG in Training…"),
            [&program] { continueGcgInTraining(program); });
    return menu;
}

}  // namespace vorbix
