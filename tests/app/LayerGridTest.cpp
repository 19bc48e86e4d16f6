#include "LayerGrid.h"
#include "LayerGridHeader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace korvelun {

// gtest finds these through the grid's namespace.
void PrintTo(const LayerGrid::CellId& c, std::ostream* os) {
    *os << "(" << c.row << ", " << c.column << ")";
}
void PrintTo(const LayerGrid::CellRange& r, std::ostream* os) {
    *os << "(" << r.minRow << ", " << r.minColumn << ")-(" << r.maxRow << ", " << r.maxColumn
        << ")";
}

namespace {

using CellId = LayerGrid::CellId;
using CellRange = LayerGrid::CellRange;

// The editor the view has open, if any.
QWidget* openEditor(LayerGrid& grid) {
    // Commits after Return arrive queued; closed editors are deleted later.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* child :
         grid.viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() &&
            (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child)))
            return child;
    }
    return nullptr;
}

QModelIndex indexOf(const LayerGrid& grid, int row, int column) {
    return grid.model()->index(row - grid.fixedRowCount(), column - grid.fixedColumnCount());
}

// The layer table as the dialog sets it up: 22 rows, 6 columns, 2 header
// rows, one heading column.
class LayerGridTest : public testing::Test {
protected:
    void SetUp() override {
        grid.setEditable(true);
        grid.setGridRowCount(22);
        grid.setGridColumnCount(6);
        grid.setFixedRowCount(2);
        grid.setFixedColumnCount(1);
        grid.setTitleTips(true);
        const int widths[] = {10, 230, 45, 55, 55, 55};
        for (int column = 0; column < 6; ++column)
            grid.setGridColumnWidth(column, widths[column]);
        grid.resize(600, 400);
    }

    void show() {
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    void select(int row, int column,
                QItemSelectionModel::SelectionFlags how = QItemSelectionModel::Select) {
        grid.selectionModel()->select(indexOf(grid, row, column), how);
    }

    void selectGridRow(int row) {
        grid.selectionModel()->select(indexOf(grid, row, 1),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Fills rows 2..5 with "r<row>c<column>" in columns 1..5.
    void fillRows() {
        for (int row = 2; row < 6; ++row)
            for (int column = 1; column < 6; ++column)
                grid.setCellText(row, column, QStringLiteral("r%1c%2").arg(row).arg(column));
    }

    // A widget double-click event alone; the view wants the click before it.
    void doubleClick(QPoint viewportPos) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, viewportPos);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, viewportPos);
    }

    QPoint centreOf(int row, int column) const {
        const QRect rect = grid.visualRect(indexOf(grid, row, column));
        return grid.viewport()->mapTo(&grid, rect.center());
    }

    LayerGrid grid;
};

// --- numbering -----------------------------------------------------------------

struct FixedCase {
    int fixedRows;
    int fixedColumns;
};

class LayerGridNumbering : public testing::TestWithParam<FixedCase> {};

