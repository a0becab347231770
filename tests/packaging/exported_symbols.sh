#!/usr/bin/env bash
# The dynamic symbol tables of the programs and the Python module hold no
# internal name of PLYRUPT: the only plyrupt:: names a shared object or a
# program may export are those of the public API, the functions marked
# PLYRUPT_API in the public headers. Anything else there (a helper of the
# criteria, a text table, a type's vtable) would be a name another library
# loaded into the same process could collide with.
#   exported_symbols.sh <public include dir> <program or shared object>...
set -euo pipefail
include=$1
shift
. "$(dirname "$0")/file_list.sh"
require_tools nm

# The public functions (the name before the parameter list of each
# declaration marked PLYRUPT_API) and the public types.
functions=$(grep -h 'PLYRUPT_API' "$include"/plyrupt/*.h | grep -v '#define' |
  sed -nE 's/.*[^A-Za-z0-9_]([A-Za-z_][A-Za-z0-9_]*)\(.*/\1/p')
[ -n "$functions" ] || fail "no function marked PLYRUPT_API in $include/plyrupt"
types=$(grep -hoE '^(struct|class|enum class) [A-Za-z_][A-Za-z0-9_]*' "$include"/plyrupt/*.h |
  awk '{ print $NF }')
public=$(printf '%s\n%s\n' "$functions" "$types" | LC_ALL=C sort -u)

internal=0
exported=0
for file in "$@"; do
  [ -f "$file" ] || fail "$file does not exist"
  while IFS= read -r symbol; do
    # A function of namespace plyrupt or of one of its classes, every
    # plyrupt:: name in it (the function, its class, its parameters' types)
    # public.
    unknown=$(grep -oE 'plyrupt::[A-Za-z0-9_]+' <<< "$symbol" | cut -c 10- |
      grep -vxF "$public" || true)
    if [[ ${symbol%%(*} =~ ^plyrupt::([A-Z][A-Za-z0-9_]*::)?[a-z_][a-z0-9_]*$ ]] &&
      [ -z "$unknown" ]; then
      exported=$((exported + 1))
      continue
    fi
    echo "$(basename "$file") exports an internal name: $symbol" >&2
    internal=$((internal + 1))
  done < <(nm -D --defined-only -C "$file" | cut -d ' ' -f 3- | grep -F 'plyrupt::' || true)
done
[ "$internal" -eq 0 ] || fail "$internal internal plyrupt:: names exported"
echo "$# files: no internal plyrupt:: name exported ($exported public ones)"
