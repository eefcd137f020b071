#!/usr/bin/env bash
# Checks the floors of the code by its includes: engine/ <- game/core/ <- the subsystems (game/<folder>/) <- the
# composition (game/*.h, game/*.cpp) <- app/. Prints every include that breaks them, with its file and line, and
# every allowed edge of game/subsystem_edges.txt that no include uses; exits 1 when there is any.
#
#   engine/       includes nothing of game/ or app/
#   game/core/    includes engine/ and game/core/ only
#   game/<sub>/   includes engine/, game/core/, its own folder, and another subsystem only along an edge of
#                 game/subsystem_edges.txt; a file that is no panel (*_ui*) includes no panel header of another
#                 subsystem: panels reach rules, not the other way round
#   game/*        (the composition) includes engine/ and game/
# Every quoted include in engine/ and game/ names its header from the source root ("game/core/ledger.h").
# Checks the tree the script lives in, or the source root given as its argument.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

edges_file=game/subsystem_edges.txt
declare -A allowed=() used=()
while read -r from arrow to _; do
    [[ -z "$from" || "$from" == \#* ]] && continue
    if [[ "$arrow" != "->" || -z "$to" || ! -d "game/$from" || ! -d "game/$to" || "$from" == core || "$to" == core ]]; then
        echo "$edges_file: \"$from $arrow $to\" is no edge between two subsystems (from -> to  why)"
        exit 1
    fi
    allowed["$from $to"]=1
done <"$edges_file"

problems=0
report() {
    echo "$1"
    problems=$((problems + 1))
}

# The floor of a path: engine, core, sub:<folder>, top (the composition), app, or other.
floor_of() {
    case "$1" in
        engine/*) echo engine ;;
        game/core/*) echo core ;;
        game/*/*) local rest=${1#game/}; echo "sub:${rest%%/*}" ;;
        game/*) echo top ;;
        app/*) echo app ;;
        *) echo other ;;
    esac
}

while IFS= read -r file; do
    from=$(floor_of "$file")
    while IFS=: read -r line header; do
        where="$file:$line: includes $header"
        to=$(floor_of "$header")
        case "$to" in
            other)
                report "$where: name the header from the source root (engine/..., game/...)"
                continue
                ;;
            app)
                report "$where: nothing below app/ includes it"
                continue
                ;;
        esac
        case "$from" in
            engine) [[ "$to" == engine ]] || report "$where: the engine knows nothing of the game" ;;
            core) [[ "$to" == engine || "$to" == core ]] || report "$where: core includes no subsystem and not the composition" ;;
            top) ;;
            sub:*)
                sub=${from#sub:}
                case "$to" in
                    engine | core | "$from") ;;
                    top) report "$where: a subsystem does not include the composition above it" ;;
                    sub:*)
                        other=${to#sub:}
                        if [[ -z "${allowed["$sub $other"]:-}" ]]; then
                            report "$where: $sub -> $other is not an edge of $edges_file"
                        else
                            used["$sub $other"]=1
                        fi
                        base=$(basename "$file")
                        if [[ "$base" != *_ui* && "$(basename "$header")" == *_ui* ]]; then
                            report "$where: a rule file includes no panel header of another subsystem"
                        fi
                        ;;
                esac
                ;;
        esac
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
                 sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/')
done < <(find engine game -name '*.h' -o -name '*.cpp' | sort)

for edge in "${!allowed[@]}"; do
    [[ -n "${used[$edge]:-}" ]] || report "$edges_file: ${edge% *} -> ${edge#* } is allowed but no include uses it"
done

if ((problems > 0)); then
    echo "$problems problem(s): the floors do not hold"
    exit 1
fi
echo "the floors hold"
