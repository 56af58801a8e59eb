#pragma once
// Who draws the window: chosen for the machine (a GPU, or our own rasterizer without one), or
// forced from the command line (--renderer hardware|software).

namespace inkleap {

enum class RendererChoice { automatic, hardware, software };

}  // namespace inkleap
