#!/bin/sh
# Builds every fuzz/fuzz_*.cpp with clang, libFuzzer, ASan and UBSan in a
# build folder of its own and runs each for FUZZ_SECONDS (default 60) on its
# seed corpus. Fails when a target does not build or finds anything.
# The targets that play a game need the generated data folder, DATA_DIR.
# usage: run_fuzzers.sh SOURCE_DIR BUILD_DIR [DATA_DIR]
set -u
SRC=$(cd "${1:?source folder}" && pwd)
BUILD=${2:?build folder}
[ -n "${3:-}" ] && export PIVOLTA_FUZZ_DATA="$3"
SECONDS_EACH=${FUZZ_SECONDS:-60}
mkdir -p "$BUILD" && BUILD=$(cd "$BUILD" && pwd)

for tool in clang clang++ cmake; do
  command -v $tool >/dev/null 2>&1 || { echo "fuzz: $tool not found"; exit 1; }
done

GENERATOR="Unix Makefiles"
command -v ninja >/dev/null 2>&1 && GENERATOR=Ninja

echo "fuzz: configuring $BUILD"
if ! CC=clang CXX=clang++ timeout 300 cmake -S "$SRC/fuzz/standalone" -B "$BUILD" -G "$GENERATOR" \
     -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$BUILD/configure.log" 2>&1; then
  cat "$BUILD/configure.log"
  echo "fuzz: FAILED to configure the clang build"
  exit 1
fi

failures=""
for source in "$SRC"/fuzz/fuzz_*.cpp; do
  [ -e "$source" ] || continue
  name=$(basename "$source" .cpp)
  echo "fuzz: building $name"
  if ! timeout 900 cmake --build "$BUILD" --target "$name" -j2 >"$BUILD/$name.build.log" 2>&1; then
    tail -n 40 "$BUILD/$name.build.log"
    echo "fuzz: FAILED to build $name (log: $BUILD/$name.build.log)"
    failures="$failures $name(build)"
    continue
  fi
  corpus="$BUILD/corpus/$name"
  artifacts="$BUILD/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  seeds=""
  [ -d "$SRC/fuzz/corpus/$name" ] && seeds="$SRC/fuzz/corpus/$name"
  echo "fuzz: running $name for ${SECONDS_EACH}s"
  # libFuzzer stops itself after max_total_time; timeout only guards against a hang.
  if ! timeout $((SECONDS_EACH + 120)) "$BUILD/$name" -max_total_time="$SECONDS_EACH" -timeout=10 \
       -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts/" \
       "$corpus" $seeds >"$BUILD/$name.run.log" 2>&1; then
    tail -n 60 "$BUILD/$name.run.log"
    echo "fuzz: $name FOUND A PROBLEM (artifacts: $artifacts, log: $BUILD/$name.run.log)"
    failures="$failures $name"
    continue
  fi
  grep -E "^stat::number_of_executed_units|^Done" "$BUILD/$name.run.log" | sed "s/^/fuzz: $name: /"
done

if [ -n "$failures" ]; then
  echo "fuzz: failed:$failures"
  exit 1
fi
echo "fuzz: all targets clean"
