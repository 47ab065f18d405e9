#include "ui/tile_faces.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

namespace vorbix {

namespace {

// The rules write colours as 0xBBGGRR.
constexpr QRgb fromBgr(unsigned bgr) { return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

struct KindColours {
    SquareKind kind;
    QRgb square;
    std::optional<QRgb> mark;
};

constexpr std::array<KindColours, 6> KindTable{{
    {SquareKind::TripleWord, fromBgr(0x0000FF), fromBgr(0x0000FF)},
    {SquareKind::DoubleWord, fromBgr(0xFF80FF), fromBgr(0xFF80FF)},
    {SquareKind::CentreStar, qRgb(255, 80, 80), fromBgr(0x0000FF)},
    {SquareKind::TripleLetter, fromBgr(0xFF0000), fromBgr(0xFF0000)},
    {SquareKind::DoubleLetter, fromBgr(0xFFFF80), fromBgr(0xFFFF00)},
    {SquareKind::Plain, fromBgr(0xE0E0E0), std::nullopt},
}};

// Grey green, grey, green, blue: settings 1 to 4.
constexpr std::array<QRgb, 4> BoardColours{fromBgr(0x808000), fromBgr(0x808080), fromBgr(0x008000), fromBgr(0xC00000)};
constexpr QRgb WindowDesignColour = fromBgr(0x808000);
constexpr QRgb BoardAreaDesignColour = fromBgr(0x008000);

constexpr QRgb TileBody = qRgb(254, 224, 102);
constexpr QRgb TileLightEdge = qRgb(255, 242, 153);
constexpr QRgb TileDarkEdge = qRgb(252, 196, 51);
constexpr QRgb LetterColour = qRgb(0, 0, 0);
constexpr QRgb ValueColour = fromBgr(0x0000FF);
constexpr QRgb DisabledValueColour = fromBgr(0x808080);
constexpr QRgb BlankLetterColour = fromBgr(0x0000C0);
constexpr QRgb StarColour = qRgb(255, 255, 255);
constexpr QRgb Wood = qRgb(135, 98, 51);
constexpr QRgb WoodBorder = qRgb(72, 50, 24);

// Everything inside a square is laid out in twips of a 525-twip square, as drawn on 33-pixel pictures.
constexpr qreal Side = 525;
constexpr qreal PicturePixel = Side / 33;
constexpr qreal EdgeWidth = 2 * PicturePixel;
constexpr qreal LetterCapHeight = Side * 0.64;
constexpr qreal LetterMaxWidth = Side * 0.7;
constexpr QPointF TileCentre{Side / 2, Side / 2};
// Slightly up and left of the centre, leaving more room for the value in the corner.
constexpr QPointF LetterCentre{245, 240};
constexpr QRectF ValueBox{330, 300, 195, 165};
constexpr qreal ValueEm = 140;
// The value's right edge keeps clear of the darker bevel.
constexpr qreal ValueRight = Side - EdgeWidth - 14;
constexpr QPointF BlankLetterAt{75, 0};
constexpr QPointF BlankLetterBackOnRackAt{110, 30};
constexpr qreal BlankLetterEm = 400;  // a 20-point face
constexpr qreal MarkEm = 160;
constexpr qreal TextRim = 24;
// The letter keeps clear of the value by the value's rim, and of the light bevel by as much.
constexpr qreal ValueClearance = TextRim / 2;
constexpr qreal LetterInnermost = EdgeWidth + ValueClearance;
constexpr qreal ShiftStep = 2;
constexpr qreal ScaleStep = 0.01;
constexpr qreal SmallestScale = 0.5;

// A wavy grain line across the slot: its height, how far it bends, its width and whether it is darker than the wood.
struct GrainLine {
    qreal y;
    qreal bend;
    qreal width;
    bool dark;
};

constexpr std::array<GrainLine, 8> Grain{{
    {40, 18, 14, true},
    {105, -22, 22, false},
    {170, 26, 12, true},
    {235, -14, 18, true},
    {300, 20, 24, false},
    {360, -24, 12, true},
    {425, 16, 20, false},
    {485, -18, 14, true},
}};

const KindColours& coloursOf(SquareKind kind)
{
    return *std::find_if(KindTable.begin(), KindTable.end(), [kind](const KindColours& row) { return row.kind == kind; });
}

// Saves the painter's state and maps the square's twips onto the given rect.
class TwipSpace {
public:
    TwipSpace(QPainter& painter, const QRectF& rect) : painter(painter)
    {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.translate(rect.topLeft());
        painter.scale(rect.width() / Side, rect.height() / Side);
    }
    ~TwipSpace() { painter.restore(); }
    TwipSpace(const TwipSpace&) = delete;
    TwipSpace& operator=(const TwipSpace&) = delete;

private:
    QPainter& painter;
};

QFont faceFont(qreal em, bool bold)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, qRound(em)));
    font.setBold(bold);
    return font;
}

