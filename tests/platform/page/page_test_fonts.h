#pragma once
// The installed family that page measuring and painting tests name explicitly.

#include "platform/page/TextMetrics.h"

inline tv::PageFont liberationSans(double size, bool bold = false)
{
    tv::PageFont f;
    f.name = QStringLiteral("Liberation Sans");
    f.size = size;
    f.bold = bold;
    return f;
}
