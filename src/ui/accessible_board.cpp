/*
 * Gives the play area an accessibility tree made of lightweight interfaces that read everything
 * from the shown program when asked. An AreaInterface for the widget has three children: a Table
 * of SquareCount cells with row and column headers, and two Racks of RackSize slots each. Its
 * constructor creates and registers every part with QAccessible and keeps their ids, so its
 * destructor can delete them; each part keeps a reference back to it for the widget, window and
 * validity. installAccessibleBoard installs a factory once, and tellBoardChanged compares each
 * name with what was last said, raising NameChanged and Focus events only for what differs.
 */
#include "ui/accessible_board.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include <memory>
#include <vector>

#include "game/program/program.h"
#include "ui/board_geometry.h"
#include "ui/board_speech.h"
#include "ui/play_area.h"

namespace vorbix {

namespace {

// Declared ahead because every part holds a reference to the area interface that owns it.
class AreaInterface;

// A part of the play area that is no widget of its own: it reads the area's game and places.
class Part : public QAccessibleInterface {
public:
    // Each part is registered with QAccessible and deleted by the AreaInterface destructor; the
    // parent pointer only serves upward navigation.
    Part(const AreaInterface& area, QAccessibleInterface* parent) : area(area), parentPart(parent) {}

    bool isValid() const override;
    // There is no QObject behind a part: it exists only as an interface over what the area draws.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override { return parentPart; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Only the name is given; every other kind of text comes back empty.
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? name() : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override;
    virtual QString name() const = 0;

protected:
    PlayArea* widget() const;
    const Program& program() const { return widget()->shownProgram(); }
    // A rectangle of the area's pixels on the screen.
    QRect onScreen(const QRect& local) const;

    // The owning area interface outlives every part, because it is the one that deletes them.
    const AreaInterface& area;
    QAccessibleInterface* parentPart;
};

class Header : public Part {
public:
    Header(const AreaInterface& area, QAccessibleInterface* table, bool column, int index)
        : Part(area, table), column(column), index(index) {}
    QAccessible::Role role() const override { return column ? QAccessible::ColumnHeader : QAccessible::RowHeader; }
    // Columns read 1, 2, 3… and rows A, B, C… from a zero-based index, so row index 2 is "C".
    QString name() const override { return column ? QString::number(index + 1) : QString(QChar(u'A' + index)); }
    QRect rect() const override;

private:
    bool column;
    int index;
};

class Table;

// A board square, numbered from 1 as Table::build numbers them; its row and column come from rowOf
// and columnOf.
class Cell : public Part, public QAccessibleTableCellInterface {
public:
    Cell(const AreaInterface& area, Table* table, int square);
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString name() const override { return cellName(program(), square); }
    QAccessible::State state() const override;
    QRect rect() const override { return onScreen(widget()->squareRect(square)); }
    // Answers only for the table-cell interface, so a screen reader can ask the cell for its row,
    // column and headers.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return columnOf(square); }
    int rowIndex() const override { return rowOf(square); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    // The owning table, kept with its own type so the header lookups can reach its header lists.
    Table* board;
    int square;
};

class Table : public Part, public QAccessibleTableInterface {
public:
    Table(const AreaInterface& area, QAccessibleInterface* parent) : Part(area, parent) {}
    void build(std::vector<QAccessible::Id>& ids);

