#pragma once
// Shuffles of the worksheet utilities. Arrays are the caller's containers with operator[]
// and size(); positions follow the worksheet arrays (lo to hi, or 1 to n with a spare
// element at each end for the answer bank).

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

namespace tv {

namespace detail {
// A random order of the positions lo..hi: result[i - lo] is the position whose old value
// moves to i. The source is reseeded from the clock before every draw.
std::vector<int> shuffledPositions(int lo, int hi);
// Shuffles the texts through the scratch list lstReserved (cleared before and after).
QStringList shuffleThroughScratch(const QStringList& texts);
QString numberText(double v);
double textNumber(const QString& t);
inline QString asText(const QString& v) { return v; }
template <class T>
QString asText(const T& v) { return numberText(static_cast<double>(v)); }
inline void fromText(QString& e, const QString& t) { e = t; }
template <class T>
void fromText(T& e, const QString& t) { e = static_cast<T>(textNumber(t)); }
}  // namespace detail

// Makes the destination a copy of the source, bounds and elements.
template <class Array>
void CopyArray(const Array& source, Array& destination)
{
    destination = source;
}

// Puts elements lo..hi into a random order in place.
template <class Array>
void ShuffleArray(Array& values, int lo, int hi)
{
    if (hi < lo || lo < 0 || static_cast<std::size_t>(hi) >= static_cast<std::size_t>(values.size()))
        return;
    Array scratch;
    CopyArray(values, scratch);
    const std::vector<int> from = detail::shuffledPositions(lo, hi);
    for (int i = lo; i <= hi; ++i)
        values[i] = scratch[from[static_cast<std::size_t>(i - lo)]];
}

// Puts the whole array into a random order in place.
template <class Array>
void ShuffleArray(Array& values)
{
    ShuffleArray(values, 0, static_cast<int>(values.size()) - 1);
}

// Puts elements 1 to size() - 2 into a random order; element 0 and the last element stay.
// The texts pass through processScratch().lstReserved, which is left empty. The random
// source is not reseeded.
template <class Array>
void ShuffleNumbers(Array& values)
{
    const int n = static_cast<int>(values.size()) - 2;
    QStringList texts;
    for (int i = 1; i <= n; ++i)
        texts.append(detail::asText(values[i]));
    const QStringList shuffled = detail::shuffleThroughScratch(texts);
    for (int i = 1; i <= n && i <= shuffled.size(); ++i)
        detail::fromText(values[i], shuffled[i - 1]);
}

}  // namespace tv
