// The leak checker of the sanitized builds is told about the leaks that are not ours: fontconfig, which pango
// uses to find the badge's fonts, keeps a few blocks it never frees; glib, which the add-on's painting
// brings in, leaves its one-time blocks behind; and so does libsecret (its connection to the Secret Service,
// made once through gio) when the add-on reads the key from the system's keyring. Nothing else is set aside.
//
// The add-on brings these libraries in and takes them out again when it is unloaded; by the time the checker
// looks, at exit, their blocks would then come from no known library and no rule could name them. So the
// program keeps them loaded for its whole life, as a real host keeps its system's libraries.
#ifndef _WIN32
#include <dlfcn.h>

#include <initializer_list>
#endif

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libglib-2.0.so\nleak:libsecret-1.so\n";
}
// Quietly: the list above is no news in every run's output.
extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#ifndef _WIN32
namespace {

const bool kBibliotecileRaman = [] {
    for (const char* nume : {"libglib-2.0.so.0", "libgobject-2.0.so.0", "libfontconfig.so.1", "libfreetype.so.6",
                             "libharfbuzz.so.0", "libpango-1.0.so.0", "libpangoft2-1.0.so.0",
                             "libpangocairo-1.0.so.0", "libgio-2.0.so.0", "libsecret-1.so.0"})
        dlopen(nume, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);  // a library missing here is simply not kept
    return true;
}();

}  // namespace
#endif