TEST_P(LayerGridNumbering, DataCellsMapToTableCellsWhicheverOrderTheCountsAreSet) {
    const auto [fixedRows, fixedColumns] = GetParam();
    LayerGrid countsFirst;
    countsFirst.setGridRowCount(8);
    countsFirst.setGridColumnCount(4);
    countsFirst.setFixedRowCount(fixedRows);
    countsFirst.setFixedColumnCount(fixedColumns);
    LayerGrid fixedFirst;
    fixedFirst.setFixedRowCount(fixedRows);
    fixedFirst.setFixedColumnCount(fixedColumns);
    fixedFirst.setGridRowCount(8);
    fixedFirst.setGridColumnCount(4);

    for (LayerGrid* grid : {&countsFirst, &fixedFirst}) {
        EXPECT_EQ(grid->gridRowCount(), 8);
        EXPECT_EQ(grid->gridColumnCount(), 4);
        EXPECT_EQ(grid->fixedRowCount(), fixedRows);
        EXPECT_EQ(grid->fixedColumnCount(), fixedColumns);
        EXPECT_EQ(grid->rowCount(), 8 - fixedRows);
        EXPECT_EQ(grid->columnCount(), 4 - fixedColumns);
        EXPECT_EQ(grid->horizontalHeader()->isHidden(), fixedRows == 0);
        EXPECT_EQ(grid->verticalHeader()->isHidden(), fixedColumns == 0);

        ASSERT_TRUE(grid->setCellText(fixedRows, fixedColumns, "first data cell"));
        ASSERT_NE(grid->item(0, 0), nullptr);
        EXPECT_EQ(grid->item(0, 0)->text(), "first data cell");
        ASSERT_TRUE(grid->setCellText(7, 3, "last"));
        EXPECT_EQ(grid->item(7 - fixedRows, 3 - fixedColumns)->text(), "last");

        // Every fixed row of a column shows in its header section.
        QStringList header;
        for (int row = 0; row < fixedRows; ++row) {
            grid->setCellText(row, 3, QStringLiteral("h%1").arg(row));
            header << QStringLiteral("h%1").arg(row);
        }
        if (fixedRows > 0) {
            EXPECT_EQ(grid->horizontalHeaderItem(3 - fixedColumns)->text(), header.join('\n'));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FixedRowsAndColumns, LayerGridNumbering,
                         testing::Values(FixedCase{0, 0}, FixedCase{0, 1}, FixedCase{1, 0},
                                         FixedCase{2, 1}, FixedCase{3, 1}, FixedCase{3, 0}));

TEST(LayerGridFixedCells, RowsAndColumnsThatBecomeFixedKeepTheirCells) {
    LayerGrid grid;
    grid.setGridRowCount(5);
    grid.setGridColumnCount(3);
    grid.setCellText(0, 1, "Dicke");
    grid.setCellText(1, 1, "[mm]");
    grid.setCellText(3, 0, "heading");
    grid.setCell({1, 2, LayerGrid::kMaskFormat, {}, 0x11});
    grid.setFixedRowCount(2);
    grid.setFixedColumnCount(1);
    EXPECT_EQ(grid.cellText(0, 1), "Dicke");
    EXPECT_EQ(grid.cellText(1, 1), "[mm]");
    EXPECT_EQ(grid.cellText(3, 0), "heading");
    EXPECT_EQ(grid.cellFormat(1, 2), 0x11u);
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), "Dicke\n[mm]");

    grid.setFixedRowCount(1);
    grid.setFixedColumnCount(0);
    EXPECT_EQ(grid.cellText(1, 1), "[mm]");
    EXPECT_EQ(grid.item(0, 1)->text(), "[mm]");
    EXPECT_EQ(grid.cellText(3, 0), "heading");
    EXPECT_EQ(grid.item(2, 0)->text(), "heading");
    EXPECT_EQ(grid.cellFormat(1, 2), 0x11u);
}

TEST(LayerGridFixedCells, CountsBelowTheFixedOnesShrinkThem) {
    LayerGrid grid;
    grid.setFixedRowCount(2);
    grid.setFixedColumnCount(1);
    EXPECT_EQ(grid.gridRowCount(), 2);
    EXPECT_EQ(grid.gridColumnCount(), 1);
    grid.setGridRowCount(1);
    EXPECT_EQ(grid.fixedRowCount(), 1);
    EXPECT_FALSE(grid.setGridRowCount(-1));
    EXPECT_EQ(grid.gridRowCount(), 1);
}

TEST_F(LayerGridTest, HeaderIsHighEnoughForItsFixedRowsAndHeadingColumnHasColumnZeroWidth) {
    auto* header = static_cast<LayerGridHeader*>(grid.horizontalHeader());
    const int twoRows = header->height();
    EXPECT_GE(twoRows, 2 * grid.fontMetrics().height());
    grid.setFixedRowCount(3);
    EXPECT_GE(header->height(), twoRows + grid.fontMetrics().height());
    EXPECT_EQ(grid.verticalHeader()->width(), 10);
    EXPECT_EQ(grid.gridColumnWidth(0), 10);
    EXPECT_EQ(grid.columnWidth(0), 230);
    EXPECT_EQ(grid.gridColumnWidth(5), 55);
}

// --- cells ---------------------------------------------------------------------

struct OutsideCase {
    int row;
    int column;
};

class LayerGridOutside : public LayerGridTest, public testing::WithParamInterface<OutsideCase> {};

TEST_P(LayerGridOutside, CellsOutsideTheGridAreEmptyAndRefused) {
    const auto [row, column] = GetParam();
    EXPECT_EQ(grid.cellText(row, column), "");
    EXPECT_FALSE(grid.setCellText(row, column, "x"));
    EXPECT_FALSE(grid.setCell({row, column, LayerGrid::kMaskText, "x", 0}));
    EXPECT_FALSE(grid.setCellState(row, column, kCellReadOnly));
    EXPECT_FALSE(grid.setCellKind(row, column, LayerGrid::CellKind::Numeric));
    EXPECT_FALSE(grid.setComboOptions(row, column, {"a"}, LayerGrid::ComboStyle::Simple));
    EXPECT_EQ(grid.cellState(row, column), 0u);
    EXPECT_EQ(grid.cellText(row, column), "");
}

