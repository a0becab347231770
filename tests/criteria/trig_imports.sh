#!/usr/bin/env bash
# No program or library of the project takes a sine or cosine from the C
# library: the symbols each built file leaves for the dynamic linker (a
# program) or for the final link (a static library's objects) name no sin,
# cos or sincos in any precision.
#   trig_imports.sh FILE...
# Needs nm (Debian binutils): without it the test is skipped, except under
# CI=true, where it fails.
set -euo pipefail

if ! command -v nm > /dev/null; then
  echo "nm (Debian package binutils) is not installed; the import check is skipped"
  [ "${CI:-}" = true ] && exit 1
  exit 77
fi

status=0
for file in "$@"; do
  if [ "$(head -c 7 "$file")" = '!<arch>' ]; then
    symbols=$(nm --undefined-only --format=posix "$file" 2>&1)
  else
    symbols=$(nm -D --undefined-only --format=posix "$file" 2>&1)
    # A program always imports something from the C library; an empty list
    # would mean nm read nothing, and the check below would prove nothing.
    if ! grep -qE '^(__libc_start_main|write|memcpy)(@|[[:space:]])' <<< "$symbols"; then
      echo "$file: nm lists none of the C library's usual imports:"
      echo "$symbols" | head -5
      status=1
      continue
    fi
  fi
  found=$(awk '{ name = $1; sub(/@.*/, "", name) }
               name ~ /^(sin|cos|sincos)[fl]?$/ { print $1 }' <<< "$symbols" | sort -u)
  if [ -n "$found" ]; then
    echo "$file imports C library trigonometry: $(tr '\n' ' ' <<< "$found")"
    status=1
  else
    echo "$file: no sin, cos or sincos imported"
  fi
done
exit $status
