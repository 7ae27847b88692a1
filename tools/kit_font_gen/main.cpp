// SPDX-License-Identifier: GPL-2.0-or-later
// kit_font_gen PSF HERSHEY_DIR OUT_DIR
// Writes the kit's glyph tables (bitmap_8x8.cpp, triplex.cpp, small.cpp,
// sans_serif.cpp) into OUT_DIR from the 8 x 8 console font PSF and the
// Hershey fonts rowmant, rowmans and futural in HERSHEY_DIR.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "hershey_font.h"
#include "psf_font.h"
#include "table_writer.h"

namespace {

// Turns one console font and three Hershey fonts into C++ table sources, one output per input. The
// console font is read, checked and written first; the stroke jobs then follow in table order,
// each reading its font before writing. The first failure ends the run with status 1, and outputs
// finished before it stay in place.
std::string base_name(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool write_text(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  {
    // The inner scope closes the stream before the rename, so the final name only ever receives a
    // file whose text was written out in full.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // The explicit flush brings a late write error, such as a full disk, to light here; the
    // destructor would swallow it.
    if (!(out << text) || !out.flush()) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// The Hershey file name serves twice: to find the font in HERSHEY_DIR and as the source name
// handed to the table writer.
struct StrokeJob {
  const char* hershey_file;
  const char* out_file;
  const char* table_name;
  const char* description;
};

constexpr StrokeJob kStrokeJobs[] = {
    {"rowmant.jhf", "triplex.cpp", "kTriplexStrokes",
     "The triplex stroked font (font 1): Hershey's triplex roman, codes 32 to 126."},
    {"rowmans.jhf", "small.cpp", "kSmallStrokes",
     "The small stroked font (font 2): Hershey's simplex roman, codes 32 to 126."},
    {"futural.jhf", "sans_serif.cpp", "kSansSerifStrokes",
     "The sans-serif stroked font (font 3): Hershey's simplex sans-serif, codes 32 to 126."},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: kit_font_gen PSF HERSHEY_DIR OUT_DIR\n");
    return 2;
  }
  const std::string psf_path = argv[1], hershey_dir = argv[2], out_dir = argv[3];
  std::string error;
  fontgen::PsfFont psf;
  if (!fontgen::read_psf(psf_path, psf, error)) {
    std::fprintf(stderr, "kit_font_gen: %s\n", error.c_str());
    return 1;
  }
  // A version 1 font is always 8 wide, so there only the height can fail this test.
  if (psf.width != 8 || psf.height != 8) {
    std::fprintf(stderr, "kit_font_gen: %s is not an 8 x 8 font\n", psf_path.c_str());
    return 1;
  }
  if (!write_text(out_dir + "/bitmap_8x8.cpp",
                  fontgen::bitmap_table_source(psf, base_name(psf_path)))) {
    std::fprintf(stderr, "kit_font_gen: cannot write into %s\n", out_dir.c_str());
    return 1;
  }
  for (const StrokeJob& job : kStrokeJobs) {
    std::vector<fontgen::HersheyGlyph> glyphs;
    const std::string path = hershey_dir + "/" + job.hershey_file;
    if (!fontgen::read_hershey(path, glyphs, error)) {
      std::fprintf(stderr, "kit_font_gen: %s\n", error.c_str());
      return 1;
    }
    // Codes 32 to 126 need 126 - 32 + 1 = 95 glyphs; a longer font passes.
    if (glyphs.size() < 95) {
      std::fprintf(stderr, "kit_font_gen: %s holds fewer than 95 glyphs\n", path.c_str());
      return 1;
    }
    const fontgen::StrokeTableInfo info{job.table_name, job.description, job.hershey_file};
    if (!write_text(out_dir + "/" + job.out_file, fontgen::stroke_table_source(glyphs, info))) {
      std::fprintf(stderr, "kit_font_gen: cannot write into %s\n", out_dir.c_str());
      return 1;
    }
  }
  return 0;
}
