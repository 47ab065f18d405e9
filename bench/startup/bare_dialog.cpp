// The floor that the game's start-up is measured against: a Qt Widgets
// program that only shows a dialog the size of the start dialog, with the
// same blank title by which the measure finds it on the screen.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("   "));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Please select a type of game"), &dialog));
    layout->addWidget(new QPushButton(QStringLiteral("Exit"), &dialog));
    dialog.resize(380, 260);
    dialog.show();
    return application.exec();
}
