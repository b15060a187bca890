#pragma once
// The number runtime in one include: errors, locale, exact decimals, fixed-point amounts,
// conversions, number text, formatting and the random source.
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Currency.h"
#include "lib/runtime/Decimal.h"
#include "lib/runtime/NumberLocale.h"
#include "lib/runtime/Random.h"
#include "lib/runtime/VbError.h"
