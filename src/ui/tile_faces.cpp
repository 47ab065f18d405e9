#include "ui/tile_faces.h"

#include <QCoreApplication>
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

// How one theme paints a kind of square: its colour, the colour of its pattern (none for
// a plain square, and in the classic look), its label's and the mark it gives a tile laid on it.
struct KindColours {
    SquareKind kind;
    QRgb square;
    std::optional<QRgb> mark;
    std::optional<QRgb> pattern = std::nullopt;
    QRgb label = 0;
};

// The rest of a theme: the tiles, the rack slots, the edge drawn round each square (none
// where squares meet without one) and the star of the centre square.
struct ThemeColours {
    std::array<KindColours, 6> kinds;
    QRgb tileBody;
    QRgb tileLightEdge;
    QRgb tileDarkEdge;
    QRgb letter;
    QRgb value;
    QRgb disabledValue;
    QRgb blankLetter;
    QRgb star;
    std::optional<QRgb> squareEdge;
    // Plain slots of this colour, edged with the square edge; none: the wood.
    std::optional<QRgb> slot;
};

constexpr ThemeColours ClassicColours{
    {{
        {SquareKind::TripleWord, fromBgr(0x0000FF), fromBgr(0x0000FF)},
        {SquareKind::DoubleWord, fromBgr(0xFF80FF), fromBgr(0xFF80FF)},
        {SquareKind::CentreStar, qRgb(255, 80, 80), fromBgr(0x0000FF)},
        {SquareKind::TripleLetter, fromBgr(0xFF0000), fromBgr(0xFF0000)},
        {SquareKind::DoubleLetter, fromBgr(0xFFFF80), fromBgr(0xFFFF00)},
        {SquareKind::Plain, fromBgr(0xE0E0E0), std::nullopt},
    }},
    qRgb(254, 224, 102),
    qRgb(255, 242, 153),
    qRgb(252, 196, 51),
    qRgb(0, 0, 0),
    fromBgr(0x0000FF),
    fromBgr(0x808080),
    fromBgr(0x0000C0),
    qRgb(255, 255, 255),
    std::nullopt,
    std::nullopt,
};

// Bright squares with black labels on a black board, white tiles, every edge drawn.
constexpr ThemeColours HighContrastColours{
    {{
        {SquareKind::TripleWord, qRgb(255, 64, 64), qRgb(192, 0, 0), qRgb(120, 0, 0), qRgb(0, 0, 0)},
        {SquareKind::DoubleWord, qRgb(255, 153, 255), qRgb(160, 0, 160), qRgb(150, 40, 150), qRgb(0, 0, 0)},
        {SquareKind::CentreStar, qRgb(255, 153, 255), qRgb(160, 0, 160), qRgb(150, 40, 150), qRgb(0, 0, 0)},
        {SquareKind::TripleLetter, qRgb(64, 160, 255), qRgb(0, 0, 192), qRgb(0, 40, 120), qRgb(0, 0, 0)},
        {SquareKind::DoubleLetter, qRgb(102, 255, 255), qRgb(0, 95, 95), qRgb(0, 130, 130), qRgb(0, 0, 0)},
        {SquareKind::Plain, qRgb(24, 24, 24), std::nullopt},
    }},
    qRgb(255, 255, 255),
    qRgb(255, 255, 255),
    qRgb(176, 176, 176),
    qRgb(0, 0, 0),
    qRgb(0, 0, 139),
    qRgb(89, 89, 89),
    qRgb(160, 0, 0),
    qRgb(0, 0, 0),
    qRgb(140, 140, 140),
    qRgb(0, 0, 0),
};

