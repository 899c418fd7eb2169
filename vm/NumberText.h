// Number text: the text form in which the evaluator keeps and writes numbers.
//
// Writing: "0" for zero and for every value below the normal range; otherwise the value
// rounded to 15 significant digits (a sixteenth digit of 5 or more rounds up), trailing
// zeros dropped, "-" in front when negative, "." as the separator whatever the locale.
// With E the exponent of the form 0.d1d2... x 10^E, E from -3 to 15 is written in fixed
// notation (0.0001, 2.5, 100), any other E in scientific notation (1E15, 1.5E-5).
//
// Reading: blanks at both ends, an optional sign, digits with at most one "." among
// them (at least a digit or the "."), then optionally "E" or "e", an optional sign and
// any number of digits. Any other form, or a value beyond the extended range, is
// EConvertError "'%s' is not a valid floating point value".
#pragma once

#include <string>
#include <string_view>

namespace tavix::vm {

std::string NumberText(long double value);

long double ReadNumberText(std::string_view text);

// ReadNumberText(NumberText(value)), what a value becomes on the number stack; a whole
// number below 10^15 comes back unchanged (-0 as 0) without its text being written.
long double ThroughNumberText(long double value);

// Whether NumberText(value) is in scientific notation; false at once for a whole number
// below 10^15.
bool HasScientificText(long double value);

}  // namespace tavix::vm
