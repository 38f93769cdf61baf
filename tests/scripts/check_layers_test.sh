#!/usr/bin/env bash
# The layer check (scripts/check_layers.sh) on a small tree of three layers
# (layers/src: core, calc, ui, and the Qt peers): it passes the tree as it
# stands, in which every allowed form of include occurs, and fails on each
# include below added to calc/Calc.cpp, naming its line.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check=$here/../../scripts/check_layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cp -r "$here/layers/." "$work/clean"
bash "$check" "$work/clean" 2>"$work/clean.err" || fail "the clean tree fails: $(cat "$work/clean.err")"

violations=(
    '#include "ui/liittolev.h"'
    '#include <ui/liittolev.h>'
    '#include "calc/../ui/liittolev.h"'
    '#include "../ui/liittolev.h"'
    '#  include "../calc/../ui/liittolev.h"'
    '#include <qwidget.h>'
    '#include <QWidget>'
    '#include <QtWidgets/QWidget>'
    '#include "../../outside.h"'
)
for include in "${violations[@]}"; do
    tree=$work/case
    rm -rf "$tree"
    cp -r "$here/layers/." "$tree"
    echo "$include" >>"$tree/src/calc/Calc.cpp"
    line=$(wc -l <"$tree/src/calc/Calc.cpp")
    if bash "$check" "$tree" 2>"$work/err"; then
        fail "passes: $include"
    elif ! grep -q "^calc/Calc.cpp:$line: " "$work/err"; then
        fail "does not name calc/Calc.cpp:$line for $include: $(cat "$work/err")"
    fi
done

[ "$failures" -eq 0 ] && echo "the layer check passes the clean tree and fails on ${#violations[@]} violating includes"
exit $((failures > 0))
