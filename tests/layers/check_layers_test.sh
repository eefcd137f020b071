#!/usr/bin/env bash
# scripts/check-layers.sh on small trees, one case each: what it must let pass, and what it must name with its
# file and line.
set -euo pipefail
checker="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# A tree with every floor: the engine, core, two subsystems (sales may use company) and the composition.
make_tree() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree/engine" "$work/tree/game/core" "$work/tree/game/sales" "$work/tree/game/company"
    cd "$work/tree"
    echo '#pragma once' >engine/object.h
    printf '#include "engine/object.h"\n' >game/core/record.h
    printf '#include "game/core/record.h"\n' >game/company/company.h
    printf '#include "game/company/company.h"\n#include "game/core/record.h"\n' >game/sales/sales.cpp
    printf '#include "game/core/record.h"\n' >game/sales/sales_ui.h
    printf '#include "game/sales/sales_ui.h"\n#include "game/company/company.h"\n' >game/scenes.cpp
    printf 'sales -> company   a title raises the company\n' >game/subsystem_edges.txt
}

# expect CASE STATUS [TEXT]: the checker exits with STATUS and, when given, prints TEXT.
expect() {
    local name="$1" status="$2" text="${3:-}" out rc=0
    out="$("$checker" "$work/tree" 2>&1)" || rc=$?
    if [[ "$rc" != "$status" ]] || [[ -n "$text" && "$out" != *"$text"* ]]; then
        echo "FAIL $name: exit $rc (wanted $status), output:"
        echo "$out"
        failures=$((failures + 1))
    fi
}

make_tree
expect "the floors as they should be" 0

make_tree
printf '#include "engine/object.h"\n#include "game/sales/sales_ui.h"\n' >game/core/calendar.cpp
expect "core reaching up" 1 "game/core/calendar.cpp:2: includes game/sales/sales_ui.h: core includes no subsystem"

make_tree
printf '#include "game/scenes.h"\n' >game/core/clock.cpp
expect "core reaching the composition" 1 "game/core/clock.cpp:1: includes game/scenes.h"

make_tree
printf '#include "game/sales/sales_ui.h"\n' >game/company/company.cpp
expect "an edge that is not listed" 1 "game/company/company.cpp:1: includes game/sales/sales_ui.h: company -> sales is not an edge"

make_tree
printf 'sales -> company   a title raises the company\ncompany -> sales   nothing uses it\n' >game/subsystem_edges.txt
expect "a listed edge that nothing uses" 1 "company -> sales is allowed but no include uses it"

make_tree
printf 'sales -> company   a title raises the company\ncompany -> sales   the fee\n' >game/subsystem_edges.txt
printf '#include "game/sales/sales_ui.h"\n' >game/company/company.cpp
expect "a rule file including another's panel header" 1 "company/company.cpp:1: includes game/sales/sales_ui.h: a rule file includes no panel header"
printf '#include "game/sales/sales_ui.h"\n' >game/company/company_ui.cpp
rm game/company/company.cpp
expect "a panel including another's panel header along an edge" 0

make_tree
printf '#include "game/scenes.h"\n' >game/sales/sales_model.cpp
expect "a subsystem including the composition" 1 "game/sales/sales_model.cpp:1: includes game/scenes.h: a subsystem does not include the composition"

make_tree
printf '#include "game/core/record.h"\n' >engine/scene.cpp
expect "the engine knowing the game" 1 "engine/scene.cpp:1: includes game/core/record.h: the engine knows nothing of the game"

make_tree
printf '#include "record.h"\n' >game/core/record.cpp
expect "a header not named from the root" 1 "game/core/record.cpp:1: includes record.h: name the header from the source root"

make_tree
printf '#include "app/front_end.h"\n' >game/scenes.cpp
expect "the game including app/" 1 "game/scenes.cpp:1: includes app/front_end.h: nothing below app/ includes it"

make_tree
printf 'sales company\n' >game/subsystem_edges.txt
expect "a line of the edges that is no edge" 1 "is no edge between two subsystems"

make_tree
printf 'sales -> core   the record\n' >game/subsystem_edges.txt
expect "an edge to core" 1 "is no edge between two subsystems"

if ((failures > 0)); then
    echo "$failures case(s) failed"
    exit 1
fi
echo "every case passed"