    QAccessible::Role role() const override { return QAccessible::Table; }
    QString name() const override { return QCoreApplication::translate("BoardSpeech", "Board"); }
    QRect rect() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* child(int index) const override
    {
        // Children are indexed from 0 while squares count from 1, so child 0 is square 1.
        return index >= 0 && index < SquareCount ? cells[static_cast<std::size_t>(index)] : nullptr;
    }
    int childCount() const override { return SquareCount; }
    int indexOfChild(const QAccessibleInterface* child) const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    // Takes a square number from 1 to SquareCount; square 1 is cells[0].
    Cell* cellOf(int square) const { return cells[static_cast<std::size_t>(square - 1)]; }
    Header* header(bool column, int index) const
    {
        // The index counts from 0, matching the zero-based row and column of a cell.
        return (column ? columnHeaders : rowHeaders)[static_cast<std::size_t>(index)];
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return header(true, column)->name(); }
    QString rowDescription(int row) const override { return header(false, row)->name(); }
    int columnCount() const override { return BoardSize; }
    int rowCount() const override { return BoardSize; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    std::vector<Cell*> cells;
    std::vector<Header*> columnHeaders;
    std::vector<Header*> rowHeaders;
};

// A rack position, numbered from 1 to RackSize, hidden whenever its rack is hidden.
class Slot : public Part {
public:
    Slot(const AreaInterface& area, QAccessibleInterface* rack, int rackNumber, int slot)
        : Part(area, rack), rackNumber(rackNumber), slot(slot) {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString name() const override { return slotName(program(), rackNumber, slot); }
    QAccessible::State state() const override;
    QRect rect() const override { return onScreen(widget()->slotRect(rackNumber, slot)); }

private:
    int rackNumber;
    int slot;
};

class Rack : public Part {
public:
    Rack(const AreaInterface& area, QAccessibleInterface* parent, int number) : Part(area, parent), number(number) {}
    void build(std::vector<QAccessible::Id>& ids);

    QAccessible::Role role() const override { return QAccessible::List; }
    QString name() const override { return rackName(program(), number); }
    QAccessible::State state() const override;
    QRect rect() const override
    {
        // The union of the first and last slots' rectangles stands for the whole rack.
        return onScreen(widget()->slotRect(number, 1).united(widget()->slotRect(number, RackSize)));
    }
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < RackSize ? rackSlots[static_cast<std::size_t>(index)] : nullptr;
    }
    int childCount() const override { return RackSize; }
    int indexOfChild(const QAccessibleInterface* child) const override;
    Slot* slotAt(int slot) const { return rackSlots[static_cast<std::size_t>(slot - 1)]; }
    // rackShown is indexed by the rack number itself, 1 or 2, not by number - 1.
    bool shown() const { return program().display.rackShown[static_cast<std::size_t>(number)]; }

private:
    int number;
    std::vector<Slot*> rackSlots;
};

// The play area itself: the board, then the two racks.
class AreaInterface : public QAccessibleWidget {
public:
    explicit AreaInterface(PlayArea* area);
    ~AreaInterface() override;

    PlayArea* area() const { return static_cast<PlayArea*>(widget()); }
    QString text(QAccessible::Text kind) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return 3; }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    // The cell under the cursor, when it shows.
    Cell* cursorCell() const;
    void tellChanges();

private:
    void tellName(QAccessibleInterface* part, QString& said);

