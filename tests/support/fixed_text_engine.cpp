/*
 * Breaks, measures and draws text by simple arithmetic instead of real fonts, and logs each of
 * these calls for tests to inspect. Breaking and the default measuring share the same advance and
 * the same treatment of trailing blanks, so their widths agree unless a test sets measuredWidth.
 * The scoped class at the end hands an engine to the kit and keeps a plain pointer for the test.
 */
#include "support/fixed_text_engine.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <iterator>
#include <memory>

#include "kit/cg_context.h"

namespace {

// Only the space counts; a tab or line feed is taken as a visible unit.
bool isBlank(char16_t unit) {
    return unit == u' ';
}

int32_t textLength(const std::u16string& text) {
    return static_cast<int32_t>(text.size());
}

// The range without its trailing blanks.
int32_t visibleLength(const std::u16string& text, int32_t offset, int32_t length) {
    while (length > 0 && isBlank(text[static_cast<size_t>(offset + length - 1)])) --length;
    return length;
}

double advance(const kit::TextStyle& style) {
    return 0.5 * style.size;
}

}  // namespace

// Returns the index where the next line starts. A start outside the text is returned unchanged and
// logged as an empty break.
int32_t FixedTextEngine::breakLine(const std::u16string& text, int32_t start, double width,
                                   const kit::TextStyle& style) {
    const int32_t length = textLength(text);
    int32_t end = start;
    if (start >= 0 && start < length) {
        auto fits = [&](int32_t candidate) {
            return visibleLength(text, start, candidate - start) * advance(style) <= width;
        };
        int32_t best = -1;
        for (int32_t i = start + 1; i <= length; ++i) {
            // A break is allowed at the end of the text or after the last blank of a run, so a
            // line never starts with blanks left over from the one before.
            const bool breakable = i == length || (isBlank(text[static_cast<size_t>(i - 1)]) &&
                                                   !isBlank(text[static_cast<size_t>(i)]));
            if (breakable && fits(i)) best = i;
            // The visible width never shrinks as the candidate grows, so nothing longer can fit.
            // At size 20 and width 280, 28 units fit: with two words of 20 units, the search stops
            // at 29 and keeps 21, the first word and its blank.
            if (!fits(i)) break;
        }
        if (best < 0) {
            // A word too wide on its own is cut; a line always takes at least one unit.
            best = start + 1;
            while (best < length && fits(best + 1)) ++best;
        }
        end = best;
    }
    calls.push_back({Call::Kind::Break, start, end - start,
                     start >= 0 && start < length
                         ? text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start))
                         : std::u16string(),
                     width, 0, 0, style.size, style.bold, style.color});
    return end;
}

kit::LineMetrics FixedTextEngine::measure(const std::u16string& text, int32_t offset,
                                          int32_t length, const kit::TextStyle& style) {
    // substr throws if the offset lies beyond the end of the text, so callers must pass a valid
    // range.
    const std::u16string range =
        text.substr(static_cast<size_t>(offset), static_cast<size_t>(length));
    calls.push_back(
        {Call::Kind::Measure, offset, length, range, 0, 0, 0, style.size, style.bold, style.color});
    kit::LineMetrics metrics = verticalMetrics(style);
    // The test's function gets the whole range, trailing blanks included; only the default rule
    // leaves them out.
    metrics.width = measuredWidth ? measuredWidth(range, style)
                                  : visibleLength(text, offset, length) * advance(style);
    return metrics;
}

void FixedTextEngine::draw(kit::CGContextMBS& context, const std::u16string& text, int32_t offset,
                           int32_t length, double x, double y, const kit::TextStyle& style) {
    const std::u16string range =
        text.substr(static_cast<size_t>(offset), static_cast<size_t>(length));
    calls.push_back(
        {Call::Kind::Draw, offset, length, range, 0, x, y, style.size, style.bold, style.color});
    const double ascent = verticalMetrics(style).ascent;
    // framework::Color counts alpha as transparency, with 0 opaque, while QColor counts it as
    // opacity, hence the subtraction.
    const QColor colour(style.color.red, style.color.green, style.color.blue,
                        255 - style.color.alpha);
    context.paint([&](QPainter& painter) {
        for (size_t i = 0; i < range.size(); ++i) {
            // A blank paints nothing but still uses up its index, so the boxes after it keep their
            // places.
            if (isBlank(range[i])) continue;
            painter.fillRect(
                QRectF(x + static_cast<double>(i) * advance(style), y, advance(style), ascent),
                colour);
        }
    });
}

kit::LineMetrics FixedTextEngine::verticalMetrics(const kit::TextStyle& style) const {
    // The lookup needs exactly the size that was set; other sizes get the defaults, such as 16 and
    // 4 for size 20. The width stays 0 for measure to fill in.
    if (auto found = verticalMetrics_.find(style.size); found != verticalMetrics_.end()) {
        return {0, found->second.first, found->second.second};
    }
    return {0, 0.8 * style.size, 0.2 * style.size};
}

void FixedTextEngine::setVerticalMetrics(double size, double ascent, double descent) {
    verticalMetrics_[size] = {ascent, descent};
}

// Returns copies, which stay valid after a test clears the log.
std::vector<FixedTextEngine::Call> FixedTextEngine::callsOf(Call::Kind kind) const {
    std::vector<Call> found;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
                 [kind](const Call& call) { return call.kind == kind; });
    return found;
}

ScopedFixedTextEngine::ScopedFixedTextEngine() {
    auto engine = std::make_unique<FixedTextEngine>();
    // The pointer is taken before the move, which leaves the local one empty. The kit owns the
    // engine from then on, so engine_ must not be used once another engine is set.
    engine_ = engine.get();
    kit::SetTextEngine(std::move(engine));
}

ScopedFixedTextEngine::~ScopedFixedTextEngine() {
    kit::SetTextEngine(nullptr);
}
