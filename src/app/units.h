// How the window's user units map onto pixels and twips (1/1440 inch, the
// unit of control sizes and the input box's place).
#pragma once

namespace app {

// The window's user area: x 0..640, y 30..510.
inline constexpr double kUserLeft = 0;
inline constexpr double kUserTop = 30;
inline constexpr double kUserWidth = 640;
inline constexpr double kUserHeight = 480;
// The controls' surface starts at y 0: controls placed above the user area
// (the input line parked at 0, 0) stand in a band of their own over the
// drawing.
inline constexpr double kSurfaceTop = 0;
inline constexpr double kSurfaceHeight = kUserTop + kUserHeight - kSurfaceTop;

// Pixels per user unit at the window's reference size (800 pixels wide).
// Fonts, twips and pen widths are sized for it and follow the window's
// actual scale, so that the layout looks the same at every window size.
inline constexpr double kRefPixelsPerUnit = 1.25;
// Twips per pixel at the reference size (1440 twips per inch at 96 dpi).
inline constexpr double kTwipsPerPixel = 15;
// Pixels per font point at the reference size (96 dpi).
inline constexpr double kRefPixelsPerPoint = 96.0 / 72.0;
// Height of the controls' text in user units, and the least height in
// pixels it may have: the window is not made smaller than that.
inline constexpr double kControlFontUnits = 8.4;
inline constexpr double kMinControlFontPixels = 9;

}  // namespace app
