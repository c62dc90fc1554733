// Redraws of the longest line on the 300 by 300 overlay with the real text engine: one, and a
// whole fade cycle.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "app/module1.h"
#include "app/window1_lines.h"
#include "framework/text.h"
#include "kit/kit.h"
#include "kit/text_engine.h"

namespace {

// Counts the fit attempts: each begins by breaking the text's first line.
class CountingEngine : public kit::TextEngine {
public:
    explicit CountingEngine(std::unique_ptr<kit::TextEngine> real) : real_(std::move(real)) {}
    int32_t breakLine(const std::u16string& text, int32_t start, double width,
                      const kit::TextStyle& style) override {
        if (start == 0) ++attempts;
        return real_->breakLine(text, start, width, style);
    }
    kit::LineMetrics measure(const std::u16string& text, int32_t offset, int32_t length,
                             const kit::TextStyle& style) override {
        return real_->measure(text, offset, length, style);
    }
    void draw(kit::CGContextMBS& context, const std::u16string& text, int32_t offset,
              int32_t length, double x, double y, const kit::TextStyle& style) override {
        real_->draw(context, text, offset, length, x, y, style);
    }
    long attempts = 0;

private:
    std::unique_ptr<kit::TextEngine> real_;
};

std::string longestLine() { return framework::NthField(kFortuneRows, "\r", 18); }

// Redraws of one line, as during a fade: the engine may reuse what it laid out before.
void BM_DrawLongestLine(benchmark::State& state) {
    auto counting = std::make_unique<CountingEngine>(kit::MakeQtTextEngine());
    CountingEngine* engine = counting.get();
    kit::SetTextEngine(std::move(counting));
    Module1::w = std::make_unique<MyOverlayWindowMBS>();
    if (Module1::w->Create(20, 20, 300, 300) != 0) {
        state.SkipWithError("no overlay");
        return;
    }
    Module1::TheText = longestLine();
    Module1::transparency = 0.5;
    // The first redraw loads the font.
    Module1::w->drawwindow();
    engine->attempts = 0;
    long iteration = 0;
    for (auto _ : state) {
        // A line never laid out before, as at a press: the text differs in its last word.
        if (state.range(0) == 1) Module1::TheText = longestLine() + " " + std::to_string(++iteration);
        Module1::w->drawwindow();
    }
    state.counters["attempts"] =
        static_cast<double>(engine->attempts) / static_cast<double>(state.iterations());
    Module1::w.reset();
    kit::SetTextEngine(nullptr);
}
BENCHMARK(BM_DrawLongestLine)
    ->ArgName("new_line")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One whole fade cycle of a line as the main window runs it: the press, 81 ticks up, 78 down and
// the blank, each a redraw.
void BM_FadeCycle(benchmark::State& state) {
    Module1::w = std::make_unique<MyOverlayWindowMBS>();
    if (Module1::w->Create(20, 20, 300, 300) != 0) {
        state.SkipWithError("no overlay");
        return;
    }
    for (auto _ : state) {
        Module1::TheText = longestLine();
        Module1::transparency = 0.01;
        Module1::w->drawwindow();
        while (Module1::transparency <= 0.5) {
            Module1::transparency *= 1.05;
            Module1::w->drawwindow();
        }
        while (Module1::transparency >= 0.01) {
            Module1::transparency *= 0.95;
            Module1::w->drawwindow();
        }
        Module1::TheText = " ";
        Module1::w->drawwindow();
    }
    Module1::w.reset();
}
BENCHMARK(BM_FadeCycle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kit::Initialize();
    benchmark::Initialize(&argc, argv);
    std::printf("line: %s\n", longestLine().c_str());
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
