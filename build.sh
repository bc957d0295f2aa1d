#!/usr/bin/env bash
# Sets up, builds and runs Pendra on Debian 12.
#   ./build.sh run    install what is missing, build, start the workbench
#   ./build.sh test   install what is missing, build with sanitizers, run every test headless
#   ./build.sh bench  install what is missing, build optimised benchmarks and run them
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
packages=(cmake ninja-build g++ lld qtbase5-dev qttools5-dev qttools5-dev-tools libxcb1-dev libbenchmark-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

jobs=$(nproc)
case "$mode" in
  run)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPENDRA_TESTS=OFF >/dev/null
    cmake --build build -j "$jobs"
    exec ./build/pendra
    ;;
  test)
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPENDRA_SANITIZE=ON -DPENDRA_TESTS=ON >/dev/null
    cmake --build build-test -j "$jobs"
    cd build-test
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
    ;;
  bench)
    cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPENDRA_TESTS=OFF -DPENDRA_BENCH=ON >/dev/null
    cmake --build build-bench -j "$jobs"
    # Only the programs: the folder also holds CMake's bench_*_autogen folders.
    status=0
    for b in build-bench/bench/bench_*; do
      if [ -f "$b" ] && [ -x "$b" ]; then
        "$b" || status=1
      fi
    done
    exit $status
    ;;
  *)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