INSTANTIATE_TEST_SUITE_P(Cells, LayerGridOutside,
                         testing::Values(OutsideCase{-1, 1}, OutsideCase{2, -1}, OutsideCase{22, 1},
                                         OutsideCase{2, 6}, OutsideCase{100, 100}));

TEST_F(LayerGridTest, FixedAndDataCellsInsideTheGridKeepTheirText) {
    const OutsideCase inside[] = {{0, 0}, {1, 3}, {5, 0}, {2, 1}, {21, 5}};
    for (const auto& [row, column] : inside) {
        const QString text = QStringLiteral("Zelle %1/%2").arg(row).arg(column);
        EXPECT_TRUE(grid.setCellText(row, column, text));
        EXPECT_EQ(grid.cellText(row, column), text) << row << "," << column;
    }
}

TEST_F(LayerGridTest, CellsSetInABatchReachTheViewsOnceAsTheWholeGrid) {
    std::vector<std::pair<QModelIndex, QModelIndex>> changes;
    QObject::connect(grid.model(), &QAbstractItemModel::dataChanged,
                     [&changes](const QModelIndex& from, const QModelIndex& to) {
                         changes.emplace_back(from, to);
                     });
    int itemSignals = 0;
    QObject::connect(&grid, &QTableWidget::itemChanged, [&itemSignals] { ++itemSignals; });
    {
        const LayerGrid::CellBatch batch(grid);
        grid.setCellText(2, 1, QStringLiteral("Kalkputz"));
        grid.setCellState(3, 2, kCellReadOnly);
        grid.setCellKind(4, 3, LayerGrid::CellKind::Numeric);
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(itemSignals, 0);
        EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("Kalkputz"));
    }
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, grid.model()->index(0, 0));
    EXPECT_EQ(changes[0].second,
              grid.model()->index(grid.model()->rowCount() - 1, grid.model()->columnCount() - 1));
    EXPECT_EQ(grid.cellState(3, 2), kCellReadOnly);
    EXPECT_EQ(grid.cellKind(4, 3), LayerGrid::CellKind::Numeric);

    // Afterwards each cell tells of its change again.
    grid.setCellText(2, 1, QStringLiteral("Gipsputz"));
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(itemSignals, 2);
}

struct MaskCase {
    const char* name;
    unsigned mask;
    bool textChanges;
    bool formatChanges;
};

class LayerGridMask : public LayerGridTest, public testing::WithParamInterface<MaskCase> {};

