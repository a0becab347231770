// The exit statuses of the three programs, named once. plyrupt ends with
// kExitSuccess or, after a fatal failure, kExitWriteFailure; plyrupt-calc
// and plyrupt-plot use all four.
#pragma once

namespace plyrupt {

inline constexpr int kExitSuccess = 0;
// A file or standard output could not be written (or, for plyrupt, any
// failure that ended the run; its diagnostic is on standard error).
inline constexpr int kExitWriteFailure = 1;
// A bad command line, an input that is refused, strengths that cannot be
// had: nothing was written.
inline constexpr int kExitUsage = 2;
// A reader that closed standard output early ends the run silently with the
// status a shell reports for a program that a broken pipe ended: 128 +
// SIGPIPE (13).
inline constexpr int kExitBrokenPipe = 141;

}  // namespace plyrupt
