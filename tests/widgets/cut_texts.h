/*
 * Lists the texts of a window's widgets that do not fit their widget, one line each with the
 * object name, the text, the width available and the width needed. It measures single-line label
 * text, push-button captions with the style's margins, check and radio boxes, the current text of
 * combo boxes, and group box titles. Widgets hidden relative to the window are left out.
 */
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QTextDocument>

namespace vorbix::testing {

// The texts of WINDOW cut by their places, one line each.
inline QStringList cutTexts(QWidget* window)
{
    QStringList cut;
    // Adds a line only when the widget would show inside the window and the text needs more pixels
    // than the widget has.
    const auto check = [&](QWidget* widget, const QString& text, int needed, int room) {
        if (widget->isVisibleTo(window) && needed > room)
            cut << QStringLiteral("%1 \"%2\": %3 pixels for %4")
                       .arg(widget->objectName(), text)
                       .arg(room)
                       .arg(needed);
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Word-wrapped labels and rich text are skipped, since the width of the raw text is not
        // what gets drawn; each line of a multi-line label is measured alone.
        if (label->wordWrap() || Qt::mightBeRichText(label->text())) continue;
        const QFontMetrics metrics(label->font());
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            check(label, line, metrics.horizontalAdvance(line), label->contentsRect().width());
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text().isEmpty()) continue;
        // The style margin is counted on both sides of the caption.
        const int margins = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        check(button, button->text(), QFontMetrics(button->font()).horizontalAdvance(button->text()) + margins,
              button->width());
    }
    for (QAbstractButton* box : window->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QCheckBox*>(box) && !qobject_cast<QRadioButton*>(box)) continue;
        // The size hint includes the box's check indicator and spacing as well as its text.
        check(box, box->text(), box->sizeHint().width(), box->width());
    }
    // A list shows its longest choice whole.
    for (QComboBox* list : window->findChildren<QComboBox*>())
        check(list, list->currentText(), list->sizeHint().width(), list->width());
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (frame->title().isEmpty()) continue;
        check(frame, frame->title(), QFontMetrics(frame->font()).horizontalAdvance(frame->title()), frame->width());
    }
    return cut;
}

}  // namespace vorbix::testing
