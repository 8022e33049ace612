// The leak checker of the sanitized builds is told about the leaks that are not ours: fontconfig, which pango
// uses to find the badge's fonts, keeps a few blocks it never frees; and glib, which the add-on's painting
// brings in, leaves its one-time blocks behind when it is unloaded with the add-on. Nothing else is set aside.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libglib-2.0.so\n"; }
// Quietly: the list above is no news in every run's output.
extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
