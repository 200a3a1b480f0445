#include "VipsPeer.h"

#include <vips/vips.h>

bool VipsPeer::init(const char* argv0)
{
    if (VIPS_INIT(argv0))
        return false;
    // Each run does the whole work: no operation is answered from vips' cache.
    vips_cache_set_max(0);
    return true;
}

bool VipsPeer::thumbnail(const char* in, int width, int height, const char* out)
{
    VipsImage* image = nullptr;
    if (vips_thumbnail(in, &image, width, "height", height, nullptr))
        return false;
    const int failed = vips_jpegsave(image, out, "Q", 80, nullptr);
    g_object_unref(image);
    return failed == 0;
}

void VipsPeer::shutdown() { vips_shutdown(); }
