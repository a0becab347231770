// plyrupt-calc's laminate options (--layup and the words that go with it)
// read through the request vocabulary into a LaminateRequest.
#pragma once

#include "calc/calc_request.h"
#include "plyrupt/result.h"
#include "request/option_scanner.h"

namespace plyrupt {

// The options plyrupt-calc takes only with --layup or --plies.
inline constexpr std::string_view kLaminateOnlyOptions[] = {"ply-thickness",
                                                            "stiffness",
                                                            "expansion",
                                                            "swelling",
                                                            "abd",
                                                            "load",
                                                            "temperature-change",
                                                            "moisture-change",
                                                            "through-thickness",
                                                            "factor-of-safety",
                                                            "last-ply",
                                                            "discount",
                                                            "stop",
                                                            "laminate-envelope",
                                                            "directions",
                                                            "loads"};

// The laminate request of a command line that has --layup or --plies.
Result<LaminateRequest> read_laminate_options(const ScannedCommandLine& line, OutputFormat format);

}  // namespace plyrupt
