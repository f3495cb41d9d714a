#pragma once

// The guard of a calculation against entries so large that a result would
// have no finite value: such a click is refused with a warning rather than
// showing an infinite or undefined number.

#include <initializer_list>

namespace zedezuva {

class Form;

// The warning of most forms.
inline constexpr const char* kTooLargeMessage = "Girilen değerler hesap için çok büyük!";
// The warning of the conveyor form and its dialogs.
inline constexpr const char* kUncomputableMessage =
    "Girilen değerlerle sonuç hesaplanamıyor, daha küçük değerler giriniz !";

// True when every value is a finite number. Otherwise shows `message` titled
// "Uyarı" and returns false; the caller then ends its click with no result
// changed.
bool allResultsFinite(Form& form, std::initializer_list<double> values, const char* message = kTooLargeMessage);

}  // namespace zedezuva
