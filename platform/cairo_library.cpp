// SPDX-License-Identifier: GPL-2.0-or-later
// cairo, which writes the PDF document printer's files, is loaded at the
// first page of such a job, not when the program starts: the program would
// otherwise bring in cairo's fifteen libraries (fonts, X rendering) at every
// start, headless runs included, for a printer few jobs use. The program is
// linked against these stand-ins for the cairo functions platform/ calls;
// each looks up the real one in libcairo at its first call. Without libcairo
// each answers as cairo does when out of memory, so the job fails with its
// message.
//
// A new cairo call in platform/ needs its line here (the link says which is
// missing).
#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>

namespace {

void* cairo_function(const char* name) {
  static void* const library = ::dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
  return library ? ::dlsym(library, name) : nullptr;
}

}  // namespace

// The stand-in for cairo's `name`: its result type, its parameters as
// declared, the arguments to pass on, and its answer when it cannot be had.
#define KAVIRON_CAIRO_FUNCTION(type, name, parameters, arguments, failed)              \
  extern "C" type name parameters {                                                    \
    static const auto real = reinterpret_cast<decltype(&name)>(cairo_function(#name)); \
    if (!real) return failed;                                                          \
    return real arguments;                                                             \
  }
#define KAVIRON_CAIRO_PROCEDURE(name, parameters, arguments)                           \
  extern "C" void name parameters {                                                    \
    static const auto real = reinterpret_cast<decltype(&name)>(cairo_function(#name)); \
    if (real) real arguments;                                                          \
  }

// Surfaces.
KAVIRON_CAIRO_FUNCTION(cairo_surface_t*, cairo_pdf_surface_create_for_stream,
                       (cairo_write_func_t write, void* closure, double width, double height),
                       (write, closure, width, height), nullptr)
KAVIRON_CAIRO_PROCEDURE(cairo_pdf_surface_set_size, (cairo_surface_t * s, double w, double h),
                        (s, w, h))
KAVIRON_CAIRO_FUNCTION(cairo_surface_t*, cairo_image_surface_create,
                       (cairo_format_t format, int width, int height), (format, width, height),
                       nullptr)
KAVIRON_CAIRO_FUNCTION(unsigned char*, cairo_image_surface_get_data, (cairo_surface_t * s), (s),
                       nullptr)
KAVIRON_CAIRO_FUNCTION(int, cairo_image_surface_get_stride, (cairo_surface_t * s), (s), 0)
KAVIRON_CAIRO_FUNCTION(cairo_status_t, cairo_surface_status, (cairo_surface_t * s), (s),
                       CAIRO_STATUS_NO_MEMORY)
KAVIRON_CAIRO_PROCEDURE(cairo_surface_flush, (cairo_surface_t * s), (s))
KAVIRON_CAIRO_PROCEDURE(cairo_surface_mark_dirty, (cairo_surface_t * s), (s))
KAVIRON_CAIRO_PROCEDURE(cairo_surface_finish, (cairo_surface_t * s), (s))
KAVIRON_CAIRO_PROCEDURE(cairo_surface_destroy, (cairo_surface_t * s), (s))

// Drawing.
KAVIRON_CAIRO_FUNCTION(cairo_t*, cairo_create, (cairo_surface_t * target), (target), nullptr)
KAVIRON_CAIRO_FUNCTION(cairo_status_t, cairo_status, (cairo_t * cr), (cr), CAIRO_STATUS_NO_MEMORY)
KAVIRON_CAIRO_PROCEDURE(cairo_scale, (cairo_t * cr, double sx, double sy), (cr, sx, sy))
KAVIRON_CAIRO_PROCEDURE(cairo_set_source_rgb, (cairo_t * cr, double r, double g, double b),
                        (cr, r, g, b))
KAVIRON_CAIRO_PROCEDURE(cairo_mask, (cairo_t * cr, cairo_pattern_t* pattern), (cr, pattern))
KAVIRON_CAIRO_PROCEDURE(cairo_show_page, (cairo_t * cr), (cr))
KAVIRON_CAIRO_PROCEDURE(cairo_destroy, (cairo_t * cr), (cr))

// Patterns.
KAVIRON_CAIRO_FUNCTION(cairo_pattern_t*, cairo_pattern_create_for_surface,
                       (cairo_surface_t * surface), (surface), nullptr)
KAVIRON_CAIRO_PROCEDURE(cairo_pattern_set_filter, (cairo_pattern_t * p, cairo_filter_t filter),
                        (p, filter))
KAVIRON_CAIRO_PROCEDURE(cairo_pattern_set_matrix, (cairo_pattern_t * p, const cairo_matrix_t* m),
                        (p, m))
KAVIRON_CAIRO_PROCEDURE(cairo_pattern_destroy, (cairo_pattern_t * p), (p))
KAVIRON_CAIRO_PROCEDURE(cairo_matrix_init_translate, (cairo_matrix_t * m, double tx, double ty),
                        (m, tx, ty))
KAVIRON_CAIRO_FUNCTION(cairo_status_t, cairo_surface_set_mime_data,
                       (cairo_surface_t * s, const char* type, const unsigned char* data,
                        unsigned long length, cairo_destroy_func_t destroy, void* closure),
                       (s, type, data, length, destroy, closure), CAIRO_STATUS_NO_MEMORY)
