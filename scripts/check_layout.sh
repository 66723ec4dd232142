#!/usr/bin/env bash
# Checks what the source layout promises and no compiler sees:
# - a weapon family includes only the weapon framework, the effect kit, its own folder, the
#   fighter, the game state and the engine layer (never another family, the registry, the arena,
#   the front end, the editor or the app);
# - every source file is formatted as .clang-format says.
# Exits non-zero and names the offending lines when either is broken.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

for dir in src/weapons/melee/*/ src/weapons/ranged/*/; do
  [ -d "$dir" ] || continue
  own=${dir#src/}
  own=${own%/}
  bad=$(grep -rn --include='*.h' --include='*.cpp' -E '^\s*#\s*include\s+"' "$dir" |
        grep -v -E "#\s*include\s+\"(weapons/framework/|weapons/kit/|$own/|fighter/|state/|platform/)" || true)
  if [ -n "$bad" ]; then
    echo "A weapon family may include only the framework, the kit, its own folder, fighter/, state/ and"
    echo "platform/; move what it needs down to one of those:"
    echo "$bad" | sed 's/^/    /'
    status=1
  fi
done

unformatted=$(git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run 2>&1 | grep -E '^[^ ].*: warning:' |
              sed 's/:[0-9]*:[0-9]*: warning.*//' | sort -u || true)
if [ -n "$unformatted" ]; then
  echo "Not formatted (clang-format -i FILE):"
  echo "$unformatted" | sed 's/^/    /'
  status=1
fi
exit $status