// Hues a reader who confuses red and green still tells apart, a pattern and a label on
// each premium, and texts dark enough on the yellow tiles.
constexpr ThemeColours MarkedColours{
    {{
        {SquareKind::TripleWord, qRgb(213, 94, 0), qRgb(160, 0, 0), qRgb(120, 50, 0), qRgb(0, 0, 0)},
        {SquareKind::DoubleWord, qRgb(245, 163, 199), qRgb(139, 0, 139), qRgb(190, 90, 140), qRgb(0, 0, 0)},
        {SquareKind::CentreStar, qRgb(245, 163, 199), qRgb(139, 0, 139), qRgb(190, 90, 140), qRgb(0, 0, 0)},
        {SquareKind::TripleLetter, qRgb(0, 90, 160), qRgb(0, 0, 192), qRgb(120, 190, 240), qRgb(255, 255, 255)},
        {SquareKind::DoubleLetter, qRgb(86, 180, 233), qRgb(0, 95, 95), qRgb(30, 110, 160), qRgb(0, 0, 0)},
        {SquareKind::Plain, fromBgr(0xE0E0E0), std::nullopt},
    }},
    qRgb(254, 224, 102),
    qRgb(255, 242, 153),
    qRgb(252, 196, 51),
    qRgb(0, 0, 0),
    qRgb(160, 0, 0),
    qRgb(90, 90, 90),
    fromBgr(0x0000C0),
    qRgb(0, 0, 0),
    std::nullopt,
    std::nullopt,
};

// Grey green, grey, green, blue: settings 1 to 4.
constexpr std::array<QRgb, 4> BoardColours{fromBgr(0x808000), fromBgr(0x808080), fromBgr(0x008000), fromBgr(0xC00000)};
constexpr QRgb WindowDesignColour = fromBgr(0x808000);
constexpr QRgb BoardAreaDesignColour = fromBgr(0x008000);
// The marked look darkens the chosen board colour so that the window's texts stand out on it.
constexpr int MarkedBoardDarkening = 250;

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
// The patterns and labels of the premiums.
constexpr qreal PatternStep = 131;
constexpr qreal PatternWidth = 26;
constexpr QRectF LabelPlate{60, 150, 405, 225};
constexpr qreal PlateRounding = 40;
constexpr qreal LabelEm = 190;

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

const ThemeColours& themeColours(BoardTheme theme)
{
    switch (theme) {
    case BoardTheme::HighContrast: return HighContrastColours;
    case BoardTheme::Marked: return MarkedColours;
    case BoardTheme::Classic: break;
    }
    return ClassicColours;
}