    // Every id registered in the constructor, deleted together in the destructor.
    std::vector<QAccessible::Id> ids;
    Table* board = nullptr;
    // racks[0] is rack 1 and racks[1] is rack 2.
    Rack* racks[2] = {};
    // What was said last of each cell and slot, and where the cursor was.
    std::vector<QString> cellsSaid;
    std::vector<QString> slotsSaid;
    // 0 when no cursor cell was shown; otherwise the square number computed from the cursor's row
    // and column.
    int cursorSaid = 0;
};

// Creates a part, registers it with QAccessible and records its id, so the area's destructor can
// delete it later.
template <typename T, typename... Args>
T* registered(std::vector<QAccessible::Id>& ids, Args&&... args)
{
    auto* part = new T(std::forward<Args>(args)...);
    ids.push_back(QAccessible::registerAccessibleInterface(part));
    return part;
}

bool Part::isValid() const { return area.isValid(); }

QWindow* Part::window() const { return area.window(); }

PlayArea* Part::widget() const { return area.area(); }

QAccessible::State Part::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    return state;
}

// Maps only the top-left corner to global coordinates and keeps the size unchanged.
QRect Part::onScreen(const QRect& local) const { return {widget()->mapToGlobal(local.topLeft()), local.size()}; }

QRect Header::rect() const
{
    using board_geometry::FrameTop;
    // Twips in the board's frame below FrameTop: column headers step 510 twips right from 240, and
    // row headers step 510 down from FrameTop + 540. For example, column index 2 starts at 240 +
    // 1020 = 1260.
    const QRect twips =
        column ? QRect(240 + 510 * index, FrameTop + 120, 525, 315) : QRect(30, FrameTop + 540 + 510 * index, 195, 525);
    return onScreen(widget()->pixels(twips));
}

Cell::Cell(const AreaInterface& area, Table* table, int square) : Part(area, table), board(table), square(square) {}

QAccessible::State Cell::state() const
{
    QAccessible::State state = Part::state();
    state.focusable = true;
    const GameDisplay& display = program().display;
    // Focused only while the cursor shows and sits on this very square.
    state.focused = display.cursorShown && display.cursorSquare == square;
    return state;
}

QList<QAccessibleInterface*> Cell::columnHeaderCells() const { return {board->header(true, columnOf(square))}; }

QList<QAccessibleInterface*> Cell::rowHeaderCells() const { return {board->header(false, rowOf(square))}; }

QAccessibleInterface* Cell::table() const { return board; }

void Table::build(std::vector<QAccessible::Id>& ids)
{
    // The cells register first, then the column and row headers in pairs, all into the area's
    // single id list.
    for (int square = 1; square <= SquareCount; ++square) cells.push_back(registered<Cell>(ids, area, this, square));
    for (int index = 0; index < BoardSize; ++index) {
        columnHeaders.push_back(registered<Header>(ids, area, this, true, index));
        rowHeaders.push_back(registered<Header>(ids, area, this, false, index));
    }
}

// The union of the first and last squares' rectangles stands for the whole board.
QRect Table::rect() const { return cellOf(1)->rect().united(cellOf(SquareCount)->rect()); }

QAccessibleInterface* Table::childAt(int x, int y) const
{
    // A linear search over every cell. x and y are screen coordinates, the same as rect() returns.
    for (Cell* cell : cells)
        if (cell->rect().contains(x, y)) return cell;
    return nullptr;
}

int Table::indexOfChild(const QAccessibleInterface* child) const
{
    for (std::size_t index = 0; index < cells.size(); ++index)
        if (cells[index] == child) return static_cast<int>(index);
    return -1;
}

QAccessibleInterface* Table::cellAt(int row, int column) const
{
    // Out-of-range coordinates give null before squareAt and cellOf are reached.
    if (row < 0 || row >= BoardSize || column < 0 || column >= BoardSize) return nullptr;
    return cellOf(squareAt(row, column));
}

QAccessible::State Slot::state() const
{
    QAccessible::State state = Part::state();
    // The parent is always the Rack whose build made this slot, so the cast holds.
    state.invisible = !static_cast<const Rack*>(parentPart)->shown();
    return state;
}

void Rack::build(std::vector<QAccessible::Id>& ids)
{
    for (int slot = 1; slot <= RackSize; ++slot) rackSlots.push_back(registered<Slot>(ids, area, this, number, slot));
}

QAccessible::State Rack::state() const
{
    QAccessible::State state = Part::state();
    state.invisible = !shown();
    return state;
}

QAccessibleInterface* Rack::childAt(int x, int y) const
{
    for (Slot* slot : rackSlots)
        if (slot->rect().contains(x, y)) return slot;
    return nullptr;
}

int Rack::indexOfChild(const QAccessibleInterface* child) const
{
    for (std::size_t index = 0; index < rackSlots.size(); ++index)
        if (rackSlots[index] == child) return static_cast<int>(index);
    return -1;
}

// Builds the whole tree up front: the table with its cells and headers, then rack 1 and rack 2
// with their slots, and one empty said-entry per cell and per slot.
AreaInterface::AreaInterface(PlayArea* area) : QAccessibleWidget(area, QAccessible::Pane)
{
    board = registered<Table>(ids, *this, this);
    board->build(ids);
    for (int number = 1; number <= 2; ++number) {
        racks[number - 1] = registered<Rack>(ids, *this, this, number);
        racks[number - 1]->build(ids);
    }
    cellsSaid.resize(SquareCount);
    slotsSaid.resize(2 * RackSize);
}

AreaInterface::~AreaInterface()
{
    // Every part registered in the constructor is deleted here by its id.
    for (const QAccessible::Id id : ids) QAccessible::deleteAccessibleInterface(id);
}

QString AreaInterface::text(QAccessible::Text kind) const
{
    // A name set on the widget wins; the default name is given only when there is none.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return QCoreApplication::translate("BoardSpeech", "Board and racks");
    return QAccessibleWidget::text(kind);
}

QAccessibleInterface* AreaInterface::childAt(int x, int y) const
{
    // The board is searched first, then only the racks that are shown, so a hidden rack's slots
    // are never hit.
    if (QAccessibleInterface* cell = board->childAt(x, y)) return cell;
    for (Rack* rack : racks)
        if (rack->shown())
            if (QAccessibleInterface* slot = rack->childAt(x, y)) return slot;
    return nullptr;
}

QAccessibleInterface* AreaInterface::child(int index) const
{
    if (index == 0) return board;
    // Children 1 and 2 are the racks; any other index gives null.
    return index == 1 || index == 2 ? racks[index - 1] : nullptr;
}

int AreaInterface::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == board) return 0;
    for (int index = 1; index <= 2; ++index)
        if (racks[index - 1] == child) return index;
    return -1;
}

