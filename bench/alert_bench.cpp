// Opening the upgrade dialog with short texts and with 1 MiB of outside text: the time from the
// call until the dialog is on screen, laid out, and the process's peak memory. The peak is the
// whole process's, so run one case per process to read it for that case:
//   alert_bench --benchmark_filter=texts:1/
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <chrono>
#include <string>

#include "framework/alerts.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kHugeBytes = size_t{1} << 20;

std::string repeated(const std::string& piece, size_t bytes) {
    std::string text;
    while (text.size() + piece.size() <= bytes) text += piece;
    return text;
}

// Shows the dialog, closes it as soon as it is up and returns how long that took.
double secondsUntilShown(const std::string& version, const std::string& description) {
    framework::MessageDialog dialog;
    dialog.Title("New version available!");
    dialog.Message("Version " + version + " is now available. (You are using version 1.1.0.)");
    dialog.Explanation(description);
    dialog.Icon(framework::MessageDialog::IconQuestion);
    dialog.CancelButton().Visible(true);
    dialog.AlternateActionButton().Caption("Go to Website");
    dialog.AlternateActionButton().Visible(true);

    Clock::time_point shown;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        shown = Clock::now();
        poll.stop();
        box->reject();
    });
    poll.start();
    const Clock::time_point start = Clock::now();
    dialog.ShowModal();
    return std::chrono::duration<double>(shown - start).count();
}

// texts: 0 short, 1 a version without blanks, 2 a description with blanks.
void BM_ShowUpgradeDialog(benchmark::State& state) {
    std::string version = "2.0.0";
    std::string description = "Fixes and a faster start.";
    if (state.range(0) == 1) version = repeated("<CurrentVersion>", kHugeBytes);
    if (state.range(0) == 2) description = repeated("What is new. ", kHugeBytes);
    for (auto _ : state) state.SetIterationTime(secondsUntilShown(version, description));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ShowUpgradeDialog)
    ->ArgName("texts")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
