#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QtTest>

#include <functional>
#include <memory>

#include "game/interface_language.h"
#include "scripted_program_test.h"
#include "ui/about_window.h"
#include "ui/best_plays_window.h"
#include "ui/dictionary_window.h"
#include "ui/error_window.h"
#include "ui/history_window.h"
#include "ui/main_window.h"
#include "ui/options_window.h"
#include "ui/scores_window.h"
#include "ui/splash_window.h"
#include "ui/start_dialog.h"
#include "ui/unseen_tiles_window.h"
#include "ui/word_finder_window.h"

using namespace vorbix;
using namespace vorbix::testing;

// Every window in French and in Spanish: each label, button, check box and
// frame shows its whole text in the place the window gives it.
class TranslatedWindowsTest : public ScriptedProgramTest {
    Q_OBJECT

    std::unique_ptr<MainWindow> mainWindow;

    // The texts of WINDOW cut by their places, one line each.
    static QStringList cutTexts(QWidget* window)
    {
        QStringList cut;
        const auto check = [&](QWidget* widget, const QString& text, int needed, int room) {
            if (widget->isVisibleTo(window) && needed > room)
                cut << QStringLiteral("%1 \"%2\": %3 pixels for %4")
                           .arg(widget->objectName(), text)
                           .arg(room)
                           .arg(needed);
        };
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->wordWrap() || Qt::mightBeRichText(label->text())) continue;
            const QFontMetrics metrics(label->font());
            for (const QString& line : label->text().split(QLatin1Char('\n')))
                check(label, line, metrics.horizontalAdvance(line), label->contentsRect().width());
        }
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text().isEmpty()) continue;
            const int margins = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            check(button, button->text(), QFontMetrics(button->font()).horizontalAdvance(button->text()) + margins,
                  button->width());
        }
        for (QAbstractButton* box : window->findChildren<QAbstractButton*>()) {
            if (!qobject_cast<QCheckBox*>(box) && !qobject_cast<QRadioButton*>(box)) continue;
            check(box, box->text(), box->sizeHint().width(), box->width());
        }
        for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
            if (frame->title().isEmpty()) continue;
            check(frame, frame->title(), QFontMetrics(frame->font()).horizontalAdvance(frame->title()), frame->width());
        }
        return cut;
    }

    static void showAndCheck(QWidget* window)
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList cut = cutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    MainWindow* openMain(GameMode mode)
    {
        if (mode == GameMode::Classic) platform->queueAnswer(MessageAnswer::Ok);
        mainWindow =
            std::make_unique<MainWindow>(*program, GameStart{mode, QStringLiteral("Anne"), QStringLiteral("Bob"), 1});
        return mainWindow.get();
    }

private slots:
    void init() { makeProgram(); }

    void cleanup()
    {
        mainWindow.reset();
        useInterfaceLanguage(EnglishInterface);
    }

    void everyWindowShowsItsWholeTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<std::function<QWidget*(TranslatedWindowsTest&)>>("open");
        using Open = std::function<QWidget*(TranslatedWindowsTest&)>;
        const std::pair<const char*, Open> windows[] = {
            {"start dialog",
             [](TranslatedWindowsTest& t) -> QWidget* { return new StartDialog(*t.program, [](const GameStart&) {}); }},
            {"training", [](TranslatedWindowsTest& t) -> QWidget* { return t.openMain(GameMode::Training); }},
            {"classic", [](TranslatedWindowsTest& t) -> QWidget* { return t.openMain(GameMode::Classic); }},
            {"duplicate", [](TranslatedWindowsTest& t) -> QWidget* { return t.openMain(GameMode::Duplicate); }},
            {"options",
             [](TranslatedWindowsTest& t) -> QWidget* {
                 return showOptionsWindow(*t.program, t.openMain(GameMode::Training));
             }},
            {"best plays",
             [](TranslatedWindowsTest& t) -> QWidget* {
                 t.openMain(GameMode::Training);
                 return new BestPlaysWindow(*t.program, QRect(0, 0, 800, 600));
             }},
            {"error", [](TranslatedWindowsTest& t) -> QWidget* { return new ErrorWindow(*t.program, {}); }},
            {"scores", [](TranslatedWindowsTest& t) -> QWidget* { return new ScoresWindow(*t.program, nullptr); }},
            {"history",
             [](TranslatedWindowsTest& t) -> QWidget* {
                 return new HistoryWindow(*t.program, t.openMain(GameMode::Training));
             }},
            {"dictionary", [](TranslatedWindowsTest& t) -> QWidget* { return new DictionaryWindow(*t.program); }},
            {"word finder", [](TranslatedWindowsTest& t) -> QWidget* { return new WordFinderWindow(*t.program, {}); }},
            {"unseen tiles",
             [](TranslatedWindowsTest& t) -> QWidget* {
                 return new UnseenTilesWindow(*t.program, t.openMain(GameMode::Training));
             }},
            {"about", [](TranslatedWindowsTest&) -> QWidget* { return new AboutWindow(nullptr); }},
            {"splash", [](TranslatedWindowsTest&) -> QWidget* { return new SplashWindow; }},
        };
        for (const char* language : {"fr", "es"})
            for (const auto& [name, open] : windows)
                QTest::addRow("%s %s", language, name) << QString::fromLatin1(language) << open;
    }

    void everyWindowShowsItsWholeTexts()
    {
        QFETCH(QString, language);
        QFETCH(std::function<QWidget*(TranslatedWindowsTest&)>, open);
        QVERIFY(useInterfaceLanguage(language));
        QWidget* window = open(*this);
        // The windows a test makes by themselves go with it; those of the main window with it.
        std::unique_ptr<QWidget> own(window == mainWindow.get() || window->parent() ? nullptr : window);
        showAndCheck(window);
    }

    void theInterfaceSpeaksTheLanguageChosen()
    {
        QVERIFY(useInterfaceLanguage(QStringLiteral("fr")));
        StartDialog french(*program, [](const GameStart&) {});
        QCOMPARE(french.findChild<QCheckBox*>(QStringLiteral("ChkComputer"))->text(),
                 QStringLiteral("Jouer contre l'ordinateur"));
        // Qt's own texts too: the buttons of the standard boxes.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Oui"));
        QVERIFY(useInterfaceLanguage(QStringLiteral("es")));
        StartDialog spanish(*program, [](const GameStart&) {});
        QCOMPARE(spanish.findChild<QCheckBox*>(QStringLiteral("ChkComputer"))->text(),
                 QStringLiteral("Jugar contra el ordenador"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&S\u00ed"));
        QVERIFY(useInterfaceLanguage(EnglishInterface));
        StartDialog english(*program, [](const GameStart&) {});
        QCOMPARE(english.findChild<QCheckBox*>(QStringLiteral("ChkComputer"))->text(),
                 QStringLiteral("Play against the computer"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    }
};

QTEST_MAIN(TranslatedWindowsTest)
#include "translated_windows_test.moc"
