/*
 * Checks how the desktop platform's open and save dialogs are set up and answered. whileOpen
 * schedules a zero-delay timer before starting the blocking dialog call. The timer fires inside
 * the dialog's modal loop, so the callback can inspect the dialog and accept or reject it. The
 * data-driven test covers opening and saving: each dialog starts in a temporary game folder and
 * carries a title, side bar entries, a name filter and, when saving, a default name. The player
 * then moves to the documents folder and takes a file there. The cancel test rejects the dialog
 * and expects no file back.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "own_home.h"
#include "platform/qt_platform.h"

using namespace vorbix;

namespace {

QUrl folderUrl(QStandardPaths::StandardLocation location)
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(location));
}

}  // namespace

// The open and save dialogs start in the game's folder, which a file manager
// hides, and offer the player's home and documents folders in their side bar.
class FileDialogsTest : public QObject {
    Q_OBJECT

    QTemporaryDir gameFolder;
    // Writable documents location, made in initTestCase and used as the folder the player moves to
    // in each row.
    QString documents;

    // Runs the dialog, lets `use` look at it and answer it; fails when none opened.
    static std::optional<ChosenFile> whileOpen(const std::function<std::optional<ChosenFile>()>& run,
                                               const std::function<void(QFileDialog*)>& use)
    {
        // Set only by the timer callback, so it stays false when no modal file dialog was active
        // by the time the timer fired.
        bool seen = false;
        // A zero-delay timer only fires once an event loop runs, which is the dialog's modal loop
        // started by run() below.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            seen = true;
            use(dialog);
        });
        // Blocks until the dialog is answered, by the callback or otherwise.
        const std::optional<ChosenFile> chosen = run();
        // QVERIFY2 returns from its function on failure, which a function returning a value cannot
        // do, so it runs in a lambda; the failure is still recorded for the test.
        [&] { QVERIFY2(seen, "no file dialog opened"); }();
        return chosen;
    }

private slots:
    void initTestCase()
    {
        // Made and filled here once, before any test function, so the open row has a kept file to
        // take.
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documents));
        // An empty file is enough, since only its name is chosen.
        QFile saved(QDir(documents).filePath(QStringLiteral("Kept.par")));
        QVERIFY(saved.open(QIODevice::WriteOnly));
    }

    void startsInTheGamesFolderWithHomeAndDocumentsAtHand_data()
    {
        // True for the save dialog, false for the open dialog.
        QTest::addColumn<bool>("saving");
        // File name the player picks in the documents folder: an existing one when opening, a new
        // one when saving.
        QTest::addColumn<QString>("taken");
        QTest::newRow("open a kept game") << false << QStringLiteral("Kept.par");
        QTest::newRow("save a new one") << true << QStringLiteral("New.par");
    }

    void startsInTheGamesFolderWithHomeAndDocumentsAtHand()
    {
        QFETCH(bool, saving);
        QFETCH(QString, taken);
        QtPlatform desktop;
        const FileDialog asked{saving ? QStringLiteral("Save as ...") : QStringLiteral("Open saved game ..."),
                               gameFolder.path(), saving ? QStringLiteral("Anne.par") : QString(),
                               QStringLiteral("Games (*.par)|*.par|")};
        const auto run = [&] { return saving ? desktop.chooseFileToSave(asked) : desktop.chooseFileToOpen(asked); };
        const std::optional<ChosenFile> chosen = whileOpen(run, [&](QFileDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), asked.title);
            // Canonical paths are compared because the temporary folder may be reached through a
            // symbolic link.
            QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(gameFolder.path()).canonicalPath());
            QVERIFY(dialog->sidebarUrls().contains(folderUrl(QStandardPaths::HomeLocation)));
            QVERIFY(dialog->sidebarUrls().contains(folderUrl(QStandardPaths::DocumentsLocation)));
            QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Games (*.par)")});
            // Only the save dialog offers a default name, and it shows as the first selected file.
            if (saving) QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("Anne.par"));
            // The player goes to his documents and takes a file there.
            dialog->setDirectory(documents);
            dialog->selectFile(taken);
            // Called through QDialog, where accept is public; being virtual, it still runs the
            // file dialog's own accept.
            static_cast<QDialog*>(dialog)->accept();
        });
        QVERIFY(chosen);
        // The chosen path lies in the folder the player moved to, not the one the dialog started
        // in, and its title is the bare file name.
        QCOMPARE(chosen->path, QDir(documents).filePath(taken));
        QCOMPARE(chosen->title, taken);
    }

    void cancelledDialogChoosesNothing()
    {
        QtPlatform desktop;
        const FileDialog asked{QStringLiteral("Open saved game ..."), gameFolder.path(), QString(),
                               QStringLiteral("Games (*.par)|*.par|")};
        // Rejecting the dialog must yield an empty optional rather than a file.
        QVERIFY(!whileOpen([&] { return desktop.chooseFileToOpen(asked); }, [](QFileDialog* dialog) { dialog->reject(); }));
    }
};

VORBIX_TEST_MAIN_AT_OWN_HOME(FileDialogsTest)
#include "file_dialogs_test.moc"
