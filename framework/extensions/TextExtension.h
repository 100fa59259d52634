#pragma once
// Numbers counted up or down in a UI text, ending with a small pop of the text.
#include "engine/widgets/Graphic.h"

#include <functional>
#include <string>

namespace Base::TextExtension {

/// DONumber over 0.5 s with the format "#0".
void DONumber(engine::Text* text, float start, float end, std::function<void()> onDone = {});
/// Counts text from start to end over duration seconds of scaled time, each
/// step written in the number format `format`; then scales the text to 1.1 and
/// back to 1 and runs onDone. An earlier count or pop on the same text jumps to
/// its end at once, without its pop or completion action.
void DONumber(engine::Text* text, float start, float end, float duration, const std::string& format,
              std::function<void()> onDone = {});

} // namespace Base::TextExtension
