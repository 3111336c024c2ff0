// Part of every sanitized program: keeps the leak check from tripping over the graphics driver.

// Closing a window unloads the driver, and what its own globals pointed to would then be reported
// as leaked, from an unknown module.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) { return 0; }

// The sanitizer guesses the extent of a loaded library's thread-local block from its address. Now
// and then the guess is wrong, and the leak check crashes.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
