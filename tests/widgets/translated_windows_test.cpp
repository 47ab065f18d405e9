#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

#include "game/best_plays_panel.h"
#include "game/error_trap.h"
#include "game/history.h"
#include "game/interface_language.h"
#include "model/turn_record.h"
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
                 return new BestPlaysWindow(*t.program);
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

    // The history keeps its lines in English (histori.txt and the saved games
    // hold them); its window shows a pass or an exchange in the interface's language.
    void theHistoryWindowShowsStoredLinesInTheLanguage()
    {
        const struct {
            const char* language;
            TurnRecord record;
            const char* shown;
        } cases[] = {
            {"fr", TurnRecord::pass(1, QStringLiteral("Anne")), " 01  Anne : passe son tour."},
            {"fr", TurnRecord::twoPlayerExchange(2, QStringLiteral("Bob")), " 02  Bob : change des lettres."},
            {"fr", TurnRecord::onePlayerExchange(3), " 03  \u00e9change de lettres."},
            {"fr",
             TurnRecord::move(4, QStringLiteral("Anne"), QStringLiteral("CAT"), 12, QStringLiteral("3,00"),
                              QStringLiteral("00:05:07")),
             " 04  Anne        CAT             12    3,00   05:07"},
            {"es", TurnRecord::pass(5, QStringLiteral("Anne")), " 05  Anne: pasa el turno."},
            {"es", TurnRecord::twoPlayerExchange(6, QStringLiteral("Bob")), " 06  Bob: cambia letras."},
            {"es", TurnRecord::onePlayerExchange(7), " 07  cambio de letras."},
            {"en", TurnRecord::twoPlayerExchange(8, QStringLiteral("Bob")), " 08  Bob : trade letters off."},
        };
        openMain(GameMode::Training);
        auto* list = HistoryWindow::showFor(*program, mainWindow.get())->findChild<QListWidget*>(QStringLiteral("LstR"));
        for (const auto& c : cases) {
            QVERIFY(useInterfaceLanguage(QString::fromLatin1(c.language)));
            addHistoryLine(*program, c.record.line());
            QCOMPARE(list->item(list->count() - 1)->text(), QString::fromUtf8(c.shown));
            QCOMPARE(program->game->history.last(), c.record.line());
        }
    }

    // The error window's description: the system's text, and an unexpected
    // failure's own words after it, in the interface's language.
    void errorDescriptionsAreInTheLanguage()
    {
        const auto failing = [] { throw std::runtime_error("vector::at"); };
        const struct {
            const char* language;
            const char* notFound;
            const char* failure;
        } cases[] = {
            {"fr", "Fichier introuvable", "Erreur interne : vector::at"},
            {"es", "Archivo no encontrado", "Error interno: vector::at"},
            {"en", "File not found", "Internal error: vector::at"},
        };
        for (const auto& c : cases) {
            QVERIFY(useInterfaceLanguage(QString::fromLatin1(c.language)));
            reportError(*program, FileNotFound, QStringLiteral("116"));
            QCOMPARE(program->errorReport.description, QString::fromUtf8(c.notFound));
            runTrapped(*program, QStringLiteral("104"), failing);
            QCOMPARE(program->errorReport.description, QString::fromUtf8(c.failure));
            QCOMPARE(program->errorReport.number, InternalError.number);
        }
    }

    // Where a number governs the wording, it chooses the form: French counts 0
    // and 1 as one, Spanish 1 alone; English stays as it always read.
    void numbersChooseThePluralForm()
    {
        const struct {
            const char* language;
            int points;
            const char* hint;
        } cases[] = {
            {"fr", 0, "Le meilleur coup rapporte 0 point."},  {"fr", 1, "Le meilleur coup rapporte 1 point."},
            {"fr", 2, "Le meilleur coup rapporte 2 points."}, {"es", 0, "La mejor jugada vale 0 puntos."},
            {"es", 1, "La mejor jugada vale 1 punto."},       {"es", 2, "La mejor jugada vale 2 puntos."},
            {"en", 1, "The best play scores 1 points."},
        };
        for (const auto& c : cases) {
            QVERIFY(useInterfaceLanguage(QString::fromLatin1(c.language)));
            engine::Play best;
            best.points = static_cast<std::int16_t>(c.points);
            BestPlaysPanel panel;
            panel.plays.emplace().best = {best};
            QCOMPARE(hintLines(panel).value(0), QString::fromUtf8(c.hint));
        }
    }
};

QTEST_MAIN(TranslatedWindowsTest)
#include "translated_windows_test.moc"
