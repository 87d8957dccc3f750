#!/usr/bin/env bash
# Debian's checkers as tests: passes only when the checker reports nothing to mend.
#   validate.sh desktop ENTRY...            desktop-file-validate, which must print nothing
#   validate.sh appstream METAINFO...       appstreamcli validate --no-net, no error, no warning
#   validate.sh package CPACK_CONFIG DIR    builds the package with cpack into DIR; lintian must
#                                           print no error (E:) and no warning (W:), and
#                                           appstreamcli validate-tree must find each metainfo
#                                           file's desktop entry and icon in the package
# Exits 77 (a skipped test) when the checker is not installed.
set -uo pipefail
kind=$1
shift

need() {
    command -v "$1" >/dev/null && return
    echo "skipped: $1 is not installed (apt-get install $2)"
    exit 77
}

case "$kind" in
desktop)
    need desktop-file-validate desktop-file-utils
    output=$(desktop-file-validate "$@" 2>&1)
    status=$?
    printf '%s\n' "$output"
    [ "$status" -eq 0 ] && [ -z "$output" ]
    ;;
appstream)
    need appstreamcli appstream
    output=$(appstreamcli validate --no-net "$@" 2>&1)
    status=$?
    printf '%s\n' "$output"
    [ "$status" -eq 0 ] && ! grep -qE '^ *[EW]: ' <<<"$output"
    ;;
package)
    need lintian lintian
    need appstreamcli appstream
    config=$1 dir=$2
    rm -rf "$dir"
    cpack --config "$config" -B "$dir" >/dev/null || { echo "cpack failed"; exit 1; }
    package=$(ls "$dir"/*.deb)
    output=$(lintian --display-info "$package" 2>&1)
    status=$?
    printf '%s\n' "$output"
    [ "$status" -eq 0 ] && ! grep -qE '^[EW]: ' <<<"$output" || exit 1
    dpkg-deb -x "$package" "$dir/tree" || exit 1
    output=$(appstreamcli validate-tree --no-net "$dir/tree" 2>&1)
    status=$?
    printf '%s\n' "$output"
    [ "$status" -eq 0 ] && ! grep -qE '^ *[EW]: ' <<<"$output"
    ;;
*)
    echo "validate.sh: unknown checker $kind" >&2
    exit 2
    ;;
esac
