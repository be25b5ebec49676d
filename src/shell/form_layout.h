#pragma once

#include <QRect>
#include <QSize>

// Sizes matched to the drawn art (data/art/README.txt gives them).
namespace tv::layout {

// The main window at the art's natural size; the window is laid out by Qt
// and scales the header and the side buttons with its height.
inline constexpr QSize kMainWindow{900, 620};
inline constexpr int kArtHeight = 620;
// Narrower, the repertoire's three columns no longer fit.
inline constexpr int kMinimumWidth = 800;
// The side buttons' pictures at scale 1: the button with its shadow border,
// the first one's top edge and the step between them.
inline constexpr QSize kSideButton{202, 82};
inline constexpr int kSideButtonPadding = 6;
inline constexpr int kSideButtonsTop = 96;
inline constexpr int kSideButtonGap = 2;
// Around the content panel: from the side buttons, the right and bottom edges.
inline constexpr int kSideColumnLeft = 4;
inline constexpr int kPanelGap = 8;
inline constexpr int kPanelRight = 12;
inline constexpr int kPanelBottom = 14;
// The panel's frame and the room inside it.
inline constexpr int kPanelRadius = 16;
inline constexpr int kPanelInset = 8;
inline constexpr int kBannerHeight = 64;
// The art never shrinks or grows past these scales.
inline constexpr double kSmallestScale = 0.8;
inline constexpr double kLargestScale = 1.4;

namespace splash {
inline constexpr QSize kWindow{480, 300};
inline constexpr QRect kVersion{300, 262, 160, 24};
inline constexpr QRect kFirstRun{28, 176, 424, 76};
}  // namespace splash

}  // namespace tv::layout
