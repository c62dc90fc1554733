#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/color.h"
#include "kit/text_engine.h"

// A text engine with round-number metrics, so that placement arithmetic can be checked exactly.
// Each UTF-16 unit advances 0.5 x the size; ascent is 0.8 x and descent 0.2 x the size unless a
// test sets other values. A line breaks after the last blank that lets it fit (its trailing
// blanks belong to it but do not count towards its width), or inside a word that alone is too
// wide; a line takes at least one unit. Measured widths leave trailing blanks out. Drawing fills
// one box per non-blank unit, from the baseline up to the ascent, so that pixel tests can see
// where text went. Every call is recorded.
class FixedTextEngine : public kit::TextEngine {
public:
    struct Call {
        enum class Kind { Break, Measure, Draw };
        Kind kind;
        int32_t offset = 0;   // start of the range; for a break, the line start
        int32_t length = 0;   // for a break, the result minus the start
        std::u16string text;  // the range itself
        double width = 0;     // the width a break was asked to fit
        double x = 0, y = 0;  // a draw's origin
        double size = 0;
        bool bold = false;
        framework::Color color;
    };

    int32_t breakLine(const std::u16string& text, int32_t start, double width,
                      const kit::TextStyle& style) override;
    kit::LineMetrics measure(const std::u16string& text, int32_t offset, int32_t length,
                             const kit::TextStyle& style) override;
    void draw(kit::CGContextMBS& context, const std::u16string& text, int32_t offset,
              int32_t length, double x, double y, const kit::TextStyle& style) override;

    // Ascent and descent for one size, in place of the defaults.
    void setVerticalMetrics(double size, double ascent, double descent);
    // When set, gives the measured width of a range in place of the advance rule (breaking still
    // follows the advance rule), e.g. to make a line wider than its wrap width.
    std::function<double(const std::u16string& range, const kit::TextStyle& style)> measuredWidth;

    std::vector<Call> calls;
    std::vector<Call> callsOf(Call::Kind kind) const;

private:
    kit::LineMetrics verticalMetrics(const kit::TextStyle& style) const;
    std::map<double, std::pair<double, double>> verticalMetrics_;
};

// Installs a FixedTextEngine for its lifetime and puts the real engine back afterwards.
class ScopedFixedTextEngine {
public:
    ScopedFixedTextEngine();
    ~ScopedFixedTextEngine();
    ScopedFixedTextEngine(const ScopedFixedTextEngine&) = delete;
    ScopedFixedTextEngine& operator=(const ScopedFixedTextEngine&) = delete;

    FixedTextEngine& engine() { return *engine_; }
    FixedTextEngine* operator->() { return engine_; }

private:
    FixedTextEngine* engine_;
};
