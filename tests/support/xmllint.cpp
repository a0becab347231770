/*
 * Both functions use the program path built in as PLYRUPT_XMLLINT; exit status 0 alone counts as
 * acceptance.
 */
#include "xmllint.h"

#include "outside_tool.h"
#include "shell_run.h"

namespace plyrupt::test {

bool xmllint_present() { return outside_tool_present(PLYRUPT_XMLLINT, "xmllint", "libxml2-utils"); }

bool xmllint_accepts(const std::string& path) {
  return run_shell(".", "'" + std::string(PLYRUPT_XMLLINT) + "' --noout '" + path + "'").status ==
         0;
}

}  // namespace plyrupt::test
