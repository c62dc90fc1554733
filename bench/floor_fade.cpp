// The floor of one fade cycle, in plain Qt: a frameless translucent 300 by 300 tool window that,
// at each of 159 ticks 50 ms apart, clears itself and draws one wrapped line in a 20-pixel font
// at the tick's grey. A click on it starts a cycle with the next of the lines it was given.
// Used by startup.sh.
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace {

class FadeWindow : public QWidget {
public:
    explicit FadeWindow(QStringList lines)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), lines_(std::move(lines)) {
        setAttribute(Qt::WA_TranslucentBackground);
        setWindowTitle("Floor fade");
        setGeometry(600, 100, 300, 300);
        font_.setPixelSize(20);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(50);
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
        if (timer_.isActive() || lines_.isEmpty()) return;
        line_ = lines_[next_++ % lines_.size()];
        value_ = 0.01;
        rising_ = true;
        update();
        timer_.start();
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const int grey = static_cast<int>((1.0 - value_) * 255.0);
        painter.setPen(QColor(grey, grey, grey));
        painter.setFont(font_);
        painter.drawText(rect().adjusted(10, 0, -10, 0), Qt::AlignCenter | Qt::TextWordWrap, line_);
    }

private:
    // The same fade as the program's: up by 5 % a tick past 0.5 (81 ticks), then down by 5 % a
    // tick below 0.01 (78 ticks).
    void tick() {
        if (rising_) {
            value_ *= 1.05;
            rising_ = value_ <= 0.5;
        } else {
            value_ *= 0.95;
            if (value_ < 0.01) {
                timer_.stop();
                line_.clear();
            }
        }
        update();
    }

    QStringList lines_;
    qsizetype next_ = 0;
    QString line_;
    QFont font_;
    QTimer timer_;
    double value_ = 0;
    bool rising_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    FadeWindow window(QApplication::arguments().mid(1));
    window.show();
    return QApplication::exec();
}
