// Sanitizer settings of the test programs, built in so that they hold however
// a test is started. Qt, fontconfig and the graphics stack keep allocations
// until the process ends; those are not leaks of the program.
extern "C" {
const char* __asan_default_options() { return "detect_leaks=1:halt_on_error=1"; }
const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
const char* __lsan_default_suppressions()
{
    return "leak:libQt6\n"
           "leak:libcups\n"
           "leak:libfontconfig\n"
           "leak:libfreetype\n"
           "leak:libglib\n"
           "leak:libgobject\n"
           "leak:libdbus\n"
           "leak:libxcb\n"
           "leak:libX11\n"
           "leak:libEGL\n"
           "leak:libGL\n";
}
}