// Narrows a font so that the text is no wider than the room it has.
QFont fittedToWidth(QFont font, const QString& text, qreal room)
{
    const qreal width = QFontMetricsF(font).tightBoundingRect(text).width();
    if (width > room) font.setStretch(qFloor(100 * room / width));
    return font;
}

void drawEightPointedStar(QPainter& painter)
{
    constexpr int Points = 8;
    constexpr qreal Outer = Side * 0.44;
    constexpr qreal Inner = Side * 0.2;
    QPolygonF star;
    for (int i = 0; i < 2 * Points; ++i) {
        const qreal angle = i * std::numbers::pi / Points - std::numbers::pi / 2;
        const qreal radius = i % 2 == 0 ? Outer : Inner;
        star << TileCentre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(StarColour));
    painter.drawPolygon(star);
}

void drawWoodGrain(QPainter& painter)
{
    const QColor wood(Wood);
    painter.fillRect(QRectF(0, 0, Side, Side), wood);
    painter.setBrush(Qt::NoBrush);
    for (const GrainLine& line : Grain) {
        QPainterPath path(QPointF(0, line.y));
        path.cubicTo(Side / 3, line.y - line.bend, Side * 2 / 3, line.y + line.bend, Side, line.y);
        painter.setPen(QPen(line.dark ? wood.darker(125) : wood.lighter(118), line.width));
        painter.drawPath(path);
    }
}

