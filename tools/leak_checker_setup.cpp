// Linked into every program of a sanitized build, so that the leaks that are reported are the game's own.

// The font cache holds its memory by offsets, which the checker cannot follow. The desktop bus keeps its own for good.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// What the graphics driver keeps in its statics would look lost once the driver was unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
