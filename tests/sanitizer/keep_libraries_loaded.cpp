// Preloaded into the tests of the sanitizer build (see the Makefile): libraries are never unloaded. SDL
// unloads the graphics drivers it loaded when it quits, and the memory those drivers still held then shows
// up as leaks of an "<unknown module>" that no suppression can name. With the drivers kept loaded, their
// memory stays reachable, and a real leak in the game still has a name and a stack.
extern "C" int dlclose(void*) { return 0; }
