#!/usr/bin/env bash
# Ten virtual hours of random play under the sanitizers. Takes the options of quillbury-soak.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/setup.sh

build release assets
build sanitize quillbury-soak

# The leak checker misreads the thread-local blocks of the graphics driver.
ASAN_OPTIONS=intercept_tls_get_addr=0 exec build/sanitize/quillbury-soak "$@"
