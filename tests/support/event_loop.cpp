/*
 * Lets tests run Qt's event loop for a bounded time, either once or in short slices between checks
 * of a condition.
 */
#include "support/event_loop.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace support {

void PumpEvents(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool PumpUntil(const std::function<bool()>& condition, int timeoutMilliseconds) {
    QElapsedTimer clock;
    clock.start();
    // Checked before the clock, so even a zero timeout tests the condition once.
    while (!condition()) {
        if (clock.elapsed() >= timeoutMilliseconds) return false;
        PumpEvents(5);
    }
    return true;
}

}  // namespace support
