# Sourced by the sanitizer scripts: the build folder and the options that make
# every sanitizer finding end the program with a code of its own.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
asan_build=${VALDOR_ASAN_BUILD:-$here/build-asan}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:exitcode=86:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:exitcode=87}

sanitizer_build() {
  "$here/scripts/setup.sh" "$asan_build" -DVALDOR_SANITIZE=ON -DVALDOR_BUILD_BENCHMARKS=OFF
  # The leak check needs to stop the process it checks (ptrace); in a
  # container that forbids this it fails every program, so it is left out.
  if ! "$asan_build/bin/valdor-engine" --version >/dev/null 2>&1; then
    echo "LeakSanitizer cannot run here: leaks are not checked"
    export ASAN_OPTIONS="${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0}"
  fi
}
