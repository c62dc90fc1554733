#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/nil_object_exception.h"
#include "overlay/my_overlay_window_mbs.h"

// The shared fortune state, one of each for the whole run.
namespace Module1 {

inline std::vector<std::string> AdviceArray;
inline std::vector<std::string> FortuneArray;
// Last index of each deck.
inline int32_t AdviceCount = 0;
inline int32_t FortuneCount = 0;
// Index of the next line to draw from each deck.
inline int32_t ThisAdvice = 0;
inline int32_t ThisFortune = 0;
inline std::string TheText;
// The fade value: the larger, the darker the text.
inline double transparency = 0.0;
inline std::unique_ptr<MyOverlayWindowMBS> w;
// True while the main window's Open handler runs, whose own moves must not reach the overlay.
inline bool OpenMove = false;

// The overlay; using it before the main window has made it raises NilObjectException.
inline MyOverlayWindowMBS& overlay() {
    if (!w) throw framework::NilObjectException("no overlay window");
    return *w;
}

}  // namespace Module1
