// The leak checker of the sanitized builds is told about the one leak that is not ours: fontconfig, which
// pango uses to find the badge's fonts, keeps a few blocks it never frees. Nothing else is set aside.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// Quietly: the list above is no news in every run's output.
extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
