// For sanitized programs that open a window. Closing it unloads the graphics driver, and what the
// driver's own globals pointed to would then be reported as leaked, from an unknown module.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) { return 0; }
