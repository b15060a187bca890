#pragma once
// The key filters of number boxes, for a text box's KeyPress handler: a key code set to 0
// is dropped (with a beep). Backspace (Qt::Key_Backspace) always passes.

namespace tv {

class TextBox;

// Digits and Backspace.
void DigitsOnly(int& keyAscii);
// Digits, Backspace and "-" anywhere.
void DigitsAndMinus(int& keyAscii);
// Digits and Backspace, and "-" only as the first character of the box (one sign, typed
// or pasted at the start): the range boxes that take negative numbers.
void LeadingMinusKeyFilter(TextBox& box, int& keyAscii);
// Digits, Backspace and one decimal separator: the locale's separator, or "." (the key of
// the number pad), which is written as the locale's separator. A second separator in the
// box (the selection being typed over does not count) is dropped.
void DecimalKeyFilter(TextBox& box, int& keyAscii);

}  // namespace tv
