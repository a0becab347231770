// The strength file "maxstrs.txt": the strength set kept from one run to the
// next, as one record of five 15-character free-form real fields and CR LF.
// It is read with the free-form rules, so a file typed by hand in any
// free-form layout works too; the next save rewrites it in the record form.
// The dialogue keeps the file (input/strength_file.h); plyrupt-calc only
// reads it.
#pragma once

#include <string>
#include <string_view>

#include "plyrupt/criteria.h"

namespace plyrupt {

inline constexpr const char* kStrengthFileName = "maxstrs.txt";

// The 75-character record: the five fields in the order of the set.
std::string strength_record(const StrengthSet& strengths);

// Fills the set from the text of a strength file with one free-form read of
// five reals. False when the text cannot supply five values (empty, too few,
// not a number); some elements may be overwritten, and a null value leaves
// its element as it was. The values are taken as read: none is tested
// against zero.
bool parse_strengths(std::string_view text, StrengthSet& strengths);

}  // namespace plyrupt
