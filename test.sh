#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display or sound card.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

usage="Usage: ./test.sh [--sanitize] [--long]
  --sanitize  build and run under the address and undefined-behaviour sanitizers
  --long      run the long tests, which are otherwise left out, under the sanitizers"

folder=build
sanitize=OFF
selection=(--label-exclude long --timeout 600)
for option in "$@"; do
  case $option in
    --sanitize) folder=build-sanitize sanitize=ON ;;
    --long) folder=build-sanitize sanitize=ON selection=(--label-regex long --timeout 3600) ;;
    --help) echo "$usage" && exit 0 ;;
    *) echo "$usage" >&2 && exit 2 ;;
  esac
done

install_packages test
build $folder all -DBRAMBLEWICKS_SANITIZE=$sanitize
exec ctest --test-dir "$root/$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error \
  "${selection[@]}"
