// Leak-checker suppressions of the report tests (read only in sanitizer builds).
// fontconfig keeps its charsets behind offset-encoded pointers that the checker cannot follow,
// and its frames carry no frame pointers, so the fast unwinder stops inside the library: the
// figure font database is built once per process and kept on purpose.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