TEST_P(LayerGridMask, SetCellChangesOnlyTheMaskedProperties) {
    const MaskCase& c = GetParam();
    for (const OutsideCase cell : {OutsideCase{3, 2}, OutsideCase{1, 4}, OutsideCase{4, 0}}) {
        grid.setCellText(cell.row, cell.column, "old");
        grid.setCell({cell.row, cell.column, LayerGrid::kMaskFormat, {}, 0x8824});
        grid.setCellState(cell.row, cell.column, 0x3);
        ASSERT_TRUE(grid.setCell({cell.row, cell.column, c.mask, "new", 0x11}));
        EXPECT_EQ(grid.cellText(cell.row, cell.column), c.textChanges ? "new" : "old");
        EXPECT_EQ(grid.cellFormat(cell.row, cell.column), c.formatChanges ? 0x11u : 0x8824u);
        EXPECT_EQ(grid.cellState(cell.row, cell.column), 0x3u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Masks, LayerGridMask,
    testing::Values(MaskCase{"Nothing", 0, false, false},
                    MaskCase{"Text", LayerGrid::kMaskText, true, false},
                    MaskCase{"Format", LayerGrid::kMaskFormat, false, true},
                    MaskCase{"Both", LayerGrid::kMaskText | LayerGrid::kMaskFormat, true, true}),
    [](const testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

TEST_F(LayerGridTest, ReadOnlyStateStopsEditingAndKeepsTheOtherBits) {
    show();
    grid.setCellText(4, 2, "240");
    ASSERT_TRUE(grid.setCellState(4, 2, kCellReadOnly | 0x2));
    EXPECT_EQ(grid.cellState(4, 2), kCellReadOnly | 0x2);
    grid.edit(indexOf(grid, 4, 2));
    EXPECT_EQ(openEditor(grid), nullptr);

    ASSERT_TRUE(grid.setCellState(4, 2, 0x2));
    grid.edit(indexOf(grid, 4, 2));
    auto* editor = qobject_cast<QLineEdit*>(openEditor(grid));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "240");
}

TEST_F(LayerGridTest, KindChangesKeepTextFormatAndState) {
    using Kind = LayerGrid::CellKind;
    for (const Kind kind : {Kind::Numeric, Kind::Combo, Kind::Plain}) {
        grid.setCellText(3, 5, "1200");
        grid.setCell({3, 5, LayerGrid::kMaskFormat, {}, 0x8826});
        grid.setCellState(3, 5, kCellReadOnly | 0x1);
        ASSERT_TRUE(grid.setCellKind(3, 5, kind));
        EXPECT_EQ(grid.cellKind(3, 5), kind);
        EXPECT_EQ(grid.cellText(3, 5), "1200");
        EXPECT_EQ(grid.cellFormat(3, 5), 0x8826u);
        EXPECT_EQ(grid.cellState(3, 5), kCellReadOnly | 0x1);
    }
}

// --- editors -------------------------------------------------------------------

TEST_F(LayerGridTest, NumericEditorTakesOnlyDigitsFromTheKeyboard) {
    show();
    grid.setCellKind(3, 5, LayerGrid::CellKind::Numeric);
    grid.edit(indexOf(grid, 3, 5));
    auto* numeric = qobject_cast<QLineEdit*>(openEditor(grid));
    ASSERT_NE(numeric, nullptr);
    QTest::keyClicks(numeric, "1-2.3,4e ");
    EXPECT_EQ(numeric->text(), "1234");
    QTest::keyClick(numeric, Qt::Key_Return);
    EXPECT_EQ(openEditor(grid), nullptr);
    EXPECT_EQ(grid.cellText(3, 5), "1234");

    // Plain cells leave checking the number to reading the form.
    grid.edit(indexOf(grid, 3, 4));
    auto* plain = qobject_cast<QLineEdit*>(openEditor(grid));
    ASSERT_NE(plain, nullptr);
    QTest::keyClicks(plain, "-1.5,0");
    EXPECT_EQ(plain->text(), "-1.5,0");
}

struct ComboCase {
    const char* name;
    LayerGrid::ComboStyle style;
    bool editable;
};

class LayerGridCombo : public LayerGridTest, public testing::WithParamInterface<ComboCase> {};

TEST_P(LayerGridCombo, EditorListsTheOptionsInOrderWithTheStyle) {
    show();
    const ComboCase& c = GetParam();
    const QStringList options{"Ziegel", "Beton", "Holz"};
    grid.setCellKind(6, 1, LayerGrid::CellKind::Combo);
    ASSERT_TRUE(grid.setComboOptions(6, 1, options, c.style));
    grid.setCellText(6, 1, "Beton");
    grid.edit(indexOf(grid, 6, 1));
    auto* combo = qobject_cast<QComboBox*>(openEditor(grid));
    ASSERT_NE(combo, nullptr);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    EXPECT_EQ(items, options);
    EXPECT_EQ(combo->isEditable(), c.editable);
    EXPECT_EQ(combo->currentText(), "Beton");

    combo->setCurrentIndex(2);
    emit combo->activated(2);
    EXPECT_EQ(grid.cellText(6, 1), "Holz");
    EXPECT_EQ(grid.cellKind(6, 1), LayerGrid::CellKind::Combo);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, LayerGridCombo,
    testing::Values(ComboCase{"Simple", LayerGrid::ComboStyle::Simple, true},
                    ComboCase{"DropDown", LayerGrid::ComboStyle::DropDown, true},
                    ComboCase{"DropDownList", LayerGrid::ComboStyle::DropDownList, false}),
    [](const testing::TestParamInfo<ComboCase>& info) { return std::string(info.param.name); });

TEST_F(LayerGridTest, DoubleClickF2AndTypingStartEditingOnlyWhenEditable) {
    show();
    grid.setCellText(4, 3, "0.04");
    const QPoint cellPos = grid.visualRect(indexOf(grid, 4, 3)).center();

    doubleClick(cellPos);
    auto* editor = qobject_cast<QLineEdit*>(openEditor(grid));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "0.04");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(openEditor(grid), nullptr);

    grid.setFocusCell(4, 3);
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_NE(openEditor(grid), nullptr);
    QTest::keyClick(openEditor(grid), Qt::Key_Escape);

    QTest::keyClick(&grid, '7');
    editor = qobject_cast<QLineEdit*>(openEditor(grid));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->text().endsWith('7'));
    QTest::keyClick(editor, Qt::Key_Escape);

    grid.setEditable(false);
    doubleClick(cellPos);
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::keyClick(&grid, '7');
    EXPECT_EQ(openEditor(grid), nullptr);
    EXPECT_EQ(grid.cellText(4, 3), "0.04");
}

// --- rows ----------------------------------------------------------------------

struct InsertCase {
    int position;
    int expected;
};

class LayerGridInsert : public LayerGridTest, public testing::WithParamInterface<InsertCase> {};

TEST_P(LayerGridInsert, PositionRules) {
    const auto [position, expected] = GetParam();
    fillRows();
    grid.setFocusCell(3, 2);
    select(3, 2);
    EXPECT_EQ(grid.insertGridRow("", position), expected);
    if (expected < 0) {
        // A refused insert changes nothing at all.
        EXPECT_EQ(grid.gridRowCount(), 22);
        EXPECT_EQ(grid.focusCell(), (CellId{3, 2}));
        EXPECT_EQ(grid.selectedCellCount(), 1);
        return;
    }
    EXPECT_EQ(grid.gridRowCount(), 23);
    EXPECT_EQ(grid.selectedCellCount(), 0);
    EXPECT_EQ(grid.focusCell(), (CellId{-1, -1}));
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(grid.cellText(expected, column), "");
        EXPECT_EQ(grid.cellKind(expected, column), LayerGrid::CellKind::Plain);
        EXPECT_EQ(grid.cellState(expected, column), 0u);
    }
    // Rows at and below the position moved down by one.
    for (int row = 2; row < 6; ++row) {
        const int now = row >= expected ? row + 1 : row;
        EXPECT_EQ(grid.cellText(now, 1), QStringLiteral("r%1c1").arg(row));
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, LayerGridInsert,
                         testing::Values(InsertCase{-1, 22}, InsertCase{2, 2}, InsertCase{4, 4},
                                         InsertCase{21, 21}, InsertCase{0, -1}, InsertCase{1, -1},
                                         InsertCase{22, -1}, InsertCase{40, -1},
                                         InsertCase{-2, -1}));

TEST_F(LayerGridTest, InsertedRowGetsItsHeadingAndManyRowsGoInAtOnce) {
    fillRows();
    EXPECT_EQ(grid.insertGridRow("7", 3), 3);
    EXPECT_EQ(grid.cellText(3, 0), "7");
    EXPECT_EQ(grid.cellText(4, 1), "r3c1");

    EXPECT_EQ(grid.insertGridRows(2, 3), 2);
    EXPECT_EQ(grid.gridRowCount(), 26);
    EXPECT_EQ(grid.cellText(5, 1), "r2c1");
    EXPECT_EQ(grid.cellText(6, 0), "7");
    EXPECT_EQ(grid.insertGridRows(-1, 2), 26);
    EXPECT_EQ(grid.gridRowCount(), 28);
    EXPECT_EQ(grid.insertGridRows(0, 2), -1);
    EXPECT_EQ(grid.gridRowCount(), 28);
}

TEST_F(LayerGridTest, AppendingToATableWithoutDataRowsCreatesTheFirstRow) {
    grid.setGridRowCount(2);
    EXPECT_EQ(grid.insertGridRow("", 2), -1);
    EXPECT_EQ(grid.insertGridRow("", -1), 2);
    EXPECT_TRUE(grid.setCellText(2, 1, "Putz"));
    EXPECT_EQ(grid.cellText(2, 1), "Putz");
}

TEST_F(LayerGridTest, DeleteMovesRowsUpAndClearsSelectionAndFocus) {
    fillRows();
    grid.setFocusCell(5, 3);
    select(4, 1);
    select(4, 5);
    EXPECT_FALSE(grid.deleteGridRow(1));
    EXPECT_FALSE(grid.deleteGridRow(22));
    EXPECT_EQ(grid.selectedCellCount(), 2);

    ASSERT_TRUE(grid.deleteGridRow(3));
    EXPECT_EQ(grid.gridRowCount(), 21);
    EXPECT_EQ(grid.cellText(2, 1), "r2c1");
    EXPECT_EQ(grid.cellText(3, 1), "r4c1");
    EXPECT_EQ(grid.cellText(4, 5), "r5c5");
    EXPECT_EQ(grid.selectedCellCount(), 0);
    EXPECT_EQ(grid.focusCell(), (CellId{-1, -1}));
}

// --- focus and selection -------------------------------------------------------

struct FocusCase {
    CellId set;
    CellId expected;
};

class LayerGridFocus : public LayerGridTest, public testing::WithParamInterface<FocusCase> {};

TEST_P(LayerGridFocus, FixedRowsAndColumnsAreRaisedToTheFirstDataCell) {
    const auto [set, expected] = GetParam();
    grid.setFocusCell(7, 4);
    grid.setFocusCell(set.row, set.column);
    EXPECT_EQ(grid.focusCell(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cells, LayerGridFocus,
                         testing::Values(FocusCase{{0, 0}, {2, 1}}, FocusCase{{1, 3}, {2, 3}},
                                         FocusCase{{5, 0}, {5, 1}}, FocusCase{{9, 5}, {9, 5}},
                                         FocusCase{{-1, -1}, {-1, -1}}));

TEST_F(LayerGridTest, FocusCellMatchesTheCurrentCellAndSurvivesAnEmptyTable) {
    grid.setFocusCell(4, 2);
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentColumn(), 1);
    grid.setCurrentCell(5, 3);
    EXPECT_EQ(grid.focusCell(), (CellId{7, 4}));

    // Without data rows the raised cell is still the focus cell, so the row
    // commands can insert the first rows there.
    grid.setGridRowCount(2);
    grid.setFocusCell(0, 0);
    EXPECT_EQ(grid.focusCell(), (CellId{2, 1}));
}

TEST_F(LayerGridTest, SelectedRangeIsTheBoundingBoxOfAllSelectedCells) {
    EXPECT_EQ(grid.selectedCellCount(), 0);
    EXPECT_EQ(grid.selectedCellRange(), (CellRange{-1, -1, -1, -1}));
    EXPECT_FALSE(grid.selectedCellRange().isValid());

    select(6, 4);
    select(3, 2);
    select(5, 5);
    EXPECT_EQ(grid.selectedCellCount(), 3);
    EXPECT_EQ(grid.selectedCellRange(), (CellRange{3, 2, 6, 5}));
    EXPECT_TRUE(grid.selectedCellRange().isValid());

    selectGridRow(8);
    EXPECT_EQ(grid.selectedCellRange(), (CellRange{3, 1, 8, 5}));
}

TEST(LayerGridCellRange, ValidOnlyWithAllFourSetAndMaximaNotBelowMinima) {
    struct Case {
        CellRange range;
        bool valid;
    };
    const Case cases[] = {{{2, 1, 2, 1}, true},   {{2, 1, 5, 5}, true},   {{-1, 1, 5, 5}, false},
                          {{2, -1, 5, 5}, false}, {{2, 1, -1, 5}, false}, {{2, 1, 5, -1}, false},
                          {{5, 1, 4, 5}, false},  {{2, 3, 5, 2}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.range.isValid(), c.valid)
            << c.range.minRow << c.range.minColumn << c.range.maxRow << c.range.maxColumn;
}

// --- cell under a point --------------------------------------------------------

TEST_F(LayerGridTest, CellFromPointCoversHeadersCellsAndOutside) {
    grid.setGridRowCount(7);
    show();
    const QRect heading = grid.verticalHeader()->geometry();
    const QRect header = grid.horizontalHeader()->geometry();
    const QRect lastCell = grid.visualRect(indexOf(grid, 6, 5));
    const QPoint port = grid.viewport()->geometry().topLeft();
    const int headingX = heading.center().x();
    const int headerX = centreOf(2, 3).x();
    const int topBandY = header.top() + header.height() / 4;
    const int bottomBandY = header.top() + header.height() * 3 / 4;

    struct Case {
        const char* where;
        QPoint point;
        CellId expected;
    };
    const Case cases[] = {
        {"data cell", centreOf(4, 3), {4, 3}},
        {"last cell", centreOf(6, 5), {6, 5}},
        {"heading column", QPoint(headingX, centreOf(5, 1).y()), {5, 0}},
        {"header row 0", QPoint(headerX, topBandY), {0, 3}},
        {"header row 1", QPoint(headerX, bottomBandY), {1, 3}},
        {"corner", QPoint(headingX, topBandY), {0, 0}},
        {"heading column below the last row",
         QPoint(headingX, port.y() + lastCell.bottom() + 20),
         {-1, 0}},
        {"below the last row",
         QPoint(centreOf(6, 2).x(), port.y() + lastCell.bottom() + 20),
         {-1, 2}},
        {"right of the last column",
         QPoint(port.x() + lastCell.right() + 20, centreOf(3, 1).y()),
         {3, -1}},
        {"on the frame", QPoint(0, 0), {-1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.cellFromPoint(c.point), c.expected) << c.where;
}

// --- clipboard -----------------------------------------------------------------

TEST_F(LayerGridTest, CopyGivesTheSelectedRangeWithEmptyUnselectedCells) {
    fillRows();
    select(2, 1);
    select(2, 3);
    select(3, 2);
    grid.setCellText(3, 2, "0,04");
    const QString expected = "r2c1\t\tr2c3\r\n\t0,04\t";
    EXPECT_EQ(grid.selectedText(), expected);
    grid.copySelection();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);

    grid.clearSelection();
    selectGridRow(4);
    selectGridRow(5);
    EXPECT_EQ(grid.selectedText(), "r4c1\tr4c2\tr4c3\tr4c4\tr4c5\r\nr5c1\tr5c2\tr5c3\tr5c4\tr5c5");

    grid.clearSelection();
    EXPECT_EQ(grid.selectedText(), "");
    grid.copySelection();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
}

struct PasteCase {
    const char* name;
    std::vector<CellId> selected; // empty: paste at the focus cell
    CellId focus;
    QString text;
    std::vector<std::pair<CellId, QString>> cells;
    CellRange selectedAfter;
};

class LayerGridPaste : public LayerGridTest, public testing::WithParamInterface<PasteCase> {};

TEST_P(LayerGridPaste, WritesFromTheStartCellAndSelectsWhatItPasted) {
    const PasteCase& c = GetParam();
    fillRows();
    grid.setFocusCell(c.focus.row, c.focus.column);
    for (const CellId& cell : c.selected)
        select(cell.row, cell.column);
    QGuiApplication::clipboard()->setText(c.text);
    grid.paste();
    for (const auto& [cell, text] : c.cells)
        EXPECT_EQ(grid.cellText(cell.row, cell.column), text) << cell.row << "," << cell.column;
    EXPECT_EQ(grid.selectedCellRange(), c.selectedAfter);
    EXPECT_EQ(grid.gridRowCount(), 22);
    EXPECT_EQ(grid.gridColumnCount(), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LayerGridPaste,
    testing::Values(
        PasteCase{"FromTopLeftSelectedCell",
                  {{5, 3}, {4, 4}},
                  {2, 1},
                  "a\tb\r\nc\td",
                  {{{4, 3}, "a"}, {{4, 4}, "b"}, {{5, 3}, "c"}, {{5, 4}, "d"}, {{2, 1}, "r2c1"}},
                  {4, 3, 5, 4}},
        PasteCase{"FromFocusCell",
                  {},
                  {3, 2},
                  "Putz\t15\t0,7",
                  {{{3, 2}, "Putz"}, {{3, 3}, "15"}, {{3, 4}, "0,7"}, {{3, 5}, "r3c5"}},
                  {3, 2, 3, 4}},
        PasteCase{
            "DecimalCommaStaysInOneCell",
            {},
            {2, 1},
            "Luft\t20\t0,04\t1,2\t1000",
            {{{2, 1}, "Luft"}, {{2, 2}, "20"}, {{2, 3}, "0,04"}, {{2, 4}, "1,2"}, {{2, 5}, "1000"}},
            {2, 1, 2, 5}},
        PasteCase{"ValuesBeyondTheTableDropped",
                  {},
                  {21, 4},
                  "a\tb\tc\r\nd\te",
                  {{{21, 4}, "a"}, {{21, 5}, "b"}, {{20, 4}, ""}},
                  {21, 4, 21, 5}},
        PasteCase{"TrailingLineBreakLeavesTheRowBelowAlone",
                  {},
                  {2, 1},
                  "x\ty\r\n",
                  {{{2, 1}, "x"}, {{2, 2}, "y"}, {{3, 1}, "r3c1"}, {{3, 2}, "r3c2"}},
                  {2, 1, 2, 2}},
        PasteCase{"EmptyLineInsideClearsItsFirstCell",
                  {},
                  {2, 1},
                  "x\r\n\r\nz",
                  {{{2, 1}, "x"}, {{3, 1}, ""}, {{4, 1}, "z"}, {{3, 2}, "r3c2"}},
                  {2, 1, 4, 1}},
        PasteCase{
            "NoStartCellPastesNothing", {}, {-1, -1}, "x", {{{2, 1}, "r2c1"}}, {-1, -1, -1, -1}}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

TEST_F(LayerGridTest, PasteLeavesReadOnlyCellsAsTheyAre) {
    fillRows();
    grid.setCellState(2, 2, kCellReadOnly);
    grid.setFocusCell(2, 1);
    grid.pasteText("a\tb\tc");
    EXPECT_EQ(grid.cellText(2, 1), "a");
    EXPECT_EQ(grid.cellText(2, 2), "r2c2");
    EXPECT_EQ(grid.cellText(2, 3), "c");
}

TEST_F(LayerGridTest, CopiedRowsPasteBackUnchanged) {
    fillRows();
    grid.setCellText(3, 3, "0,04");
    grid.setCellText(3, 4, "");
    selectGridRow(3);
    selectGridRow(4);
    grid.copySelection();
    grid.insertGridRows(-1, 2);
    grid.setFocusCell(22, 1);
    grid.paste();
    for (int column = 1; column < 6; ++column) {
        EXPECT_EQ(grid.cellText(22, column), grid.cellText(3, column));
        EXPECT_EQ(grid.cellText(23, column), grid.cellText(4, column));
    }
    EXPECT_EQ(grid.selectedCellRange(), (CellRange{22, 1, 23, 5}));
}

// --- title tips ----------------------------------------------------------------

TEST_F(LayerGridTest, TitleTipOnlyForTextThatDoesNotFit) {
    show();
    const QString longText = "Kalkzementputz";
    grid.setCellText(3, 2, longText);
    grid.setCellText(3, 3, "1");
    grid.setCellText(3, 1, longText);
    EXPECT_EQ(grid.titleTip(3, 2), longText);
    EXPECT_EQ(grid.titleTip(3, 3), "");
    EXPECT_EQ(grid.titleTip(3, 1), "") << "fits into the 230 px name column";
    EXPECT_EQ(grid.titleTip(4, 2), "");

    // The tip shows when the mouse rests on the cell.
    const QPoint pos = grid.visualRect(indexOf(grid, 3, 2)).center();
    QHelpEvent help(QEvent::ToolTip, pos, grid.viewport()->mapToGlobal(pos));
    QCoreApplication::sendEvent(grid.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), longText);
    QToolTip::hideText();

    grid.setTitleTips(false);
    EXPECT_EQ(grid.titleTip(3, 2), "");
}

// --- right-click ---------------------------------------------------------------

TEST_F(LayerGridTest, RightClickLetsTheMenuRunThenMovesTheFocusCell) {
    grid.setGridRowCount(8);
    show();
    const QRect heading = grid.verticalHeader()->geometry();
    auto* corner = grid.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(corner, nullptr);

    struct Case {
        const char* where;
        QWidget* widget;
        QPoint pos; // in the widget
        CellId focusAfter;
    };
    const int rowFiveY = grid.visualRect(indexOf(grid, 5, 1)).center().y();
    const int belowY = grid.visualRect(indexOf(grid, 7, 1)).bottom() + 20;
    const Case cases[] = {
        {"heading column",
         grid.verticalHeader()->viewport(),
         QPoint(heading.width() / 2, rowFiveY),
         {5, 1}},
        {"corner", corner, corner->rect().center(), {2, 1}},
        {"data cell", grid.viewport(), grid.visualRect(indexOf(grid, 4, 3)).center(), {4, 3}},
        {"heading column below the last row",
         grid.verticalHeader()->viewport(),
         QPoint(heading.width() / 2, belowY),
         {6, 2}},
    };
    for (const Case& c : cases) {
        grid.setFocusCell(6, 2);
        grid.clearSelection();
        selectGridRow(3);
        std::vector<CellId> focusDuringMenu;
        std::vector<QPoint> positions;
        const auto connection =
            QObject::connect(&grid, &LayerGrid::contextMenuRequested, [&](QPoint globalPos) {
                focusDuringMenu.push_back(grid.focusCell());
                positions.push_back(globalPos);
            });
        QTest::mousePress(c.widget, Qt::RightButton, {}, c.pos);
        QObject::disconnect(connection);

        ASSERT_EQ(focusDuringMenu.size(), 1u) << c.where;
        EXPECT_EQ(focusDuringMenu[0], (CellId{6, 2})) << c.where;
        EXPECT_EQ(positions[0], c.widget->mapToGlobal(c.pos)) << c.where;
        EXPECT_EQ(grid.focusCell(), c.focusAfter) << c.where;
        // The marked rows stay marked for the command the menu chose.
        EXPECT_EQ(grid.selectedCellRange(), (CellRange{3, 1, 3, 5})) << c.where;
    }
}

TEST_F(LayerGridTest, RightClickOnHeaderOfEmptyTableFocusesTheFirstDataRow) {
    grid.setGridRowCount(2);
    show();
    auto* corner = grid.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(corner, nullptr);
    int menus = 0;
    QObject::connect(&grid, &LayerGrid::contextMenuRequested, [&] { ++menus; });
    QTest::mousePress(corner, Qt::RightButton, {}, corner->rect().center());
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(grid.focusCell(), (CellId{2, 1}));
    EXPECT_EQ(grid.insertGridRow("", -1), 2);
}

TEST_F(LayerGridTest, GettingKeyboardFocusInventsNoFocusCell) {
    show();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(&grid, &focusIn);
    EXPECT_EQ(grid.focusCell(), (CellId{-1, -1}));
}

} // namespace
} // namespace korvelun
