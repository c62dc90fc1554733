#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/color.h"

namespace kit {

class CGContextMBS;

struct TextStyle {
    double size = 12;
    bool bold = false;
    framework::Color color;
};

struct LineMetrics {
    double width = 0;  // from the line's origin
    double ascent = 0;
    double descent = 0;
};

// Breaking, measuring and drawing of UTF-16 text; offsets count code units.
class TextEngine {
public:
    virtual ~TextEngine() = default;
    // Where the line that begins at start ends when it must fit width; start when no line forms.
    virtual int32_t breakLine(const std::u16string& text, int32_t start, double width,
                              const TextStyle& style) = 0;
    virtual LineMetrics measure(const std::u16string& text, int32_t offset, int32_t length,
                                const TextStyle& style) = 0;
    // Draws the range as one line with the start of its baseline at (x, y), context coordinates.
    virtual void draw(CGContextMBS& context, const std::u16string& text, int32_t offset,
                      int32_t length, double x, double y, const TextStyle& style) = 0;
};

TextEngine& CurrentTextEngine();
// nullptr puts the real engine back.
void SetTextEngine(std::unique_ptr<TextEngine> engine);
// The real engine: Qt's text layout with the application's default font, sizes in pixels.
std::unique_ptr<TextEngine> MakeQtTextEngine();

}  // namespace kit
