#!/usr/bin/env bash
# Fails when a source file under src/ includes a header of a layer it may not
# use (see docs/architecture.md), or includes Qt outside platform/qt.
# Usage: check_layers.sh [SOURCE_DIR]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root/src"

# The layer of a path under src/.
layer() {
    case "$1" in
        platform/qt/*) echo qt ;;
        platform/forms/*) echo forms ;;
        platform/services/*) echo services ;;
        platform/*) echo core ;;
        calc/* | files/* | data/* | program/* | ui/* | results/* | report/* | app/*) echo "${1%%/*}" ;;
        *) echo unknown ;;
    esac
}

# The layers each layer may include, itself among them.
declare -A may=(
    [core]="core"
    [forms]="core forms"
    [services]="core forms services"
    [qt]="core forms services qt"
    [calc]="core calc"
    [files]="core forms services files"
    [data]="core data"
    [program]="core forms services calc files data program"
    [ui]="core forms services calc files data program ui"
    [results]="core forms services calc files data program ui results"
    [report]="core forms services calc files data program ui results report"
    [app]="core forms services calc files data program ui results report app"
)

status=0
while IFS= read -r file; do
    from=$(layer "$file")
    if [ "$from" = unknown ]; then
        echo "$file: not in any layer" >&2
        status=1
        continue
    fi
    while IFS=: read -r line text; do
        if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
            target=${BASH_REMATCH[1]}
            to=$(layer "$target")
            if [[ " ${may[$from]} " != *" $to "* ]]; then
                echo "$file:$line: the $from layer may not include $target ($to)" >&2
                status=1
            fi
        elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z]*|qt[^/]*/)[^\>]*\> ]] && [ "$from" != qt ]; then
            echo "$file:$line: only platform/qt may include Qt ($text)" >&2
            status=1
        fi
    done < <(grep -n '#[[:space:]]*include' "$file" || true)
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)
exit $status
