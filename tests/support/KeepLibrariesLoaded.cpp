// Mesa keeps the strings of its driver in the driver's own statics and unloads it when the display closes, so
// LeakSanitizer would report them as lost. Test programs, and the sanitised driver, keep every library
// loaded.
extern "C" int dlclose(void*) {
    return 0;
}
