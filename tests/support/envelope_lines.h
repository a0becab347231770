// An envelope file built line by line as the envelope analysis writes it,
// for the tests of its reader and of the figure drawn from it.
#pragma once

#include <string>
#include <vector>

namespace plyrupt::test {

// The 371 lines of an envelope file for uniaxial SIGxx under the maximum
// stress criterion, strengths 1500/1200/40/246/68. The rows at 90, 30, 0,
// -45 and -90 degrees hold that criterion's failure stresses; every other
// row holds 100 and -100.
std::vector<std::string> sigxx_envelope_lines();

// Line n (1-based) of an envelope file: the data line at `angle` degrees.
int data_line_at(float angle);

// A data line " aaaaa  pppppppppppp     nnnnnnnnnnnn" from its three field texts.
std::string data_line(const std::string& angle, const std::string& positive,
                      const std::string& negative);

// The lines joined, each ending in CR LF.
std::string crlf_text(const std::vector<std::string>& lines);

}  // namespace plyrupt::test
