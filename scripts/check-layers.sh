#!/usr/bin/env bash
# Checks that no #include runs down-to-up across the layers of
# tools/layers/layers.txt. Prints "file:line: ..." for each include that
# crosses a layer the wrong way and exits 1; exits 0 when every include is
# allowed.
#
#   scripts/check-layers.sh [ROOT [LAYERS]]
#
# ROOT is the tree to check (the project by default), LAYERS the layer file
# (ROOT/tools/layers/layers.txt by default). Every .cpp and .h below ROOT is
# read except the build folders build/ and build-*/ at its top (as .gitignore
# has them: the generated sources of a build lie in no layer) and folders
# named layer-fixtures (the check's own faulty trees). Only quoted includes
# with a path ("fields/IDObject.h") are checked; a quoted include without a
# folder names a file beside the includer.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
root="${1:-$here}"
layers="${2:-$root/tools/layers/layers.txt}"
root="$(cd "$root" && pwd)"

if [ ! -r "$layers" ]; then
  echo "check-layers: cannot read the layer file $layers" >&2
  exit 2
fi

cd "$root"
find . \( -path ./build -o \( -type d -path './build-*' \) -o -path ./.git -o -name layer-fixtures \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print |
  sed 's|^\./||' | LC_ALL=C sort |
  awk -v layers="$layers" '
function fail(msg) { print msg; bad = 1 }

# The longest declared layer that is the path or a folder above it.
function layer_of(path,    p) {
    p = path
    while (p != "") {
        if (p in deps) return p
        if (index(p, "/") == 0) return ""
        sub(/\/[^\/]*$/, "", p)
    }
    return ""
}

# 1 when layer a may include layer b (itself, or below it by its lines).
function reaches(a, b,    n, i, list) {
    if (a == b) return 1
    if ((a SUBSEP b) in memo) return memo[a, b]
    memo[a, b] = 0
    n = split(deps[a], list, " ")
    for (i = 1; i <= n; i++)
        if (reaches(list[i], b)) { memo[a, b] = 1; break }
    return memo[a, b]
}

function reaches_from_tests(a, b,    n, i, list) {
    if (reaches(a, b)) return 1
    n = split(testdeps[a], list, " ")
    for (i = 1; i <= n; i++)
        if (reaches(list[i], b)) return 1
    return 0
}

function is_test(path) { return path ~ /(^|\/)tests\// }

BEGIN {
    while ((getline line < layers) > 0) {
        ++lineNo
        sub(/#.*/, "", line)
        n = split(line, f, " ")
        if (n == 0) continue
        if (f[1] == "tests") {
            if (n < 3 || !(f[2] in deps)) {
                print layers ":" lineNo ": a tests line names a declared layer and what its tests may include" > "/dev/stderr"
                exit 2
            }
            for (i = 3; i <= n; i++) testdeps[f[2]] = testdeps[f[2]] " " f[i]
            continue
        }
        if (f[1] in deps) {
            print layers ":" lineNo ": layer " f[1] " declared twice" > "/dev/stderr"
            exit 2
        }
        deps[f[1]] = ""
        for (i = 2; i <= n; i++) {
            if (!(f[i] in deps)) {
                print layers ":" lineNo ": " f[1] " stands on " f[i] ", which is not declared above it" > "/dev/stderr"
                exit 2
            }
            deps[f[1]] = deps[f[1]] " " f[i]
        }
    }
    close(layers)
    if (lineNo == 0) {
        print layers ": empty layer file" > "/dev/stderr"
        exit 2
    }
}

{
    file = $0
    own = layer_of(file)
    if (own == "") {
        fail(file ":1: the file lies in no layer of " layers)
        next
    }
    test = is_test(file)
    n = 0
    while ((getline text < file) > 0) {
        ++n
        if (text !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
        target = text
        sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", target)
        sub(/".*$/, "", target)
        if (index(target, "/") == 0) continue
        # A path relative to the includer names a file below its folder.
        dir = file
        sub(/\/[^\/]*$/, "", dir)
        if (dir != file && (getline probe < (dir "/" target)) >= 0) {
            close(dir "/" target)
            target = dir "/" target
        }
        to = layer_of(target)
        if (to == "") {
            fail(file ":" n ": includes \"" target "\", which lies in no layer")
            continue
        }
        if (is_test(target) && !test) {
            fail(file ":" n ": includes the test kit \"" target "\" outside the tests")
            continue
        }
        ok = test ? reaches_from_tests(own, to) : reaches(own, to)
        if (!ok)
            fail(file ":" n ": " own " may not include \"" target "\" of the higher layer " to)
    }
    close(file)
}

END { exit bad }
'
