#pragma once

#include <QRect>
#include <QSize>

#include "shell/control.h"

namespace zedezuva {

// Window frame of the design: the outer sizes of the forms include a
// border of 4 pixels on each side and a title bar of 22 pixels, so the
// client area is that much smaller than the outer size.
inline constexpr int kFrameWidthPixels = 8;
inline constexpr int kFrameHeightPixels = 30;

inline int toPixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

inline QRect toPixels(const TwipsRect& r) {
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}

inline QSize clientSizeOfWindow(int widthTwips, int heightTwips) {
    return {toPixels(widthTwips) - kFrameWidthPixels, toPixels(heightTwips) - kFrameHeightPixels};
}

inline QSize innerSize(int widthTwips, int heightTwips) {
    return {toPixels(widthTwips), toPixels(heightTwips)};
}

}  // namespace zedezuva
