#pragma once

#include <QRect>
#include <QSize>

// Where the controls sit on the fixed-size windows, matched to the drawn art
// (data/art/README.txt gives the rectangles of the background).
namespace tv::layout {

inline constexpr QSize kMainWindow{900, 620};

// The six buttons drawn on the left edge of the background.
inline constexpr QRect kAyuda{10, 102, 190, 70};
inline constexpr QRect kOpciones{10, 186, 190, 70};
inline constexpr QRect k906{10, 270, 190, 70};
inline constexpr QRect kInicio{10, 354, 190, 70};
inline constexpr QRect kBuscar{10, 438, 190, 70};
inline constexpr QRect kRepertorio{10, 522, 190, 70};

// The content panel's inner area; the views with the banner start below it.
inline constexpr QRect kContent{222, 104, 658, 494};
inline constexpr QRect kBanner{222, 104, 658, 64};

namespace search {
inline constexpr QRect kWords{222, 174, 470, 34};
inline constexpr QRect kList{222, 216, 470, 382};
inline constexpr QRect kSearch{704, 174, 176, 104};
inline constexpr QRect kRandom{704, 286, 176, 104};
inline constexpr QRect kDownload{704, 398, 176, 104};
}  // namespace search

namespace repertoire {
inline constexpr QRect kList{222, 174, 196, 424};
inline constexpr QRect kListen{426, 174, 140, 100};
inline constexpr QRect kConvert{426, 282, 140, 100};
inline constexpr QRect kPrint{426, 390, 140, 100};
inline constexpr QRect kCaption{574, 174, 306, 50};
inline constexpr QRect kResult{574, 226, 306, 146};
inline constexpr QRect kHowToLabel{574, 378, 306, 20};
inline constexpr QRect kInstructions{574, 400, 306, 156};
inline constexpr QRect kTempoLabel{574, 566, 64, 30};
inline constexpr QRect kTempo{638, 566, 96, 30};
}  // namespace repertoire

namespace options {
inline constexpr QRect kBrandLabel{282, 230, 420, 26};
inline constexpr QRect kBrand{282, 260, 400, 38};
inline constexpr QRect kModelLabel{282, 330, 420, 26};
inline constexpr QRect kModel{282, 360, 400, 38};
}  // namespace options

namespace upload {
inline constexpr QRect kPleaseCheck{222, 174, 658, 36};
// The composer half on the left.
inline constexpr QRect kComposerTitle{222, 214, 322, 20};
inline constexpr QRect kComposerFormat{222, 234, 322, 34};
inline constexpr QRect kNameLabel{222, 272, 150, 28};
inline constexpr QRect kName{372, 272, 172, 28};
inline constexpr QRect kTempoLabel{222, 304, 150, 28};
inline constexpr QRect kTempo{372, 304, 90, 28};
inline constexpr QRect kComposerMelody{222, 338, 322, 156};
inline constexpr QRect kWarning{222, 498, 322, 38};
inline constexpr QRect kComposerListen{222, 544, 110, 38};
inline constexpr QRect kComposerUpload{340, 544, 204, 38};
// The RTTTL half on the right.
inline constexpr QRect kRtttlTitle{558, 214, 322, 20};
inline constexpr QRect kRtttlFormat{558, 234, 322, 34};
inline constexpr QRect kRtttlMelody{558, 272, 322, 264};
inline constexpr QRect kRtttlListen{558, 544, 130, 38};
inline constexpr QRect kRtttlUpload{696, 544, 184, 38};
}  // namespace upload

namespace splash {
inline constexpr QSize kWindow{480, 300};
inline constexpr QRect kVersion{300, 262, 160, 24};
inline constexpr QRect kFirstRun{28, 176, 424, 76};
}  // namespace splash

}  // namespace tv::layout