Cell* AreaInterface::cursorCell() const
{
    const GameDisplay& display = area()->shownProgram().display;
    // isSquare guards the lookup, so a cursor square outside the board gives no cell.
    return display.cursorShown && isSquare(display.cursorSquare) ? board->cellOf(display.cursorSquare) : nullptr;
}

QAccessibleInterface* AreaInterface::focusChild() const
{
    // The cursor's cell, when there is one, takes focus over the widget's own focus child.
    if (Cell* cell = cursorCell()) return cell;
    return QAccessibleWidget::focusChild();
}

// Sends NameChanged only when the name differs from the one last said and something was said
// before; on the first call it only records the name.
void AreaInterface::tellName(QAccessibleInterface* part, QString& said)
{
    const QString name = part->text(QAccessible::Name);
    if (name == said) return;
    const bool first = said.isNull();
    said = name;
    if (first) return;
    QAccessibleEvent event(part, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void AreaInterface::tellChanges()
{
    for (int square = 1; square <= SquareCount; ++square)
        tellName(board->cellOf(square), cellsSaid[static_cast<std::size_t>(square - 1)]);
    for (int number = 1; number <= 2; ++number)
        for (int slot = 1; slot <= RackSize; ++slot)
            tellName(racks[number - 1]->slotAt(slot),
                     slotsSaid[static_cast<std::size_t>((number - 1) * RackSize + slot - 1)]);
    Cell* cell = cursorCell();
    // The cursor as row × BoardSize + column + 1, or 0 when there is no cursor cell. With
    // BoardSize 15, row 1 and column 2 give 15 + 2 + 1 = 18.
    const int cursor = cell ? cell->rowIndex() * BoardSize + cell->columnIndex() + 1 : 0;
    if (cursor == cursorSaid) return;
    cursorSaid = cursor;
    // When the cursor hides, the change is recorded but no focus event goes out.
    if (!cell) return;
    QAccessibleEvent event(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* boardFactory(const QString&, QObject* object)
{
    // Only a PlayArea gets this interface; returning null for any other object leaves it to Qt's
    // other factories and defaults.
    if (auto* area = dynamic_cast<PlayArea*>(object)) return new AreaInterface(area);
    return nullptr;
}

}  // namespace

void installAccessibleBoard()
{
    // The static's initialiser runs only once, so the factory is installed a single time however
    // often this is called.
    static const bool installed = (QAccessible::installFactory(boardFactory), true);
    Q_UNUSED(installed);
}

void tellBoardChanged(PlayArea* area)
{
    // Returns at once when no assistive technology is active, so no interface is asked for.
    if (!QAccessible::isActive()) return;
    if (auto* board = dynamic_cast<AreaInterface*>(QAccessible::queryAccessibleInterface(area))) board->tellChanges();
}

}  // namespace vorbix
