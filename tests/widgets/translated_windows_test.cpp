/*
 * Opens the program's windows in French and Spanish, and in English where a case asks for it,
 * through a scripted program fixture. It checks that each text fits its place and reads as the
 * language writes it. A data-driven test builds each window from a factory, shows it and asks
 * cutTexts for the texts that do not fit. Other tests compare history lines, high score lines,
 * message boxes, translations, error descriptions and plural forms against exact strings. init
 * builds a fresh program before each test, and cleanup drops the main window and returns to the
 * English interface, so one test's language never carries into the next. Stored history and high
 * score data stay in English while only the windows translate them.
 */
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "cut_texts.h"
#include "game/advice/best_plays_panel.h"
#include "game/files/high_score_listing.h"
#include "game/files/history.h"
#include "game/program/error_trap.h"
#include "game/program/interface_language.h"
#include "game/turns/turn_commit.h"
#include "model/turn_record.h"
#include "scripted_program_test.h"
#include "session/word_scoring.h"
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

    // Waiting for exposure lets layout and fonts settle before texts are measured; a failure lists
    // each cut text on its own line.
    static void showAndCheck(QWidget* window)
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList cut = cutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // A classic start shows a message box, so an Ok answer is queued before the window is built.
    // Assigning mainWindow destroys any main window opened earlier in the test.
    MainWindow* openMain(GameMode mode)
    {
        if (mode == GameMode::Classic) platform->queueAnswer(MessageAnswer::Ok);
        mainWindow =
            std::make_unique<MainWindow>(*program, GameStart{mode, QStringLiteral("Anne"), QStringLiteral("Bob"), 1});
        return mainWindow.get();
    }

