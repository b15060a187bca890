#pragma once
// The clock-face pictures of the time worksheets, drawn by our own code through the picture
// provider: a round dial with minute and hour marks and a centre pin, its hours written in
// one of three ways.

#include <QString>

namespace tv {

// The faces, in the order of the "Clock Faces" check boxes.
enum ClockFaceKind : int { StandardFace = 0, ReducedHoursFace = 1, RomanFace = 2 };
inline constexpr int kClockFaceKinds = 3;

// The picture name of a face ("ClockFace0" .. "ClockFace2"), registered with the picture
// provider on first use; "" for a kind out of range.
QString ClockFacePictureName(int kind);

}  // namespace tv
