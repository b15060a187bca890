#pragma once
// The clock-face pictures of the time worksheets, drawn by our own code through the picture
// provider: a round dial with minute and hour marks and a centre pin, its hours written in
// one of three ways in a ring beyond the reach of the hands.

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <vector>

namespace tv {

// The faces, in the order of the "Clock Faces" check boxes.
enum ClockFaceKind : int { StandardFace = 0, ReducedHoursFace = 1, RomanFace = 2 };
inline constexpr int kClockFaceKinds = 3;

// How near the centre a numeral's ink comes, as a share of the face's side. The minute hand
// reaches 0.36 of it; the rest is room for a printed hand's round tip, the whole unit a
// hand's length is rounded to and a point's gap on the smallest clocks a page prints (a side
// of 32 units: a hand of 11.52 rounded to 12, printed 1.68 pt wide, needs 0.404). No more
// than that: the ring beyond it is all the numerals have to stand large enough to read.
inline constexpr double kClockNumeralsInner = 0.405;

// The picture name of a face ("ClockFace0" .. "ClockFace2"), registered with the picture
// provider on first use; "" for a kind out of range.
QString ClockFacePictureName(int kind);
// The kind of face a picture name names, -1 for a picture that is no clock face.
int ClockFaceOfPicture(const QString& pictureName);

// A numeral of a face, the outline of its ink and how far it is turned from upright
// (degrees clockwise: the Roman numerals stand with their feet towards the centre).
struct ClockNumeral {
    QString text;
    QPainterPath outline;
    double turn = 0;
};
// The numerals of a face drawn into the square, where they print.
std::vector<ClockNumeral> ClockFaceNumerals(int kind, const QRectF& square);

}  // namespace tv
