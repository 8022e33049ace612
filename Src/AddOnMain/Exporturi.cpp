// The two functions the host looks up in the add-on file by name. The host's entry points and its
// operation table are connected here.
#if defined(_WIN32)
#define KERVO_EXPORT extern "C" __declspec(dllexport)
#else
#define KERVO_EXPORT extern "C" __attribute__((visibility("default")))
#endif

KERVO_EXPORT int GetExportedFuncAddrs(unsigned int, void*) { return 0; }

KERVO_EXPORT int SetImportedFuncAddrs(void*, void*) { return 0; }
