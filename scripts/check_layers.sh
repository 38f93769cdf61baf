#!/usr/bin/env bash
# Fails when a source file under src/ includes a header of a layer it may not
# use (see docs/architecture.md), includes Qt outside platform/qt, or includes
# a file outside src/ by a path. Every form of include is read: "quoted" and
# <angled>, with a path relative to the including file's folder (as a quoted
# include is looked up first) or to src/, and with ".." in it.
# Usage: check_layers.sh [SOURCE_DIR]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root/src"
src=$(pwd -P)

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

# The path under src/ that an include names, or the empty text when it names
# no file under src/ (a header of the system or a library). A quoted name is
# looked up in the including file's folder first; a name that would be found
# there and one that climbs out of src/ with ".." are resolved as paths.
resolve() {
    local name=$1 folder=$2 quoted=$3 path
    if [[ $name != /* && $name != *..* && $name == */* && ( $quoted = no || ! -e $folder/$name ) ]]; then
        # The common form, a plain path from src/.
        [ "$(layer "$name")" = unknown ] || echo "$name"
        return 0
    fi
    if [[ $name == /* ]]; then
        path=$name
    elif [ "$quoted" = yes ] && [ -e "$folder/$name" ]; then
        path=$src/$folder/$name
    elif [ -e "$name" ] || [[ $name == */* && $(layer "$name") != unknown ]] || [[ $name == ..* ]]; then
        path=$src/$name
    else
        return 0
    fi
    path=$(realpath -m -s "$path")
    case "$path" in
        "$src"/*) echo "${path#"$src"/}" ;;
        *) echo "../${path#/}" ;;
    esac
}

status=0
while IFS= read -r file; do
    from=$(layer "$file")
    if [ "$from" = unknown ]; then
        echo "$file: not in any layer" >&2
        status=1
        continue
    fi
    folder=$(dirname "$file")
    while IFS=: read -r line text; do
        if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
            name=${BASH_REMATCH[1]} quoted=yes
        elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
            name=${BASH_REMATCH[1]} quoted=no
        else
            continue
        fi
        target=$(resolve "$name" "$folder" "$quoted")
        if [ -n "$target" ]; then
            to=$(layer "$target")
            if [ "$to" = unknown ]; then
                echo "$file:$line: includes $name, which is in no layer under src/" >&2
                status=1
            elif [[ " ${may[$from]} " != *" $to "* ]]; then
                echo "$file:$line: the $from layer may not include $name ($to)" >&2
                status=1
            fi
        elif [[ $name =~ ^(Q[A-Za-z0-9]*|q[a-z0-9_]*\.h|Qt[A-Za-z0-9]*/.*)$ ]] && [ "$from" != qt ]; then
            echo "$file:$line: only platform/qt may include Qt ($name)" >&2
            status=1
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)
exit $status
