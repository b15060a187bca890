/*
 * Holds the program's title and version numbers as compile-time constants.
 */
#pragma once
namespace tv {
inline constexpr const char* kAppTitle = "Dodarorevav Tallyvale 3";
inline constexpr int kVersionMajor = 3;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 2178;
}  // namespace tv
