// Preloaded into the Wayland tests of sanitizer builds. On Wayland the
// toolkit opens an EGL display (to learn whether windows may draw their own
// title bars), and Mesa loads its graphics driver for it; closing the display
// at exit unloads the driver while a block it allocated at start is still
// held by the driver's own data, so the leak check that follows finds the
// block with nothing pointing at it and its caller's code gone. Mesa's own
// sanitizer builds keep the driver loaded for the same reason; this does the
// same for Debian's, and passes every other dlclose() through.
#include <dlfcn.h>
#include <link.h>

#include <cstring>

extern "C" int dlclose(void *handle)
{
    static const auto closeLibrary = reinterpret_cast<int (*)(void *)>(dlsym(RTLD_NEXT, "dlclose"));
    link_map *library = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &library) == 0 && library && std::strstr(library->l_name, "/dri/")
        && std::strstr(library->l_name, "_dri.so"))
        return 0;
    return closeLibrary(handle);
}
