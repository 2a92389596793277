#!/usr/bin/env bash
# Fails when a source folder includes from a folder the layering table does not allow it, or when a Qt-free
# folder includes Qt. Usage: check-includes.sh ROOT [TABLE]   (TABLE defaults to the one next to this script)
set -euo pipefail

root=${1:?usage: check-includes.sh ROOT [TABLE]}
table=${2:-$(dirname "${BASH_SOURCE[0]}")/layers.txt}
readonly qt_free="device sim rules"

declare -A allowed=()
while IFS= read -r line; do
    line=${line%%#*}
    [[ $line =~ ^[[:space:]]*([a-z0-9]+):(.*)$ ]] || continue
    allowed[${BASH_REMATCH[1]}]=" ${BASH_REMATCH[1]} $(echo ${BASH_REMATCH[2]}) "
done <"$table"

problems=0
for folder in "${!allowed[@]}"; do
    [[ -d $root/$folder ]] || continue
    while IFS= read -r file; do
        lineno=0
        while IFS= read -r text; do
            lineno=$((lineno + 1))
            if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
                target=${BASH_REMATCH[1]}
                if [[ $target != */* ]]; then
                    echo "${file#"$root"/}:$lineno: include \"$target\" names no module (write \"folder/$target\")"
                    problems=$((problems + 1))
                    continue
                fi
                module=${target%%/*}
                if [[ ${allowed[$folder]} != *" $module "* ]]; then
                    echo "${file#"$root"/}:$lineno: $folder/ includes \"$target\", but $folder/ may only include from:${allowed[$folder]}"
                    problems=$((problems + 1))
                fi
            elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z]*)[/\>] && " $qt_free " == *" $folder "* ]]; then
                echo "${file#"$root"/}:$lineno: $folder/ is Qt-free but includes <${BASH_REMATCH[1]}>"
                problems=$((problems + 1))
            fi
        done <"$file"
    done < <(find "$root/$folder" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) | sort)
done

if ((problems > 0)); then
    echo "check-includes: $problems include(s) break the layering (table: $table)" >&2
    exit 1
fi
echo "check-includes: every include of ${#allowed[@]} folders follows the layering"
