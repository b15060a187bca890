/*
 * Narrows a key code in place to what a number box accepts, setting it to 0 to drop it. DigitsOnly
 * is the base rule; the others let a sign or separator through under their own conditions and
 * leave the remaining keys to it.
 */
#include "platform/controls/KeyFilters.h"

#include <QWidget>

#include "lib/runtime/NumberLocale.h"
#include "platform/controls/BasicControls.h"

namespace tv {

namespace {

// The box's text without the selection that the key replaces.
QString textAroundSelection(const TextBox& box)
{
    const QString text = box.text();
    return text.left(box.selStart()) + text.mid(box.selStart() + box.selLength());
}

}  // namespace

void DigitsOnly(int& keyAscii)
{
    if (!(keyAscii >= '0' && keyAscii <= '9') && keyAscii != Qt::Key_Backspace)
        keyAscii = 0;
}

void DigitsAndMinus(int& keyAscii)
{
    if (keyAscii != '-')
        DigitsOnly(keyAscii);
}

void LeadingMinusKeyFilter(TextBox& box, int& keyAscii)
{
    if (keyAscii != '-') {
        DigitsOnly(keyAscii);
        return;
    }
    if (box.selStart() != 0 || textAroundSelection(box).contains(QLatin1Char('-')))
        keyAscii = 0;
}

void DecimalKeyFilter(TextBox& box, int& keyAscii)
{
    // With "," as the separator, "." is turned into ",". In a box holding "1,5" with ",5"
    // selected, only "1" counts, so a new separator is accepted.
    const QString separator = NumberLocale::current().decimalSeparator;
    const bool isSeparator = keyAscii == '.' || (separator.size() == 1 && keyAscii == separator.at(0).unicode());
    if (!isSeparator) {
        DigitsOnly(keyAscii);
        return;
    }
    // A separator longer than one character cannot be given back as a key code, so the key is
    // dropped.
    if (separator.size() != 1 || textAroundSelection(box).contains(separator))
        keyAscii = 0;
    else
        keyAscii = separator.at(0).unicode();
}

}  // namespace tv
