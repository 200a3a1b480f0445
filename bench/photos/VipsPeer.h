#pragma once

// libvips in-process, kept apart from Qt's headers (glib names a member "signals").
namespace VipsPeer {
bool init(const char* argv0);
// vips_thumbnail of in to fit width x height, then a JPEG save at quality 80 to out.
bool thumbnail(const char* in, int width, int height, const char* out);
void shutdown();
}
