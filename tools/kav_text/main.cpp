// SPDX-License-Identifier: GPL-2.0-or-later
// kav_text OUT_DIR SOURCE...
// Writes the program's text files from their UTF-8 sources: NAME.KAV.txt
// becomes the document file OUT_DIR/NAME.KAV, NAME.HLP.txt the help file
// OUT_DIR/NAME.HLP. Fails, writing nothing for that source, when a source
// holds what its file cannot show.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/files.h"
#include "tools/kav_text/document_source.h"
#include "tools/kav_text/help_source.h"

namespace {

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Converts one source; returns false after printing why it failed.
bool convert(const std::string& source_path, const std::string& out_dir) {
  const size_t slash = source_path.find_last_of('/');
  const std::string base = slash == std::string::npos ? source_path : source_path.substr(slash + 1);
  if (!ends_with(base, ".KAV.txt") && !ends_with(base, ".HLP.txt")) {
    std::fprintf(stderr, "kav_text: %s: not a NAME.KAV.txt or NAME.HLP.txt source\n",
                 source_path.c_str());
    return false;
  }
  const std::string name = base.substr(0, base.size() - 4);
  std::vector<uint8_t> bytes;
  if (!platform::read_whole_file(source_path, bytes, 1 << 20)) {
    std::fprintf(stderr, "kav_text: cannot read %s\n", source_path.c_str());
    return false;
  }
  const std::string_view source(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  kavtext::Messages messages{base, {}};
  std::string file;
  const bool ok = ends_with(name, ".KAV") ? kavtext::compile_document(source, file, messages)
                                          : kavtext::compile_help(source, file, messages);
  for (const std::string& message : messages.list) std::fprintf(stderr, "%s\n", message.c_str());
  if (!ok) return false;
  const std::string out_path = out_dir + "/" + name;
  std::string error;
  if (!platform::write_file_atomic(out_path, file.data(), static_cast<long>(file.size()), &error)) {
    std::fprintf(stderr, "kav_text: cannot write %s: %s\n", out_path.c_str(), error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: kav_text OUT_DIR SOURCE...\n");
    return 2;
  }
  bool ok = true;
  for (int i = 2; i < argc; ++i) ok = convert(argv[i], argv[1]) && ok;
  return ok ? 0 : 1;
}
