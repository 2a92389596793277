#!/usr/bin/env bash
# Parse test for udev rule files, for systems whose udevadm has no `verify` (it came with systemd 254;
# Debian 12 ships 252). It follows udev's own rule parser: a line is a comma-separated list of
# KEY[{attribute}] OPERATOR "value" tokens; each key allows only some operators and needs or refuses an
# attribute. What udev would merely warn about and then ignore or reinterpret is an error here, since a
# rule that udev half-applies is as broken for the user as one it refuses.
#
# usage: udev-rule-lint.sh FILE...   exit status 0 when every file parses, 1 otherwise (one line per fault)
# SC2054: the commas are part of the table values; SC2094: lint_line reports on a file, never writes it.
# shellcheck disable=SC2054,SC2094
set -uo pipefail

# Key table: operators allowed ("match" = == and !=; "assign" = "=", += and :=; "set" = only = and :=;
# "any" = all of those plus -=; "plain" = "=", which PROGRAM and IMPORT take as a match), and whether an attribute in braces is refused (no), optional (opt) or
# required (req).
declare -A OPS=(
    [ACTION]=match [DEVPATH]=match [KERNEL]=match [KERNELS]=match [SUBSYSTEM]=match [SUBSYSTEMS]=match
    [DRIVER]=match [DRIVERS]=match [TAGS]=match [RESULT]=match [ATTRS]=match [TEST]=match [CONST]=match
    [PROGRAM]=match,plain [IMPORT]=match,plain
    [NAME]=match,set [ENV]=match,assign [ATTR]=match,set [SYSCTL]=match,set [SYMLINK]=match,any [TAG]=match,any
    [OWNER]=set [GROUP]=set [MODE]=set [SECLABEL]=assign [RUN]=set,add [OPTIONS]=assign [LABEL]=label
    [GOTO]=label
)
declare -A ATTRIBUTE=(
    [ACTION]=no [DEVPATH]=no [KERNEL]=no [KERNELS]=no [SUBSYSTEM]=no [SUBSYSTEMS]=no [DRIVER]=no
    [DRIVERS]=no [TAGS]=no [RESULT]=no [PROGRAM]=no [ATTRS]=req [TEST]=opt [CONST]=req [IMPORT]=req
    [NAME]=no [ENV]=req [ATTR]=req [SYSCTL]=req [SYMLINK]=no [TAG]=no [OWNER]=no [GROUP]=no [MODE]=no
    [SECLABEL]=req [RUN]=opt [OPTIONS]=no [LABEL]=no [GOTO]=no
)

op_allowed() { # key-class operator
    local class=$1 op=$2 part parts
    IFS=, read -ra parts <<<"$class"
    for part in "${parts[@]}"; do
        case "$part:$op" in
        match:== | match:!=) return 0 ;;
        set:= | set::=) return 0 ;;
        assign:= | assign:+= | assign::=) return 0 ;;
        any:= | any:+= | any::= | any:-=) return 0 ;;
        add:+=) return 0 ;;
        plain:=) return 0 ;;
        label:=) return 0 ;;
        esac
    done
    return 1
}

faults=0
fault() { # file line message
    echo "$1:$2: $3" >&2
    faults=$((faults + 1))
}

