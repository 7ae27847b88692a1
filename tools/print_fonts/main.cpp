// SPDX-License-Identifier: GPL-2.0-or-later
// The print font tool: draws the block (TRAD18) and script (KTAV18) print
// fonts from the Culmus faces at 18 points, for dot matrix printers (.E24:
// 360 dots per inch across, 180 down, a row a pin of a 24-pin head) and for
// laser printers (.300: 300 by 300), and writes them as print font files.
//   print_font_tool OUTPUT_DIR [SHEET_DIR [BLOCK_FACE SCRIPT_FACE]]
// With SHEET_DIR it also writes review sheets there (NAME_glyphs.png and
// NAME_marks1.png to NAME_marks4.png for each font).
#include <cstdio>
#include <iostream>
#include <string>

#include "tools/print_fonts/face.h"
#include "tools/print_fonts/font_writer.h"
#include "tools/print_fonts/glyph_set.h"
#include "tools/print_fonts/sheet.h"

namespace printfont {
namespace {

constexpr const char* kBlockFace = "/usr/share/fonts/truetype/culmus/SimpleCLM-Medium.ttf";
constexpr const char* kScriptFace =
    "/usr/share/fonts/type1/culmus-fancy/KtavYadCLM-MediumItalic.pfa";

struct Job {
  const char* file;
  const char* name;  // in the font descriptor
  bool script;
  Resolution resolution;
};

constexpr Job kJobs[] = {
    {"TRAD18R.E24", "Simple CLM 18", false, {360, 180}},
    {"KTAV18R.E24", "Ktav Yad CLM 18", true, {360, 180}},
    {"TRAD18R.300", "Simple CLM 18", false, {300, 300}},
    {"KTAV18R.300", "Ktav Yad CLM 18", true, {300, 300}},
};

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

int run(const std::string& out_dir, const std::string& sheet_dir, const std::string& block_path,
        const std::string& script_path) {
  const Face block(block_path), script(script_path);
  if (!block.ok() || !script.ok()) {
    std::cerr << "cannot open the faces " << block_path << " and " << script_path << "\n";
    return 1;
  }
  for (const Job& job : kJobs) {
    std::vector<FontGlyph> glyphs;
    std::string error;
    if (!build_glyphs(block, script, job.script, job.resolution, glyphs, error)) {
      std::cerr << job.file << ": " << error << "\n";
      return 1;
    }
    const std::vector<uint8_t> bytes =
        font_file(glyphs, FontDescription{job.name, job.script, job.resolution});
    const std::string path = out_dir + "/" + job.file;
    if (!write_file(path, bytes)) {
      std::cerr << "cannot write " << path << "\n";
      return 1;
    }
    std::cout << job.file << ": " << glyphs.size() << " glyphs, cell height " << cell_height(glyphs)
              << ", baseline " << baseline_row(glyphs) << ", " << bytes.size() << " bytes\n";
    if (!sheet_dir.empty() &&
        !write_sheets(glyphs, job.resolution, sheet_dir + "/" + job.file, error)) {
      std::cerr << error << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace
}  // namespace printfont

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3 && argc != 5) {
    std::cerr << "usage: print_font_tool OUTPUT_DIR [SHEET_DIR [BLOCK_FACE SCRIPT_FACE]]\n";
    return 2;
  }
  return printfont::run(argv[1], argc >= 3 ? argv[2] : "",
                        argc == 5 ? argv[3] : printfont::kBlockFace,
                        argc == 5 ? argv[4] : printfont::kScriptFace);
}
