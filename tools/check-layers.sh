#!/usr/bin/env bash
# Fails when a source file includes a header of a folder above its own. The folders depend one way:
#   host <- platform <- world <- behaviour <- city <- game <- screens <- app
# The launcher shares no game code, only host/; tests/, tools/ and bench/ may include anything.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

folders=()
for f in host platform world behaviour city game screens app launcher; do [ -d "$f" ] && folders+=("$f"); done
grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "${folders[@]}" \
    --include='*.cpp' --include='*.h' |
  awk -F: '
    BEGIN { n = split("host platform world behaviour city game screens app", order, " ")
            for (i = 1; i <= n; ++i) rank[order[i]] = i }
    {
      file = $1; line = $2; text = $0; sub(/^[^:]*:[^:]*:/, "", text)
      split(file, parts, "/"); own = parts[1]
      target = text; sub(/^[^"]*"/, "", target); sub(/\/.*/, "", target)
      if (!(target in rank)) next
      if (own == "launcher" ? target != "host" : rank[target] > rank[own]) {
        printf "%s:%s: %s/ must not include %s/:%s\n", file, line, own, target, text
        bad = 1
      }
    }
    END { exit bad }'
