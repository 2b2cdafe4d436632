// Runtime options of the sanitizers, linked into every program of a QUORVANE_SANITIZE build.
// ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS in the environment still override them.

#include <dlfcn.h>

// A distinct exit code, so that a finding is not taken for one of the program's own failures.
#define QUORVANE_COMMON_SANITIZER_OPTIONS \
    "exitcode=86:log_path=" QUORVANE_SANITIZER_REPORT_PREFIX ":print_stacktrace=1"

extern "C" {

__attribute__((used)) const char* __asan_default_options() {
    return QUORVANE_COMMON_SANITIZER_OPTIONS
        ":detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
        ":suppressions=" QUORVANE_ASAN_SUPPRESSIONS;
}

__attribute__((used)) const char* __ubsan_default_options() {
    return QUORVANE_COMMON_SANITIZER_OPTIONS ":halt_on_error=1";
}

__attribute__((used)) const char* __lsan_default_options() {
    return "suppressions=" QUORVANE_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
}

namespace {

// GCC's UBSan runtime is a library of its own beside ASan's, and beside ASan it never applies
// log_path: its reports would go to stderr, where a test that runs the quorvane program and
// looks only at its output would miss them. Point them at the report files as well.
__attribute__((constructor)) void SendUndefinedBehaviourReportsToTheReportFiles() {
    void* runtime = dlopen("libubsan.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!runtime) return;
    using SetReportPath = void (*)(const char*);
    if (auto set = reinterpret_cast<SetReportPath>(dlsym(runtime, "__sanitizer_set_report_path")))
        set(QUORVANE_SANITIZER_REPORT_PREFIX);
    dlclose(runtime);
}

}  // namespace