private slots:
    // Runs before each test function and each data row, so every window starts from a new program.
    void init() { makeProgram(); }

    void cleanup()
    {
        // The main window goes before the language switch, so nothing of it is retranslated during
        // teardown.
        mainWindow.reset();
        useInterfaceLanguage(EnglishInterface);
    }

    void everyWindowShowsItsWholeTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<std::function<QWidget*(TranslatedWindowsTest&)>>("open");
        using Open = std::function<QWidget*(TranslatedWindowsTest&)>;
        // Each entry pairs a row name with a factory. Options, best plays, history and unseen
        // tiles first open a training main window, which the options, history and unseen tiles
        // windows take as their parent.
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
        // Fourteen windows in two languages give 28 rows, named like "fr start dialog".
        for (const char* language : {"fr", "es"})
            for (const auto& [name, open] : windows)
                QTest::addRow("%s %s", language, name) << QString::fromLatin1(language) << open;
    }

    void everyWindowShowsItsWholeTexts()
    {
        QFETCH(QString, language);
        QFETCH(std::function<QWidget*(TranslatedWindowsTest&)>, open);
        // The language is switched before the factory runs, so each window is built with the
        // translated texts.
        QVERIFY(useInterfaceLanguage(language));
        // The factory may itself create the main window, so ownership is decided only after it
        // returns.
        QWidget* window = open(*this);
        // The windows a test makes by themselves go with it; those of the main window with it.
        std::unique_ptr<QWidget> own(window == mainWindow.get() || window->parent() ? nullptr : window);
        showAndCheck(window);
    }

    void theInterfaceSpeaksTheLanguageChosen()
    {
        // Each StartDialog is built after its switch; a dialog built earlier would keep its old
        // texts.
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
        // Spanish "Sí", written as an escape so the source stays ASCII.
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
        // Each case gives the language to switch to, a turn record and the exact line the window
        // must show, spacing and colon included.
        const struct {
            const char* language;
            TurnRecord record;
            const char* shown;
        } cases[] = {
            {"fr", TurnRecord::pass(1, QStringLiteral("Anne")), " 01  Anne : passe son tour."},
            {"fr", TurnRecord::twoPlayerExchange(2, QStringLiteral("Bob")), " 02  Bob : \u00e9change des lettres."},
            {"fr", TurnRecord::onePlayerExchange(3), " 03  \u00e9change de lettres."},
            {"fr",
             TurnRecord::move(4, QStringLiteral("Anne"), QStringLiteral("CAT"), 12, QStringLiteral("3,00"),
                              QStringLiteral("00:05:07")),
             " 04  Anne        CAT             12    3,00   05:07"},
            {"es", TurnRecord::pass(5, QStringLiteral("Anne")), " 05  Anne: pasa el turno."},
            {"es", TurnRecord::twoPlayerExchange(6, QStringLiteral("Bob")), " 06  Bob: cambia letras."},
            {"es", TurnRecord::onePlayerExchange(7), " 07  cambio de letras."},
            {"en", TurnRecord::twoPlayerExchange(8, QStringLiteral("Bob")), " 08  Bob : trade letters off."},
            {"fr", TurnRecord::challenged(9, QStringLiteral("Anne")), " 09  Anne : mot contest\u00e9, tour perdu."},
            {"es", TurnRecord::challenged(10, QStringLiteral("Anne")), " 10  Anne: palabra impugnada, pierde el turno."},
        };
        openMain(GameMode::Training);
        // The list LstR gains one line per addHistoryLine; the last item is the one just added.
        auto* list = HistoryWindow::showFor(*program, mainWindow.get())->findChild<QListWidget*>(QStringLiteral("LstR"));
        for (const auto& c : cases) {
            QVERIFY(useInterfaceLanguage(QString::fromLatin1(c.language)));
            addHistoryLine(*program, c.record.line());
            QCOMPARE(list->item(list->count() - 1)->text(), QString::fromUtf8(c.shown));
            // Whatever the language, the game keeps the record's own line.
            QCOMPARE(program->game->history.last(), c.record.line());
        }
    }

    // The high scores keep their lines in English with a decimal point; the
    // window shows them in the interface's language and separator, with the
    // computer's level and the helped mark the program's own settings noted.
    void theScoresWindowShowsStoredLinesInTheLanguage()
    {
        // The separator the main window writes averages with: the desktop's, French and Spanish here.
        const struct {
            const char* language;
            QLocale locale;
            const char* shown;
            const char* legend;
        } cases[] = {
            {"fr", QLocale(QLocale::French, QLocale::France), "001* 07/03/26  21:04   Anne         187       18,70    00:45   Deux joueurs.   D\u00e9butant",
             "* aid\u00e9 : meilleurs coups ou indice montr\u00e9s pendant la partie."},
            {"es", QLocale(QLocale::Spanish, QLocale::Spain), "001* 07/03/26  21:04   Anne         187       18,70    00:45   Dos jugadores.  Principiante",
             "* con ayuda: se mostraron mejores jugadas o una pista durante la partida."},
            {"en", QLocale(QLocale::English, QLocale::UnitedStates), "001* 07/03/26  21:04   Anne         187       18.70    00:45   Two players.    Beginner",
             "* helped: Best plays or a hint was shown during the game."},
        };
        // The entry's average is written with a comma, yet the English row expects 18.70, so the
        // separator shown follows the default locale set in each case.
        const HighScoreEntry entry{QStringLiteral("Anne"), QStringLiteral("187"), QStringLiteral("18,70"),
                                   QStringLiteral("00:45:00"), QDateTime(QDate(2026, 3, 7), QTime(21, 4))};
        QVERIFY(addHighScore(folder->path(), GameMode::Classic, entry));
        const QString table = highScorePath(folder->path(), GameMode::Classic);
        QFile file(table);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        // The notes go to the program's own settings file, keyed by the stored line: level
        // Beginner and helped, which show as the star after the rank and the level at the end.
        QVERIFY(rememberHighScoreNotes(QDir(folder->path()).filePath(OwnSettingsFileName),
                                       highScoreLine(GameMode::Classic, entry), {ComputerLevel::Beginner, true}));
        // The desktop's default locale is kept so it can be restored after the loop.
        const QLocale desktop;
        for (const auto& c : cases) {
            QVERIFY(useInterfaceLanguage(QString::fromLatin1(c.language)));
            QLocale::setDefault(c.locale);
            std::unique_ptr<ScoresWindow> scores = std::make_unique<ScoresWindow>(*program, nullptr);
            scores->show();
            QVERIFY(QTest::qWaitForWindowExposed(scores.get()));
            // Clicking CmdTri2 and then advancing the scripted platform fills Lstr2, whose first
            // item is checked.
            QTest::mouseClick(scores->findChild<QPushButton*>(QStringLiteral("CmdTri2")), Qt::LeftButton);
            platform->advance(100);
            auto* list = scores->findChild<QListWidget*>(QStringLiteral("Lstr2"));
            QCOMPARE(list->item(0)->text(), QString::fromUtf8(c.shown));
            QCOMPARE(scores->findChild<QLabel*>(QStringLiteral("LblHelped"))->text(), QString::fromUtf8(c.legend));
            // The longest line, the level at its end, is seen whole.
            QVERIFY(!list->horizontalScrollBar()->isVisible());
            // The table is read again after each language and must be byte for byte what was first
            // stored, so showing it never rewrites it.
            QFile again(table);
            QVERIFY(again.open(QIODevice::ReadOnly));
            QCOMPARE(again.readAll(), stored);
        }
        QLocale::setDefault(desktop);
    }

    // Each header of the high scores stands over its column, clear of the next one.
    void theScoresHeadersHaveRoomOverTheirColumns()
    {
        // Headers are the labels above the list LstrEcran, sorted left to right; at least seven
        // must be found.
        for (const char* language : {"fr", "es", "en"}) {
            QVERIFY(useInterfaceLanguage(QString::fromLatin1(language)));
            ScoresWindow scores(*program, nullptr);
            QList<QLabel*> headers;
            for (QLabel* label : scores.findChildren<QLabel*>())
                if (label->y() < scores.findChild<QListWidget*>(QStringLiteral("LstrEcran"))->y()) headers << label;
            std::sort(headers.begin(), headers.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
            QVERIFY(headers.size() >= 7);
            // A header fails if its text end plus the width of one space passes the next header's
            // left edge.
            const int blank = QFontMetrics(headers[0]->font()).horizontalAdvance(QLatin1Char(' '));
            for (qsizetype i = 0; i + 1 < headers.size(); ++i) {
                const int textEnd = headers[i]->x() + QFontMetrics(headers[i]->font()).horizontalAdvance(headers[i]->text());
                QVERIFY2(textEnd + blank <= headers[i + 1]->x(),
                         qPrintable(QStringLiteral("%1: \"%2\" touches \"%3\"")
                                        .arg(QString::fromLatin1(language), headers[i]->text(), headers[i + 1]->text())));
            }
        }
    }

    // Reworded messages, where the grammar follows a number, a first letter or a place in a sentence.
    void composedMessagesReadAsTheLanguageWritesThem()
    {
        const struct {
            const char* language;
            QStringList words;
            const char* box;
        } invalid[] = {
            {"fr", {QStringLiteral("TCOX"), QStringLiteral("EC")},
             "Mots non valables !\r\n\r\nTCOX\r\nEC\r\n\r\nne sont pas dans le dictionnaire.        "},
            {"fr", {QStringLiteral("TCOX")}, "Mot non valable !\r\n\r\nTCOX\r\n\r\nn'est pas dans le dictionnaire.        "},
            {"es", {QStringLiteral("TCOX"), QStringLiteral("EC")},
             "\u00a1Palabras no v\u00e1lidas!\r\n\r\nTCOX\r\nEC\r\n\r\nno est\u00e1n en el diccionario.        "},
            {"en", {QStringLiteral("TCOX"), QStringLiteral("EC")},
             "Invalid word !\r\n\r\nTCOX\r\nEC\r\n\r\nis not in the dictionnary.        "},
        };
        // The words fill score.rowWords in order. The queued Ok answers the warning, and the last
        // box shown must match exactly, CR LF pairs and trailing spaces included; French turns
        // singular for a single word.
        for (const auto& c : invalid) {
            QVERIFY(useInterfaceLanguage(QString::fromLatin1(c.language)));
            WordScore score;
            for (qsizetype i = 0; i < c.words.size(); ++i) score.rowWords[static_cast<std::size_t>(i)] = c.words[i];
            platform->queueAnswer(MessageAnswer::Ok);
            QVERIFY(warnUnknownWords(*program, score));
            QCOMPARE(platform->shown.back().text, QString::fromUtf8(c.box));
        }
        // The leader's name after the drawing's comma, and alone on the info line.
        const struct {
            const char* language;
            const char* box;
            const char* info;
        } leader[] = {
            {"es", "\r\n    Tras un sorteo hecho por el ordenador,      \r\n\r\n    empieza Anne.", "Empieza Anne."},
            {"fr", "\r\n    Apr\u00e8s un tirage au sort par l'ordinateur,      \r\n\r\n    Anne commence.", "Anne commence."},
            {"en", "\r\n    After a drawing by the computer,      \r\n\r\n    Anne leads.", "Anne leads."},
        };
        // Each language gets its own classic main window. Advancing 600 lets the drawing box
        // appear, and the info line must begin with the leader sentence.
        for (const auto& c : leader) {
            QVERIFY(useInterfaceLanguage(QString::fromLatin1(c.language)));
            openMain(GameMode::Classic)->show();
            platform->advance(600);
            QCOMPARE(platform->shown.back().text, QString::fromUtf8(c.box));
            QVERIFY(program->display.infoLine.startsWith(QString::fromUtf8(c.info)));
            // The window is dropped before the next language builds a new one.
            mainWindow.reset();
        }
        const struct {
            const char* language;
            const char* context;
            const char* source;
            const char* argument;
            const char* translation;
        } reworded[] = {
            {"fr", "TypedPlay", "There is no %1 on your rack.", "\u00c9", "Il n'y a aucun \u00c9 sur votre chevalet."},
            {"fr", "BestPlaysWindow", "Leave", "", "Reliquat"},
            {"fr", "ReviewWindow", "Left", "", "\u00c9cart"},
            {"fr", "GameReview", "; left %1", "12", " ; \u00e9cart 12"},
            {"es", "ReviewWindow", "Left", "", "Diferencia"},
            {"es", "GameReview", "; left %1", "12", "; diferencia 12"},
            {"fr", "ReviewWindow", "Review", "", "Analyse"},
            {"fr", "BestPlaysWindow", "Review", "", "Analyse"},
            {"fr", "GameReview", "trade", "", "\u00e9change"},
        };
        // Each row is translated by context and source text; arg fills %1 only for rows that give
        // an argument, and the others are compared as translated.
        for (const auto& c : reworded) {
            QVERIFY(useInterfaceLanguage(QString::fromLatin1(c.language)));
            QString text = QCoreApplication::translate(c.context, c.source);
            if (*c.argument) text = text.arg(QString::fromUtf8(c.argument));
            QCOMPARE(text, QString::fromUtf8(c.translation));
        }
    }

    // The error window's description: the system's text, and an unexpected
    // failure's own words after it, in the interface's language.
    void errorDescriptionsAreInTheLanguage()
    {
        // Stands for an unexpected failure: runTrapped catches the exception and reports it as
        // InternalError, with the exception's what() after the translated words.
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
            // Each report replaces program->errorReport, so the description is read straight after
            // the call that made it.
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
        // French is singular for 0 and 1, Spanish only for 1; the English row keeps its fixed
        // wording.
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
            // One entry of plays holds the single best play; value(0) gives an empty string if
            // hintLines returns nothing, so the comparison fails rather than crashing.
            panel.plays.emplace().best = {best};
            QCOMPARE(hintLines(panel).value(0), QString::fromUtf8(c.hint));
        }
    }
};

QTEST_MAIN(TranslatedWindowsTest)
#include "translated_windows_test.moc"
