# Shared by the tests that run the built programs. Their first argument is the build folder.
set -euo pipefail
programs=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect_refusal CODE WORDS COMMAND...: it exits with the code after one line that holds the words.
expect_refusal() {
    local code=0 wanted=$1 words=$2
    shift 2
    "$@" >said 2>&1 || code=$?
    ((code == wanted)) || fail "$* exited with $code: $(cat said)"
    [[ $(wc -l <said) == 1 && $(<said) == *"$words"* ]] || fail "$* said: $(cat said)"
}
