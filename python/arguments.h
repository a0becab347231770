// The Python module's arguments turned into the criteria library's values:
// the words of plyrupt-calc for criteria and loads, the five strengths, the
// ratios a load takes and a single angle. Whatever is wrong raises the
// Python exception the module documents (ValueError for a bad value,
// TypeError for something that is no number at all), with a message that
// names the argument.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>
#include <vector>

#include "plyrupt/criteria.h"

namespace plyrupt::python {

// The criteria a word asks for: one criterion's word ("tsai-wu") gives that
// criterion, "all" every criterion in menu order (max-stress, tsai-hill,
// tsai-wu). Anything else, a comma list included, raises ValueError.
std::vector<Criterion> criteria_argument(const std::string& word);

// The most threads a call may use: a whole number of at least 1, or None
// for the processors this process may run on. TypeError for anything that
// is no whole number (a bool included), ValueError below 1.
std::size_t threads_argument(const pybind11::handle& threads);

// Five positive finite numbers in the order SIG11(+), SIG11(-), SIG22(+),
// SIG22(-), TAU12, each rounded to single precision; any other count or
// value raises ValueError.
StrengthSet strengths_argument(const pybind11::handle& strengths);

// The load of the envelope named by `word`, with the ratios it takes: k for
// "biaxial", k1 and k2 for "plane", none for the others (None where not
// given). A missing, extra or non-finite ratio raises ValueError.
Load load_argument(const std::string& word, const pybind11::handle& k, const pybind11::handle& k1,
                   const pybind11::handle& k2);

}  // namespace plyrupt::python
