/*
 * Shrinks the fonts of a window's labels and buttons, nested ones included, so that each text fits
 * the width its widget has when this runs. fontFittedTo does the sizing against a room in pixels
 * that is worked out for each kind of widget. fitTranslatedTexts does the fitting only when the
 * interface is translated or the desktop's text is scaled up.
 */
#include "ui/text_fitting.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>

#include "game/program/interface_language.h"
#include "platform/twips.h"
#include "ui/fitted_font.h"

namespace vorbix {

namespace {

// Lines are compared by drawn width, not by character count; an empty text gives an empty line,
// and among lines of equal width the first is kept.
QString longestLine(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    QString longest;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (metrics.horizontalAdvance(line) > metrics.horizontalAdvance(longest)) longest = line;
    return longest;
}

void fitLabel(QLabel* label)
{
    // Word-wrapped labels break their lines instead, and rich text would be measured with its
    // markup, so both are left as they are.
    if (label->text().isEmpty() || label->wordWrap() || Qt::mightBeRichText(label->text())) return;
    const QString line = longestLine(label->text(), label->font());
    label->setFont(fontFittedTo(label->font(), line, label->contentsRect().width() - 2 * label->margin()));
}

// What a check box or a radio button takes beside its text: the box and the gap.
int besideText(const QAbstractButton* button)
{
    // sizeHint covers the indicator, the gap and the text; taking the text away leaves the other
    // two.
    return button->sizeHint().width() - QFontMetrics(button->font()).horizontalAdvance(button->text());
}

void fitButton(QAbstractButton* button)
{
    if (button->text().isEmpty()) return;
    int room = button->width();
    if (qobject_cast<QPushButton*>(button)) {
        // A push button's text loses the margin and the frame on both sides, and the width of its
        // icon.
        room -= 2 * (button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                     button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        if (!button->icon().isNull()) room -= button->iconSize().width();
    } else if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
        room -= besideText(button);
    } else {
        // Other kinds of button keep their font.
        return;
    }
    button->setFont(fontFittedTo(button->font(), button->text(), room));
}

}  // namespace

void fitTranslatedTexts(QWidget* window)
{
    // Text grows unevenly with its size: the enlarged layout may miss a pixel or two.
    if (interfaceTranslated() || textScale(QGuiApplication::font().pointSizeF()) > 1) fitTexts(window);
}

void fitTexts(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) fitLabel(label);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) fitButton(button);
}

}  // namespace vorbix
