// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/screen_fonts/emit.h"

#include <fstream>
#include <sstream>

namespace fontgen {
namespace {

// Builds C++ source text for glyph tables in memory and writes it out in one go. For each glyph
// the polygon arrays come first, then the dagesh array, then the record that points to them,
// because the generated code must declare a name before using it. A font's own glyphs become
// constants inside an unnamed namespace, followed by the font record. Shared glyphs are split into
// a header with extern declarations and the lookup table, and a source file with the data. Both
// paths use the same glyph text and the same file writer.
std::string polygon_data(const std::vector<PointI>& points) {
  std::ostringstream out;
  // The count includes the repeated first point. The triangle 0,0 4,0 4,4 becomes "4, 0,0, 4,0,
  // 4,4, 0,0". The list must not be empty, since its size is the divisor below.
  out << points.size() + 1 << ",";
  // Ten points a line, each as x,y; the last repeats the first.
  for (size_t i = 0; i <= points.size(); ++i) {
    const PointI& p = points[i % points.size()];
    if (points.size() >= 10 && i % 10 == 0) out << "\n   ";
    out << " " << p.x << "," << p.y << (i < points.size() ? "," : "");
  }
  return out.str();
}

std::string comment_lines(const std::string& text) {
  std::ostringstream out;
  std::istringstream in(text);
  std::string line;
  // Text that already starts with a space gets no second one, and an empty line becomes a bare
  // "//".
  while (std::getline(in, line))
    out << "//" << (line.empty() || line[0] == ' ' ? "" : " ") << line << "\n";
  return out.str();
}

// The polygons and the record of one glyph; the record is named prefix + name.
std::string glyph_code(const std::string& prefix, int code, const GlyphData& g, bool exported) {
  std::ostringstream out;
  const std::string base = prefix + g.name;
  out << comment_lines(g.name + " (" + std::to_string(code) + "): " + g.origin);
  unsigned mask = 0;
  for (size_t i = 0; i < g.shapes.size(); ++i) {
    out << "constexpr Polygon " << base << i << "[] = {" << polygon_data(g.shapes[i].points)
        << "};\n";
    // Bit i marks shape i as a hole: a solid, a hole and a solid give the mask 0x2.
    if (g.shapes[i].hole) mask |= 1u << i;
  }
  if (!g.dagesh.empty()) {
    out << "constexpr Polygon " << base << "Dagesh[] = {" << polygon_data(g.dagesh) << "};\n";
  }
  // A namespace-scope const is private to its source file by default. The shared glyphs get
  // external linkage from the extern declarations in the header that the generated source
  // includes, so the table there can take their addresses.
  out << (exported ? "const Glyph " : "constexpr Glyph ") << base << " = {{";
  // The record has five polygon slots, so a glyph can use at most five shapes. Unused slots become
  // nullptr.
  for (size_t i = 0; i < 5; ++i) {
    out << (i ? ", " : "") << (i < g.shapes.size() ? base + std::to_string(i) : "nullptr");
  }
  out << "}, " << (g.dagesh.empty() ? "nullptr" : base + "Dagesh") << ", " << g.advance << ", "
      << g.vowel_class << ", 0x" << std::hex << mask << std::dec << "};\n\n";
  return out.str();
}

bool write_file(const std::string& path, const std::string& text, std::string& error) {
  // Binary mode keeps the line ends as "\n" on every platform.
  std::ofstream file(path, std::ios::binary);
  file << text;
  // A file that did not open also ends up here, because writing to a failed stream leaves it
  // failed.
  if (!file) {
    error = path + ": cannot be written";
    return false;
  }
  return true;
}

const char* kLicence = "// SPDX-License-Identifier: GPL-2.0-or-later\n";

}  // namespace

bool write_font_table(const TableFile& table, const std::string& font_name, std::string& error) {
  std::ostringstream out;
  out << kLicence << comment_lines(table.description)
      << "#include \"display/fonts/font_builder.h\"\n"
      << "#include \"display/fonts/shared_glyphs.h\"\n\n"
      << "namespace hebrew {\nnamespace {\n\n// clang-format off\n";
  for (const auto& [code, g] : table.glyphs) out << glyph_code(table.prefix, code, g, false);
  out << "// clang-format on\n\nconstexpr fonts::FontEntry kOwnGlyphs[] = {\n";
  for (const auto& [code, g] : table.glyphs) {
    out << "    {" << code << ", &" << table.prefix << g.name << "},\n";
  }
  out << "};\n\n}  // namespace\n\n"
      << "constinit const ScreenFont " << font_name
      << " = fonts::make_font(kOwnGlyphs, fonts::kSharedGlyphs);\n\n"
      << "}  // namespace hebrew\n";
  return write_file(table.path, out.str(), error);
}

bool write_shared_table(const TableFile& table, const std::string& header_path,
                        std::string& error) {
  std::ostringstream header;
  header << kLicence
         << "// The Latin glyphs and vowel marks that both screen fonts share. Written by\n"
         << "// the screen font generator (tools/screen_fonts).\n"
         << "#pragma once\n\n#include \"display/fonts/font_builder.h\"\n\n"
         << "namespace hebrew::fonts {\n\n";
  for (const auto& [code, g] : table.glyphs) {
    header << "extern const Glyph " << table.prefix << g.name << ";\n";
  }
  header << "\n// clang-format off\ninline constexpr FontEntry kSharedGlyphs[] = {\n";
  for (const auto& [code, g] : table.glyphs) {
    header << "    {" << code << ", &" << table.prefix << g.name << "},\n";
  }
  header << "};\n// clang-format on\n\n}  // namespace hebrew::fonts\n";

  std::ostringstream out;
  out << kLicence << comment_lines(table.description)
      << "#include \"display/fonts/shared_glyphs.h\"\n\n"
      << "namespace hebrew::fonts {\n\n// clang-format off\n";
  for (const auto& [code, g] : table.glyphs) out << glyph_code(table.prefix, code, g, true);
  out << "// clang-format on\n\n}  // namespace hebrew::fonts\n";
  // If the header cannot be written, the source file is not attempted.
  return write_file(header_path, header.str(), error) && write_file(table.path, out.str(), error);
}

}  // namespace fontgen
