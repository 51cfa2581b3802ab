#!/usr/bin/env bash
# Every language's .ts file is complete: lupdate, run on a copy against the code as it is, finds
# no text still to translate (unfinished), none the code no longer has (vanished, obsolete) and
# no empty translation, and lconvert reads every file.
# Usage: ts_complete_test.sh LUPDATE LCONVERT SOURCE_DIR
set -euo pipefail
lupdate=$1 lconvert=$2 source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t texts < <(find "$source/ui" "$source/app" "$source/storage" -name '*.cpp' -o -name '*.h' | sort)
cp "$source"/translations/quendel_*.ts "$work"/
translated=()
for ts in "$work"/quendel_*.ts; do
    [ "$(basename "$ts")" = quendel_en.ts ] || translated+=("$ts")
done
"$lupdate" -silent -locations none -I "$source/ui" -I "$source/app" -I "$source/storage" -I "$source/storage/records" -I "$source/engine" "${texts[@]}" -ts "${translated[@]}"
# English is the code's own language: its file holds the plural forms only.
"$lupdate" -silent -locations none -pluralonly -I "$source/ui" -I "$source/app" -I "$source/storage" -I "$source/storage/records" -I "$source/engine" "${texts[@]}" -ts "$work/quendel_en.ts"
failed=0
for ts in "$work"/quendel_*.ts; do
    name=$(basename "$ts")
    "$lconvert" -i "$ts" -o "$work/read.ts" || { echo "$name: lconvert cannot read it"; failed=1; }
    if grep -q -E 'type="(unfinished|vanished|obsolete)"' "$ts"; then
        echo "$name is not complete:"
        grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$ts" | grep '<source>' | sed 's/^ */    /'
        failed=1
    fi
    if grep -q -E '<translation></translation>|<numerusform></numerusform>' "$ts"; then
        echo "$name has an empty translation"
        failed=1
    fi
    [ "$(grep -c '<message' "$ts")" -gt 0 ] || { echo "$name has no texts"; failed=1; }
done
[ "$failed" = 0 ] && echo "every .ts file is complete"
exit "$failed"
