#include <QApplication>
#include <QtTest>

#include <functional>
#include <memory>

#include "cut_texts.h"
#include "game/program/interface_language.h"
#include "platform/twips.h"
#include "scripted_program_test.h"
#include "ui/best_plays_window.h"
#include "ui/main_window.h"
#include "ui/options_window.h"
#include "ui/play_area.h"
#include "ui/start_dialog.h"

using namespace vorbix;
using namespace vorbix::testing;

// A desktop whose text is half as large again, or twice as large, as the one the windows
// were drawn for: the board, the racks and the windows grow with it, and no text is cut.
class TextSizeTest : public ScriptedProgramTest {
    Q_OBJECT

    QFont designFont;
    std::unique_ptr<MainWindow> mainWindow;

    MainWindow* openMain(GameMode mode)
    {
        if (mode == GameMode::Classic) platform->queueAnswer(MessageAnswer::Ok);
        mainWindow = std::make_unique<MainWindow>(*program, GameStart{mode, QStringLiteral("Anne"), QStringLiteral("Bob"), 1});
        return mainWindow.get();
    }

    void useTextScale(qreal scale)
    {
        QFont font = designFont;
        font.setPointSizeF(DesignPointSize * scale);
        QApplication::setFont(font);
    }

private slots:
    void initTestCase() { designFont = QApplication::font(); }

    void init() { makeProgram(); }

    void cleanup()
    {
        mainWindow.reset();
        QApplication::setFont(designFont);
        useInterfaceLanguage(EnglishInterface);
    }

    void theBestPlaysWindowFitsALowScreen_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("150%") << 1.5;
        QTest::newRow("200%") << 2.0;
    }

    // Text so large that the Best plays window would stand taller than the
    // screen (800 pixels here): its list gives up height, so that the window
    // and its caption fit, every control below the list still in the window.
    void theBestPlaysWindowFitsALowScreen()
    {
        QFETCH(qreal, scale);
        useTextScale(scale);
        openMain(GameMode::Training)->show();
        const auto best = std::make_unique<BestPlaysWindow>(*program);
        best->show();
        QVERIFY(QTest::qWaitForWindowExposed(best.get()));
        const QWidget* list = best->findChild<QWidget*>(QStringLiteral("LstPlays"));
        QVERIFY2(list->height() < twipsToPixels(5100), "the list as drawn would not fit");
        QVERIFY(list->height() >= twipsToPixels(1800) - 1);
        QVERIFY(best->height() + twipsToPixels(CaptionTwips) <= best->screen()->availableGeometry().height());
        for (const char* name : {"LblCompared", "ChkByValue", "CmdReview", "CmdFerme"}) {
            const QWidget* control = best->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(control->geometry().top() > list->geometry().bottom(), name);
            QVERIFY2(best->rect().contains(control->geometry()), name);
        }
    }

    void noTextIsCut_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<std::function<QWidget*(TextSizeTest&)>>("open");
        using Open = std::function<QWidget*(TextSizeTest&)>;
        const std::pair<const char*, Open> windows[] = {
            {"start dialog", [](TextSizeTest& t) -> QWidget* { return new StartDialog(*t.program, [](const GameStart&) {}); }},
            {"training", [](TextSizeTest& t) -> QWidget* { return t.openMain(GameMode::Training); }},
            {"classic", [](TextSizeTest& t) -> QWidget* { return t.openMain(GameMode::Classic); }},
            {"options", [](TextSizeTest& t) -> QWidget* { return showOptionsWindow(*t.program, t.openMain(GameMode::Training)); }},
        };
        for (const char* language : {"en", "fr", "es"})
            for (const qreal scale : {1.5, 2.0})
                for (const auto& [name, open] : windows)
                    QTest::addRow("%s %d%% %s", language, int(scale * 100), name) << QString::fromLatin1(language) << scale << open;
    }

    void noTextIsCut()
    {
        QFETCH(QString, language);
        QFETCH(qreal, scale);
        QFETCH(std::function<QWidget*(TextSizeTest&)>, open);
        QVERIFY(useInterfaceLanguage(language));
        useTextScale(scale);
        QWidget* window = open(*this);
        std::unique_ptr<QWidget> own(window == mainWindow.get() || window->parent() ? nullptr : window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList cut = cutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The layout at 100 % is as much larger as the text; the window's scale applies on top.
    void theBoardAndWindowsGrowWithTheText()
    {
        const QSize normal = windowClientSize(11800, 8550);
        openMain(GameMode::Training)->resize(normal);
        const int square = mainWindow->playArea()->squareRect(113).width();
        mainWindow.reset();
        useTextScale(1.5);
        QVERIFY(std::abs(windowClientSize(11800, 8550).width() - normal.width() * 1.5) <= 1);
        MainWindow* window = openMain(GameMode::Training);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->resize(windowClientSize(11800, 8550));
        QCOMPARE(window->scale(), 1.0);
        QVERIFY(std::abs(window->playArea()->squareRect(113).width() - square * 1.5) <= 1);
        // Drawn smaller, as the zoom keys or a smaller window draw it, the board follows both.
        window->resize(windowClientSize(11800, 8550) * 0.8);
        QVERIFY(std::abs(window->scale() - 0.8) < 0.01);
        QVERIFY(std::abs(window->playArea()->squareRect(113).width() - square * 1.5 * 0.8) <= 1);
    }

    // A desktop of smaller text keeps the layout as drawn.
    void smallerTextKeepsTheLayout()
    {
        const QSize normal = windowClientSize(11800, 8550);
        useTextScale(0.8);
        QCOMPARE(windowClientSize(11800, 8550), normal);
    }
};

QTEST_MAIN(TextSizeTest)
#include "text_size_test.moc"