void drawBorder(QPainter& painter)
{
    painter.setPen(QPen(QColor(WoodBorder), PicturePixel, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const qreal half = PicturePixel / 2;
    painter.drawRect(QRectF(half, half, Side - PicturePixel, Side - PicturePixel));
}

// The yellow body with a light bevel on the top and left and a darker one on the right and bottom.
void drawTileBody(QPainter& painter)
{
    constexpr qreal Inset = Side - EdgeWidth;
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(0, 0, Side, Side), QColor(TileBody));
    painter.setBrush(QColor(TileLightEdge));
    painter.drawPolygon(QPolygonF{{0, 0}, {Side, 0}, {Inset, EdgeWidth}, {EdgeWidth, EdgeWidth}, {EdgeWidth, Inset}, {0, Side}});
    painter.setBrush(QColor(TileDarkEdge));
    painter.drawPolygon(QPolygonF{{Side, 0}, {Side, Side}, {0, Side}, {EdgeWidth, Inset}, {Inset, Inset}, {Inset, EdgeWidth}});
}

// Capitals share one baseline and one height, whatever their shape.
QPainterPath centredLetter(char letter)
{
    const QString text(QChar::fromLatin1(letter));
    const qreal capHeightPerEm = QFontMetricsF(faceFont(1000, true)).capHeight() / 1000;
    const QFont font = fittedToWidth(faceFont(LetterCapHeight / capHeightPerEm, true), text, LetterMaxWidth);
    const QRectF glyph = QFontMetricsF(font).tightBoundingRect(text);
    QPainterPath path;
    path.addText(QPointF(LetterCentre.x() - glyph.center().x(), LetterCentre.y() + LetterCapHeight / 2), font, text);
    return path;
}

// The value's digits, right-aligned in the value box.
QPainterPath valuePath(int value)
{
    const QFont font = faceFont(ValueEm, true);
    const QString text = QString::number(value);
    const QRectF glyph = QFontMetricsF(font).tightBoundingRect(text);
    QPainterPath path;
    path.addText(QPointF(ValueRight, ValueBox.center().y()) - QPointF(glyph.right(), glyph.center().y()), font, text);
    return path;
}

// Where the value would cover a stroke of the letter, the letter moves left, then up,
// then shrinks toward its top left corner, just as far as it must to clear the value.
QPainterPath letterClearOf(const QPainterPath& centred, const QPainterPath& value)
{
    const QRectF covered = value.boundingRect().adjusted(-ValueClearance, -ValueClearance, ValueClearance, ValueClearance);
    QPainterPath moved = centred;
    while (moved.intersects(covered) && moved.boundingRect().left() - ShiftStep >= LetterInnermost) moved.translate(-ShiftStep, 0);
    while (moved.intersects(covered) && moved.boundingRect().top() - ShiftStep >= LetterInnermost) moved.translate(0, -ShiftStep);
    const QPointF corner = moved.boundingRect().topLeft();
    QPainterPath shrunk = moved;
    for (qreal scale = 1 - ScaleStep; shrunk.intersects(covered) && scale >= SmallestScale; scale -= ScaleStep)
        shrunk = QTransform::fromTranslate(corner.x(), corner.y()).scale(scale, scale).translate(-corner.x(), -corner.y()).map(moved);
    return shrunk;
}

// Each letter with each value is laid out once: the search for room is too slow for every repaint.
const QPainterPath& letterOnTile(char letter, int value)
{
    static std::map<std::pair<char, int>, QPainterPath> laidOut;
    const auto key = std::make_pair(letter, value);
    auto found = laidOut.find(key);
    if (found == laidOut.end()) found = laidOut.emplace(key, letterClearOf(centredLetter(letter), valuePath(value))).first;
    return found->second;
}

void drawLetter(QPainter& painter, const TileLook& look)
{
    painter.setPen(Qt::NoPen);
    painter.fillPath(letterOnTile(look.letter, look.value), QColor(LetterColour));
}

// A blank's letter stands like a label from its top-left corner; once back on a rack it sits a little lower and to the right.
void drawBlankLetter(QPainter& painter, const TileLook& look)
{
    const QPointF at = look.blankBackOnRack ? BlankLetterBackOnRackAt : BlankLetterAt;
    const QString text(QChar::fromLatin1(look.assignedLetter));
    painter.setPen(QColor(BlankLetterColour));
    painter.setFont(fittedToWidth(faceFont(BlankLetterEm, true), text, Side - EdgeWidth - at.x()));
    painter.drawText(QRectF(at, QSizeF(Side, Side)), Qt::AlignLeft | Qt::AlignTop, text);
}

// Small texts may sit over a blank's letter or a letter's corner: a rim of the tile's yellow keeps them readable.
void drawRimmed(QPainter& painter, const QPainterPath& path, QRgb colour)
{
    painter.strokePath(path, QPen(QColor(TileBody), TextRim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, QColor(colour));
}

void drawValue(QPainter& painter, const TileLook& look)
{
    drawRimmed(painter, valuePath(look.blank ? 0 : look.value), look.valueEnabled ? ValueColour : DisabledValueColour);
}

void drawMark(QPainter& painter, SquareKind kind)
{
    const std::optional<QRgb> colour = coloursOf(kind).mark;
    if (!colour) return;
    const QFont font = faceFont(MarkEm, true);
    QPainterPath path;
    path.addText(QPointF(EdgeWidth, EdgeWidth + QFontMetricsF(font).ascent()), font, QStringLiteral(" 0"));
    drawRimmed(painter, path, *colour);
}

}  // namespace

QColor squareColour(SquareKind kind) { return QColor(coloursOf(kind).square); }

QColor premiumMarkColour(SquareKind kind)
{
    const std::optional<QRgb> mark = coloursOf(kind).mark;
    return mark ? QColor(*mark) : QColor();
}

QColor boardColour(int boardColourSetting)
{
    const bool listed = boardColourSetting >= 1 && boardColourSetting <= static_cast<int>(BoardColours.size());
    return QColor(listed ? BoardColours[boardColourSetting - 1] : WindowDesignColour);
}

QColor boardAreaDesignColour() { return QColor(BoardAreaDesignColour); }

void paintSquare(QPainter& painter, const QRectF& square, SquareKind kind)
{
    TwipSpace space(painter, square);
    painter.fillRect(QRectF(0, 0, Side, Side), squareColour(kind));
    if (kind == SquareKind::CentreStar) drawEightPointedStar(painter);
}

void paintRackSlot(QPainter& painter, const QRectF& slot)
{
    TwipSpace space(painter, slot);
    drawWoodGrain(painter);
    drawBorder(painter);
}

void paintTile(QPainter& painter, const QRectF& tile, const TileLook& look)
{
    TwipSpace space(painter, tile);
    drawTileBody(painter);
    if (look.back) return;
    if (look.blank)
        drawBlankLetter(painter, look);
    else
        drawLetter(painter, look);
    drawValue(painter, look);
    drawMark(painter, look.mark);
}

}  // namespace vorbix