lint_line() { # file line-number text
    local file=$1 n=$2 rest=$3 key attr op value tokens=0
    local key_re='^([A-Z]+)(\{([^}]*)\})?[[:space:]]*(==|!=|\+=|-=|:=|=)[[:space:]]*'
    while :; do
        rest="${rest#"${rest%%[![:space:],]*}"}"
        [[ -z "$rest" ]] && break
        if [[ ! "$rest" =~ $key_re ]]; then
            fault "$file" "$n" "expected KEY OPERATOR \"value\" at '${rest:0:30}'"
            return
        fi
        key=${BASH_REMATCH[1]}
        attr=${BASH_REMATCH[3]}
        op=${BASH_REMATCH[4]}
        local has_attr=${BASH_REMATCH[2]:+yes}
        rest=${rest:${#BASH_REMATCH[0]}}
        # The value: "..." or e"..." (C escapes); a backslash escapes the next character.
        [[ "$rest" == e\"* ]] && rest=${rest:1}
        if [[ "$rest" != \"* ]]; then
            fault "$file" "$n" "$key: value must be in double quotes"
            return
        fi
        rest=${rest:1}
        value=""
        local closed=no i c
        for ((i = 0; i < ${#rest}; i++)); do
            c=${rest:i:1}
            if [[ "$c" == \\ ]]; then
                value+=${rest:i:2}
                i=$((i + 1))
            elif [[ "$c" == \" ]]; then
                closed=yes
                break
            else
                value+=$c
            fi
        done
        if [[ $closed == no ]]; then
            fault "$file" "$n" "$key: unterminated value"
            return
        fi
        rest=${rest:i+1}
        if [[ -n "$rest" && "$rest" != [[:space:],]* ]]; then
            fault "$file" "$n" "$key: missing separator after the value"
            return
        fi
        tokens=$((tokens + 1))

        if [[ -z "${OPS[$key]+set}" ]]; then
            fault "$file" "$n" "unknown key $key"
            continue
        fi
        case "${ATTRIBUTE[$key]}:${has_attr:-no}" in
        no:yes) fault "$file" "$n" "$key takes no attribute" ;;
        req:no) fault "$file" "$n" "$key needs an attribute in braces" ;;
        req:yes) [[ -n "$attr" ]] || fault "$file" "$n" "$key has an empty attribute" ;;
        esac
        op_allowed "${OPS[$key]}" "$op" || fault "$file" "$n" "$key does not take the operator $op"
        case "$key" in
        MODE) [[ "$value" =~ ^[0-7]{3,4}$ || "$value" == *'$'* || "$value" == *%* ]] ||
            fault "$file" "$n" "MODE \"$value\" is not an octal mode" ;;
        IMPORT) [[ "$attr" =~ ^(program|builtin|file|db|cmdline|parent)$ ]] ||
            fault "$file" "$n" "IMPORT{$attr}: unknown type" ;;
        RUN) [[ -z "$has_attr" || "$attr" =~ ^(program|builtin)$ ]] || fault "$file" "$n" "RUN{$attr}: unknown type" ;;
        CONST) [[ "$attr" =~ ^(arch|virt)$ ]] || fault "$file" "$n" "CONST{$attr}: unknown constant" ;;
        TEST) [[ -z "$attr" || "$attr" =~ ^[0-7]+$ ]] || fault "$file" "$n" "TEST{$attr}: not an octal mode" ;;
        esac
    done
    [[ $tokens -gt 0 ]] || fault "$file" "$n" "empty rule"
}

if [[ $# -eq 0 ]]; then
    echo "usage: $0 FILE..." >&2
    exit 2
fi

for file in "$@"; do
    if [[ ! -r "$file" ]]; then
        fault "$file" 0 "cannot read the file"
        continue
    fi
    n=0
    start=0
    pending=""
    while IFS= read -r line || [[ -n "$line" ]]; do
        n=$((n + 1))
        # A backslash at the end of a line continues the rule on the next one.
        if [[ "$line" == *\\ ]]; then
            [[ -z "$pending" ]] && start=$n
            pending+="${line%\\} "
            continue
        fi
        if [[ -n "$pending" ]]; then
            line="$pending$line"
            pending=""
        else
            start=$n
        fi
        trimmed="${line#"${line%%[![:space:]]*}"}"
        [[ -z "$trimmed" || "$trimmed" == \#* ]] && continue
        lint_line "$file" "$start" "$trimmed"
    done <"$file"
    [[ -z "$pending" ]] || fault "$file" "$start" "the last rule ends in a line continuation"
done

[[ $faults -eq 0 ]]