const KindColours& coloursOf(SquareKind kind, BoardTheme theme)
{
    const auto& kinds = themeColours(theme).kinds;
    return *std::find_if(kinds.begin(), kinds.end(), [kind](const KindColours& row) { return row.kind == kind; });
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

void drawEightPointedStar(QPainter& painter, QRgb colour)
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
    painter.setBrush(QColor(colour));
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

void drawBorder(QPainter& painter, QRgb colour)
{
    painter.setPen(QPen(QColor(colour), PicturePixel, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const qreal half = PicturePixel / 2;
    painter.drawRect(QRectF(half, half, Side - PicturePixel, Side - PicturePixel));
}

// The yellow body with a light bevel on the top and left and a darker one on the right and bottom.
void drawTileBody(QPainter& painter, const ThemeColours& colours)
{
    constexpr qreal Inset = Side - EdgeWidth;
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(0, 0, Side, Side), QColor(colours.tileBody));
    painter.setBrush(QColor(colours.tileLightEdge));
    painter.drawPolygon(QPolygonF{{0, 0}, {Side, 0}, {Inset, EdgeWidth}, {EdgeWidth, EdgeWidth}, {EdgeWidth, Inset}, {0, Side}});
    painter.setBrush(QColor(colours.tileDarkEdge));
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

void drawLetter(QPainter& painter, const TileLook& look, const ThemeColours& colours)
{
    painter.setPen(Qt::NoPen);
    painter.fillPath(letterOnTile(look.letter, look.value), QColor(colours.letter));
}

// A blank's letter stands like a label from its top-left corner; once back on a rack it sits a little lower and to the right.
void drawBlankLetter(QPainter& painter, const TileLook& look, const ThemeColours& colours)
{
    const QPointF at = look.blankBackOnRack ? BlankLetterBackOnRackAt : BlankLetterAt;
    const QString text(QChar::fromLatin1(look.assignedLetter));
    painter.setPen(QColor(colours.blankLetter));
    painter.setFont(fittedToWidth(faceFont(BlankLetterEm, true), text, Side - EdgeWidth - at.x()));
    painter.drawText(QRectF(at, QSizeF(Side, Side)), Qt::AlignLeft | Qt::AlignTop, text);
}

// Small texts may sit over a blank's letter or a letter's corner: a rim of the tile's yellow keeps them readable.
void drawRimmed(QPainter& painter, const QPainterPath& path, QRgb colour, QRgb rim)
{
    painter.strokePath(path, QPen(QColor(rim), TextRim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, QColor(colour));
}

void drawValue(QPainter& painter, const TileLook& look, const ThemeColours& colours)
{
    drawRimmed(painter, valuePath(look.blank ? 0 : look.value), look.valueEnabled ? colours.value : colours.disabledValue,
               colours.tileBody);
}

void drawMark(QPainter& painter, SquareKind kind, BoardTheme theme)
{
    const std::optional<QRgb> colour = coloursOf(kind, theme).mark;
    if (!colour) return;
    const QFont font = faceFont(MarkEm, true);
    QPainterPath path;
    path.addText(QPointF(EdgeWidth, EdgeWidth + QFontMetricsF(font).ascent()), font, QStringLiteral(" 0"));
    drawRimmed(painter, path, *colour, themeColours(theme).tileBody);
}

// Lines across the square: one way for a double word, both ways for a triple.
void drawHatching(QPainter& painter, bool crossed)
{
    for (qreal at = -Side; at < Side; at += PatternStep) {
        painter.drawLine(QPointF(at, Side), QPointF(at + Side, 0));
        if (crossed) painter.drawLine(QPointF(at, 0), QPointF(at + Side, Side));
    }
}

// Dots in rows: large and close for a triple letter, small and sparse for a double.
void drawDots(QPainter& painter, int perSide, qreal radius)
{
    painter.setPen(Qt::NoPen);
    const qreal step = Side / perSide;
    for (int row = 0; row < perSide; ++row)
        for (int column = 0; column < perSide; ++column)
            painter.drawEllipse(QPointF((column + 0.5) * step, (row + 0.5) * step), radius, radius);
}

// The pattern of a premium, which tells it apart without its colour, as on a grey print.
void drawPattern(QPainter& painter, SquareKind kind, QRgb colour)
{
    painter.setPen(QPen(QColor(colour), PatternWidth));
    painter.setBrush(QColor(colour));
    switch (kind) {
    case SquareKind::TripleWord: drawHatching(painter, true); return;
    case SquareKind::DoubleWord:
    case SquareKind::CentreStar: drawHatching(painter, false); return;
    case SquareKind::TripleLetter: drawDots(painter, 5, 34); return;
    case SquareKind::DoubleLetter: drawDots(painter, 3, 26); return;
    case SquareKind::Plain: return;
    }
}

// The premium's short name on a plate of its colour in the middle of the square.
void drawLabel(QPainter& painter, SquareKind kind, const KindColours& colours)
{
    const QString text = premiumLabel(kind);
    if (text.isEmpty()) return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colours.square));
    painter.drawRoundedRect(LabelPlate, PlateRounding, PlateRounding);
    painter.setPen(QColor(colours.label));
    painter.setFont(fittedToWidth(faceFont(LabelEm, true), text, LabelPlate.width() - 2 * TextRim));
    painter.drawText(LabelPlate, Qt::AlignCenter, text);
}

void drawSquareEdge(QPainter& painter, const ThemeColours& colours)
{
    if (colours.squareEdge) drawBorder(painter, *colours.squareEdge);
}

}  // namespace

// Two capitals in every language, so that each fits its square.
QString premiumLabel(SquareKind kind)
{
    switch (kind) {
    case SquareKind::TripleWord: return QCoreApplication::translate("TileFaces", "TW");
    case SquareKind::DoubleWord: return QCoreApplication::translate("TileFaces", "DW");
    case SquareKind::TripleLetter: return QCoreApplication::translate("TileFaces", "TL");
    case SquareKind::DoubleLetter: return QCoreApplication::translate("TileFaces", "DL");
    case SquareKind::CentreStar:
    case SquareKind::Plain: break;
    }
    return {};
}

QColor squareColour(SquareKind kind, BoardTheme theme) { return QColor(coloursOf(kind, theme).square); }

QColor premiumMarkColour(SquareKind kind, BoardTheme theme)
{
    const std::optional<QRgb> mark = coloursOf(kind, theme).mark;
    return mark ? QColor(*mark) : QColor();
}

QColor premiumLabelColour(SquareKind kind, BoardTheme theme) { return QColor(coloursOf(kind, theme).label); }

QColor tileTextColour(TileText text, BoardTheme theme)
{
    const ThemeColours& colours = themeColours(theme);
    switch (text) {
    case TileText::Letter: return QColor(colours.letter);
    case TileText::Value: return QColor(colours.value);
    case TileText::DisabledValue: return QColor(colours.disabledValue);
    case TileText::BlankLetter: break;
    }
    return QColor(colours.blankLetter);
}

QColor tileBodyColour(BoardTheme theme) { return QColor(themeColours(theme).tileBody); }

QColor boardColour(int boardColourSetting, BoardTheme theme)
{
    const bool listed = boardColourSetting >= 1 && boardColourSetting <= static_cast<int>(BoardColours.size());
    const QColor chosen(listed ? BoardColours[boardColourSetting - 1] : WindowDesignColour);
    switch (theme) {
    case BoardTheme::HighContrast: return Qt::black;
    case BoardTheme::Marked: return chosen.darker(MarkedBoardDarkening);
    case BoardTheme::Classic: break;
    }
    return chosen;
}

QColor boardAreaColour(int boardColourSetting, BoardTheme theme)
{
    const bool listed = boardColourSetting >= 1 && boardColourSetting <= static_cast<int>(BoardColours.size());
    if (listed || theme == BoardTheme::HighContrast) return boardColour(boardColourSetting, theme);
    const QColor design(BoardAreaDesignColour);
    return theme == BoardTheme::Marked ? design.darker(MarkedBoardDarkening) : design;
}

QColor boardAreaDesignColour() { return QColor(BoardAreaDesignColour); }

void paintSquare(QPainter& painter, const QRectF& square, SquareKind kind, BoardTheme theme)
{
    TwipSpace space(painter, square);
    const KindColours& colours = coloursOf(kind, theme);
    painter.fillRect(QRectF(0, 0, Side, Side), QColor(colours.square));
    if (colours.pattern) drawPattern(painter, kind, *colours.pattern);
    if (kind == SquareKind::CentreStar)
        drawEightPointedStar(painter, themeColours(theme).star);
    else if (colours.pattern)
        drawLabel(painter, kind, colours);
    drawSquareEdge(painter, themeColours(theme));
}

void paintRackSlot(QPainter& painter, const QRectF& slot, BoardTheme theme)
{
    TwipSpace space(painter, slot);
    const ThemeColours& colours = themeColours(theme);
    if (colours.slot) {
        painter.fillRect(QRectF(0, 0, Side, Side), QColor(*colours.slot));
        drawSquareEdge(painter, colours);
        return;
    }
    drawWoodGrain(painter);
    drawBorder(painter, WoodBorder);
}

void paintTile(QPainter& painter, const QRectF& tile, const TileLook& look, BoardTheme theme)
{
    TwipSpace space(painter, tile);
    const ThemeColours& colours = themeColours(theme);
    drawTileBody(painter, colours);
    if (look.back) return;
    if (look.blank)
        drawBlankLetter(painter, look, colours);
    else
        drawLetter(painter, look, colours);
    drawValue(painter, look, colours);
    drawMark(painter, look.mark, theme);
}

}  // namespace vorbix
