#pragma once
#include <cstdint>
#include <memory>

namespace kit {

class CGContextMBS;

// A frameless window that stays above the application's main window, takes no focus, and is
// see-through wherever its context has been cleared.
class OverlayWindowMBS {
public:
    OverlayWindowMBS();
    virtual ~OverlayWindowMBS();
    OverlayWindowMBS(const OverlayWindowMBS&) = delete;
    OverlayWindowMBS& operator=(const OverlayWindowMBS&) = delete;

    // Makes the window at that screen position and size, hidden. 0 on success.
    int32_t Create(int32_t left, int32_t top, int32_t width, int32_t height);
    void Show();

    void Left(int32_t left);
    int32_t Left() const;
    void Top(int32_t top);
    int32_t Top() const;
    int32_t Width() const;
    int32_t Height() const;

    // Throws framework::NilObjectException before a successful Create.
    CGContextMBS& Context();

    // Raised on the event loop after the window's position or size changed.
    virtual void Event_WindowBoundsChanged() {}

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Tests make Create fail as it would without a display.
void SetOverlayCreationFailsForTesting(bool fails);

}  // namespace kit
