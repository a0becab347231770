// Helpers for the plot tests: an envelope file built line by line as the
// envelope analysis writes it, scratch folders and files, and a check of an
// SVG document with xmllint.
#pragma once

#include <string>
#include <vector>

namespace plyrupt::testing {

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

// A new empty folder for one test.
std::string scratch_folder();
void write_file(const std::string& path, const std::string& content);
std::string read_file(const std::string& path);
bool file_exists(const std::string& path);
std::vector<std::string> folder_entries(const std::string& folder);

// xmllint's path, empty when it is not installed.
std::string xmllint_path();
// True when xmllint is installed; otherwise the current test is skipped with a
// message, or fails under CI=true, and the caller leaves out the XML check.
bool xmllint_present();
// True when xmllint finds the document well-formed.
bool xmllint_accepts(const std::string& path);

}  // namespace plyrupt::testing
