// SPDX-License-Identifier: GPL-2.0-or-later
// libpng, which writes the screenshots, is loaded at the first screenshot,
// not when the program starts: binding it and the zlib it brings took about
// a fifth of a millisecond at every start, for a file most runs never
// write. Without libpng a screenshot cannot be made, and the program says
// the file could not be written.
//
// A new libpng call in platform/ needs its line here (the link says which
// is missing). Programs that link libpng themselves (the tests, the tools)
// get the same library from the same calls.
#include <png.h>

#include "platform/loaded_library.h"

namespace {

platform::LoadedLibrary g_png("libpng16.so.16");

}  // namespace

KAVIRON_STAND_IN(g_png, png_structp, png_create_write_struct,
                 (png_const_charp version, png_voidp error_context, png_error_ptr on_error,
                  png_error_ptr on_warning),
                 (version, error_context, on_error, on_warning), nullptr)
KAVIRON_STAND_IN(g_png, png_infop, png_create_info_struct, (png_const_structrp png), (png), nullptr)
KAVIRON_ENDING_STAND_IN(g_png, void, png_destroy_write_struct, (png_structpp png, png_infopp info),
                        (png, info), )
// Only ever called on a write struct, which the library made.
KAVIRON_STAND_IN(g_png, jmp_buf*, png_set_longjmp_fn,
                 (png_structrp png, png_longjmp_ptr jump, size_t jump_buffer_bytes),
                 (png, jump, jump_buffer_bytes), nullptr)
KAVIRON_STAND_IN(g_png, void, png_set_write_fn,
                 (png_structrp png, png_voidp context, png_rw_ptr write, png_flush_ptr flush),
                 (png, context, write, flush), )
KAVIRON_STAND_IN(g_png, png_voidp, png_get_io_ptr, (png_const_structrp png), (png), nullptr)
KAVIRON_STAND_IN(g_png, void, png_set_IHDR,
                 (png_const_structrp png, png_inforp info, png_uint_32 width, png_uint_32 height,
                  int bit_depth, int color_type, int interlace, int compression, int filter),
                 (png, info, width, height, bit_depth, color_type, interlace, compression,
                  filter), )
KAVIRON_STAND_IN(g_png, void, png_set_PLTE,
                 (png_structrp png, png_inforp info, png_const_colorp palette, int colors),
                 (png, info, palette, colors), )
KAVIRON_STAND_IN(g_png, void, png_write_info, (png_structrp png, png_const_inforp info),
                 (png, info), )
KAVIRON_STAND_IN(g_png, void, png_write_row, (png_structrp png, png_const_bytep row), (png, row), )
KAVIRON_STAND_IN(g_png, void, png_write_end, (png_structrp png, png_inforp info), (png, info), )
