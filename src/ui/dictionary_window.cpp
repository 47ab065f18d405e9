/*
 * Builds the dictionary window: a word box, four answer labels that start hidden, and two buttons,
 * all placed in twips. Any edit of the word hides the last answer and enables "Look for" only
 * while the box holds text. A lookup passes the typed text to lookUpTypedWord and, when it yields
 * an answer, fills and shows the labels. Closing only marks program.windowClosed and accepts the
 * event; nothing here deletes the window.
 */
#include "ui/dictionary_window.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "game/program/program.h"
#include "game/words/dictionary_lookup.h"
#include "platform/platform.h"
#include "platform/twips.h"
#include "ui/default_button.h"
#include "ui/focus_sink.h"
#include "ui/placed_button.h"
#include "ui/select_all_line_edit.h"
#include "ui/text_fitting.h"

namespace vorbix {

namespace {

// Client size in twips, turned into pixels at construction; the answer labels span this whole
// width, so their centred text is centred in the window.
constexpr int WindowWidth = 4200;
constexpr int WindowHeight = 3200;
// Colour of the answered word: the first when the answer is valid, the second when it is not
// (chosen in showAnswer).
const QColor ValidColour(0, 0, 255);
const QColor InvalidColour(255, 0, 0);

// One answer row: a centred label 300 twips high across the full width at the given top, hidden
// until setAnswerVisible(true) shows it.
QLabel* answerLabel(const QString& text, const QString& name, QWidget* parent, int top)
{
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(name);
    shown->setAlignment(Qt::AlignCenter);
    shown->setGeometry(twipsRect(0, top, WindowWidth, 300));
    shown->hide();
    return shown;
}

// Both buttons sit on one row at 2350 twips and differ only in their left edge; auto-default lets
// a focused button take Enter.
QPushButton* button(const QString& text, const QString& name, QWidget* parent, int left)
{
    QPushButton* pressed = placedButton(text, name, parent, {left, 2350, 1600, 420});
    pressed->setAutoDefault(true);
    return pressed;
}

}  // namespace

// The customised flags give a title bar with minimise and close buttons only, with no maximise
// button for a window whose size is fixed.
DictionaryWindow::DictionaryWindow(Program& program)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      program(program)
{
    setObjectName(QStringLiteral("FrmDic"));
    setWindowTitle(QCoreApplication::translate("DictionaryWindow", "Dictionary"));
    setFixedSize(twipsToPixels(QSize(WindowWidth, WindowHeight)));
    buildLayout();
    // After buildLayout: the Escape handling and the text fitting work on the controls that
    // already exist.
    closeOnEscape(this);
    // Runs last, so every label and button text built above is fitted to its place.
    fitTranslatedTexts(this);
}

void DictionaryWindow::buildLayout()
{
    focusSink = new FocusSink(this);
    wordBox = new SelectAllLineEdit(this);
    wordBox->setObjectName(QStringLiteral("TxtRech"));
    wordBox->setAlignment(Qt::AlignCenter);
    // The box takes no more than DictionaryWordLength characters, so a lookup never sees a longer
    // word.
    wordBox->setMaxLength(DictionaryWordLength);
    wordBox->setGeometry(twipsRect(600, 300, 3000, 380));
    // textChanged also fires when the text is set from code, so the answer and the button always
    // follow what the box holds.
    connect(wordBox, &QLineEdit::textChanged, this, &DictionaryWindow::wordChanged);

    firstLine =
        answerLabel(QCoreApplication::translate("DictionaryWindow", "The word"), QStringLiteral("Lbl0"), this, 850);
    // Starts with no text; showAnswer sets the quoted word before the row is ever shown.
    answerWord = answerLabel({}, QStringLiteral("LblRes1"), this, 1150);
    QFont bold = answerWord->font();
    bold.setBold(true);
    answerWord->setFont(bold);
    verdict =
        answerLabel(QCoreApplication::translate("DictionaryWindow", "exist"), QStringLiteral("LblRes2"), this, 1450);
    lastLine = answerLabel({}, QStringLiteral("Lbl1"), this, 1750);

    lookButton =
        button(QCoreApplication::translate("DictionaryWindow", "Look for"), QStringLiteral("CmdRech"), this, 400);
    // The box starts empty, so the button starts disabled; wordChanged enables it at the first
    // character typed.
    lookButton->setEnabled(false);
    connect(lookButton, &QPushButton::clicked, this, &DictionaryWindow::lookFor);
    auto* exitButton =
        button(QCoreApplication::translate("DictionaryWindow", "Exit"), QStringLiteral("CmdFerme"), this, 2200);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
}

void DictionaryWindow::wordChanged(const QString& text)
{
    // An answer shown for an earlier word would be stale once the text changes.
    setAnswerVisible(false);
    lookButton->setEnabled(!text.isEmpty());
}

void DictionaryWindow::lookFor()
{
    // Focus leaves the button for the lookup and is then given back to the word box, so the next
    // word can be typed at once.
    focusSink->setFocus();
    // When lookUpTypedWord yields nothing, the labels are left as they were: hidden after an edit,
    // or still showing the previous answer.
    if (const std::optional<DictionaryAnswer> answer = lookUpTypedWord(program, wordBox->text())) showAnswer(*answer);
    wordBox->setFocus();
}

void DictionaryWindow::showAnswer(const DictionaryAnswer& answer)
{
    answerWord->setText(answer.quotedWord());
    QPalette palette = answerWord->palette();
    // The window text colour of this label alone; the other labels keep their palette.
    palette.setColor(QPalette::WindowText, answer.valid ? ValidColour : InvalidColour);
    answerWord->setPalette(palette);
    verdict->setText(answer.verdict());
    setAnswerVisible(true);
}

void DictionaryWindow::setAnswerVisible(bool visible)
{
    // The four answer rows always appear and disappear together.
    for (QLabel* shown : {firstLine, lastLine, answerWord, verdict}) shown->setVisible(visible);
}

void DictionaryWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The word box is the window's only input: typing goes there at once.
    wordBox->setFocus();
}

void DictionaryWindow::closeEvent(QCloseEvent* event)
{
    // Accepted without deleting: the window is only hidden and keeps its content.
    program.windowClosed = true;
    // Accepting lets the window hide; it is not deleted, since WA_DeleteOnClose is never set.
    event->accept();
}

void DictionaryWindow::keyPressEvent(QKeyEvent* event)
{
    // "Look for" is the default button: Enter in the text box presses it.
    if (!pressDefaultButton(event, lookButton)) QWidget::keyPressEvent(event);
}

}  // namespace vorbix
