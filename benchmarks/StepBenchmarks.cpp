// The time from a click to the finished repaint. Started by benchmarks/run, in a folder that holds
// the documents 25.qen, 50.qen and 100.qen, named after their number of actions and of columns.
#include "criteria/A.h"
#include "criteria/maximax.h"
#include "platform/Application.h"
#include "weighting/A.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <chrono>

namespace {

struct Maximax : criteria::TForm1 {
    explicit Maximax(const std::string& document) : TForm1(criteria::Maximax, document) {}
};

using KUZ = weighting::TForm1;

double Seconds(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One round for the changed cells to be announced, and one for whatever repaint is left.
void Repaint() {
    QApplication::processEvents();
    QApplication::processEvents();
}

void Click(const TControl& button) {
    static_cast<QAbstractButton*>(button.Widget())->click();
    Repaint();
}

// The first two arguments of every benchmark are the matrix's size and whether it fills the screen.
template <typename Form>
struct Window : Form {
    explicit Window(const benchmark::State& state) : Form(std::to_string(state.range(0)) + ".qen") {
        if (state.range(1) != 0)
            this->Widget()->resize(1920, 1080);
        this->Show();
        if (!QTest::qWaitForWindowExposed(this->Widget()) ||
            this->brakcija.Value() != state.range(0))
            throw std::runtime_error("The window did not open on its document");
    }
};

// The least that three passes over the numbers could take.
void Floor(const std::vector<std::string>& numbers) {
    for (int pass = 0; pass < 3; ++pass) {
        for (const std::string& number : numbers) {
            double value = 0;
            std::from_chars(number.data(), number.data() + number.size(), value);
            std::array<char, 32> text;
            std::to_chars(text.begin(), text.end(), value / 997, std::chars_format::scientific, 17);
            benchmark::DoNotOptimize(text);
        }
    }
}

// Takes turns with its floor, so that a busy machine slows both alike.
void EndStep(benchmark::State& state) {
    const Window<KUZ> form(state);
    std::vector<std::string> numbers;
    for (int col = 1; col <= state.range(0); ++col)
        for (int row = 1; row <= state.range(0); ++row)
            numbers.push_back(form.pocetno.Cell(col, row));

    double stepTotal = 0;
    double floorTotal = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Click(form.nazad);
        floorTotal += Seconds([&] { Floor(numbers); });
        const double step = Seconds([&] { Click(form.konacno); });
        state.SetIterationTime(step);
        stepTotal += step;
    }
    state.counters["floor_ms"] = {floorTotal * 1000, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = stepTotal / floorTotal;
}

// Step 1 is reached from step 2, and every other from the one before it.
template <typename Form>
void Step(benchmark::State& state) {
    const Window<Form> form(state);
    const auto step = state.range(2);
    for ([[maybe_unused]] auto iteration : state) {
        Click(form.nazad);
        while (form.CurrentStep != (step == 1 ? 2 : step - 1))
            Click(form.napred);
        state.SetIterationTime(Seconds([&] { Click(step == 1 ? form.nazad : form.napred); }));
    }
}

template <typename Form>
void SpinStep(benchmark::State& state) {
    Window<Form> form(state);
    Qt::Key key = Qt::Key_Down;
    for ([[maybe_unused]] auto iteration : state) {
        state.SetIterationTime(Seconds([&] {
            QTest::keyClick(form.brakcija.Widget(), key);
            Repaint();
        }));
        key = key == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down;
    }
}

void Timed(benchmark::internal::Benchmark* timing) {
    timing->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
}

BENCHMARK(EndStep)
    ->Apply(Timed)
    ->ArgNames({"size", "full"})
    ->ArgsProduct({{25, 50, 100}, {0}})
    ->Args({100, 1});
BENCHMARK(Step<KUZ>)
    ->Apply(Timed)
    ->ArgNames({"size", "full", "step"})
    ->ArgsProduct({{100}, {0, 1}, {1, 2, 3, 4, 5}});
BENCHMARK(Step<Maximax>)
    ->Apply(Timed)
    ->ArgNames({"size", "full", "step"})
    ->ArgsProduct({{100}, {0, 1}, {1, 2, 3, 4}});
BENCHMARK(SpinStep<KUZ>)->Apply(Timed)->ArgNames({"size", "full"})->ArgsProduct({{100}, {0, 1}});
BENCHMARK(SpinStep<Maximax>)
    ->Apply(Timed)
    ->ArgNames({"size", "full"})
    ->ArgsProduct({{100}, {0, 1}});

} // namespace

int main(int argc, char** argv) {
    const TApplication application("Benchmarks", "KUZ");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
