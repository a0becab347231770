// The strengths plyrupt-calc uses when the command line gives none: those of
// "maxstrs.txt" in the current folder, read as plyrupt reads that file. The
// file is opened for reading only: plyrupt-calc never creates or changes it.
#pragma once

#include "plyrupt/criteria.h"
#include "plyrupt/result.h"

namespace plyrupt {

// The strengths, or what is wrong, starting with the file name:
// "maxstrs.txt: No such file or directory", a file that does not hold five
// numbers, or a strength that is not a positive number.
Result<StrengthSet> read_default_strengths();

}  // namespace plyrupt
