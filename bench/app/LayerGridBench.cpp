// Inserting and pasting many layer rows: the row commands insert all rows of
// a clipboard text at once and then paste it.
#include "LayerGrid.h"

#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <clocale>
#include <memory>

namespace {

using korvelun::LayerGrid;

std::unique_ptr<LayerGrid> dialogGrid() {
    auto grid = std::make_unique<LayerGrid>();
    grid->setEditable(true);
    grid->setGridRowCount(22);
    grid->setGridColumnCount(6);
    grid->setFixedRowCount(2);
    grid->setFixedColumnCount(1);
    grid->setTitleTips(true);
    grid->resize(640, 400);
    grid->show();
    return grid;
}

QString clipboardRows(int rows) {
    QString text;
    for (int row = 0; row < rows; ++row) {
        if (row > 0)
            text += QStringLiteral("\r\n");
        text += QStringLiteral("Ziegel%1\t240\t0,44\t1400\t1000").arg(row);
    }
    return text;
}

void BM_InsertGridRows(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = dialogGrid();
        state.ResumeTiming();
        benchmark::DoNotOptimize(grid->insertGridRows(12, rows));
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_InsertGridRows)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_InsertAndPasteRows(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const QString text = clipboardRows(rows);
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = dialogGrid();
        state.ResumeTiming();
        const int first = grid->insertGridRows(-1, rows);
        grid->setFocusCell(first, 1);
        grid->pasteText(text);
        benchmark::DoNotOptimize(grid->selectedCellCount());
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_InsertAndPasteRows)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
