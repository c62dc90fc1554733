/*
 * Holds the process's one text engine, made on first use and replaceable.
 */
#include "kit/text_engine.h"

namespace kit {

namespace {

std::unique_ptr<TextEngine>& installed() {
    static std::unique_ptr<TextEngine> engine;
    return engine;
}

}  // namespace

TextEngine& CurrentTextEngine() {
    if (!installed()) installed() = MakeQtTextEngine();
    return *installed();
}

void SetTextEngine(std::unique_ptr<TextEngine> engine) {
    // The previous engine is destroyed here, which ends references that CurrentTextEngine gave
    // out.
    installed() = engine ? std::move(engine) : MakeQtTextEngine();
}

}  // namespace kit
