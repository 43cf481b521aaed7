/// Makes a label fit by its font size or by cutting it. `fits` measures the label as it stands.
#pragma once

#include <functional>

class Text;

namespace TextFitting {

using Test = std::function<bool()>;

/// One point at a time, until it fits or has the smallest size.
void ShrinkFont(Text& label, int minFontSize, const Test& fits);
/// One point at a time, to the largest size at which it still fits.
void GrowFont(Text& label, int maxFontSize, const Test& fits);
/// Drops whole characters from the end and puts "..." there, until it fits or is "..." alone.
void Cut(Text& label, const Test& fits);

}  // namespace TextFitting
