#include "ui/fitted_font.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace vorbix {

namespace {

constexpr qreal PointStep = 0.25;
// A line edit keeps two pixels free on either side of its text and one for the cursor.
constexpr int LineEditMargins = 2 * 2 + 1;

}  // namespace

QFont fontFittedTo(QFont font, const QString& text, int width)
{
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pointSizeF() > PointStep)
        font.setPointSizeF(font.pointSizeF() - PointStep);
    return font;
}

int textRoomOf(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    return contents.marginsRemoved(box->textMargins()).width() - LineEditMargins;
}

}  // namespace vorbix
