// Leak-checker suppressions of the headless GUI tests (read only in sanitizer builds).
// The report export builds the report's figure font database, which is kept for the whole run on
// purpose; fontconfig holds its charsets behind offset-encoded pointers that the checker cannot
// follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
