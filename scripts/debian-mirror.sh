# Sourced by the scripts that make a fresh Debian system with debootstrap: the mirror it comes
# from is the one this machine's apt uses (CAMLAB_DEBIAN_MIRROR overrides it).

# The first archive URI that apt's sources give for the suite itself: deb822 files first, then
# the one-line format.
apt_mirror() {
    local suite="$1" file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] || continue
        awk -v suite="$suite" '
            function flush() {
                if (!found && types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ") && uri != "") {
                    print uri; found = 1
                }
                types = suites = uri = ""
            }
            /^[ \t]*$/ { flush(); next }
            /^[ \t]*#/ { next }
            tolower($1) == "types:" { $1 = ""; types = $0 }
            tolower($1) == "suites:" { $1 = ""; suites = $0 }
            tolower($1) == "uris:" { uri = $2 }
            END { flush() }' "$file"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$file" ] || continue
        sed -e 's/\[[^]]*\]//' "$file" | awk -v suite="$suite" '$1 == "deb" && $3 == suite { print $2 }'
    done
}

# debian_mirror SUITE prints the mirror to use for SUITE, or fails saying why.
debian_mirror() {
    local mirror="${CAMLAB_DEBIAN_MIRROR:-$(apt_mirror "$1" | head -n 1)}"
    if [ -z "$mirror" ]; then
        echo "apt's sources name no mirror for $1; set CAMLAB_DEBIAN_MIRROR" >&2
        return 1
    fi
    echo "$mirror"
}
