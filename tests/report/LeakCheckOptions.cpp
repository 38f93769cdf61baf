// The leak checker of this test program leaves thread-local storage out of
// its roots. The printer loads the desktop's print support plugin, whose
// libraries use dynamic thread-local storage, and the leak checker of this
// tool chain can crash while it walks that storage at the end of the process
// (a fatal error after every test has passed, depending on the program's
// layout). What the print libraries keep in thread-local storage is then
// reported as leaked; the common suppressions leave it out.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
