#!/usr/bin/env bash
# The catalogue through a database reads back to the same data file: db-export, then
# db-import, compare the bytes; with SQLite always, with PostgreSQL when CORVANE_TEST_PG_URL
# names a server (scripts/test starts one). Bad URLs are refused.
set -euo pipefail
cli=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

roundtrip() {
  local url=$1 name=$2
  "$cli" db-export --db "$url" "$data"
  "$cli" db-import --db "$url" "$work/$name.mem"
  cmp "$data" "$work/$name.mem"
  echo "db round trip through $name: identical ($(wc -c < "$work/$name.mem") bytes)"
}

roundtrip "sqlite:$work/catalogue.db" sqlite
if [ -n "${CORVANE_TEST_PG_URL:-}" ]; then
  roundtrip "$CORVANE_TEST_PG_URL" postgresql
else
  echo "CORVANE_TEST_PG_URL is not set: the PostgreSQL round trip is skipped"
fi

refused() {
  local expected=$1; shift
  if "$cli" "$@" 2> "$work/err.txt"; then
    echo "accepted: $*"; exit 1
  fi
  grep -q "$expected" "$work/err.txt" || { cat "$work/err.txt"; exit 1; }
}
refused "password does not belong" db-export --db "postgresql://me:secret@127.0.0.1:1/x" "$data"
! grep -q secret "$work/err.txt" || { echo "the password was repeated"; exit 1; }
refused "No database file" db-import --db "sqlite:$work/missing.db" "$work/none.mem"
refused "use sqlite:PATH" db-import --db "mysql://x/y" "$work/none.mem"
[ ! -e "$work/none.mem" ] && [ ! -e "$work/missing.db" ] || { echo "left files behind"; exit 1; }
