// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/ports_file.h"

#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/program_dirs.h"

namespace printing {
namespace {

using Kind = platform::PrinterDestination::Kind;

constexpr long kLongestFileBytes = 64 * 1024;
constexpr size_t kLongestPath = 4095;
constexpr const char* kNames[kPrinterPortCount] = {"LPT1", "LPT2", "LPT3", "LPT4",
                                                   "COM1", "COM2", "COM3", "COM4"};

// A carriage return is dropped at the end only, which lets files with CR LF line ends be read. The
// result is a view into the same bytes.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

int port_of(std::string_view name) {
  for (int port = 0; port < kPrinterPortCount; ++port) {
    const std::string_view known = kNames[port];
    if (name.size() != known.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i) {
      // Only a to z are folded, 'l' (108) to 'L' (76), because the known names are all capitals.
      const char c = name[i] >= 'a' && name[i] <= 'z' ? static_cast<char>(name[i] - 32) : name[i];
      same = c == known[i];
    }
    if (same) return port;
  }
  return -1;
}

bool has_prefix(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// A path the file names, as the program opens it; empty when unusable.
std::string path_of(std::string_view path, const std::string& folder) {
  // A path ending in a slash names a folder, which cannot be printed to.
  if (path.empty() || path.size() > kLongestPath || path.back() == '/') return {};
  return path.front() == '/' ? std::string(path) : folder + std::string(path);
}

// The destination a line's right side names. One that cannot be used is
// kept as refused, with the reason, so that the port sends nothing rather
// than send the job to its own device.
platform::PrinterDestination destination_of(std::string_view text, const std::string& folder) {
  const auto refused = [text](const char* reason) {
    std::string shown;
    for (const char c : text.substr(0, 200)) {
      const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
      shown += control ? '?' : c;
    }
    return platform::PrinterDestination{Kind::kRefused, shown, reason};
  };
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      return refused("the destination holds a control character");
    }
  }
  if (has_prefix(text, "cups:")) {
    const std::string queue(text.substr(5));
    if (!platform::is_plain_queue_name(queue)) {
      return refused("a queue name may hold only letters, digits, -, _ and .");
    }
    return {Kind::kQueue, queue, {}};
  }
  platform::PrinterDestination destination;
  if (has_prefix(text, "script:")) {
    destination = {Kind::kScript, path_of(text.substr(7), folder), {}};
  } else if (has_prefix(text, "/dev/")) {
    if (text.size() == 5) return refused("it names no device");
    destination = {Kind::kDevice, path_of(text, folder), {}};
  } else {
    destination = {Kind::kFile, path_of(text, folder), {}};
  }
  if (destination.target.empty()) return refused("it is not a file name the program can use");
  return destination;
}

}  // namespace

PortDestinations default_port_destinations() {
  PortDestinations destinations;
  for (int port = 0; port < kPrinterPortCount; ++port) {
    const std::string device = port < 4 ? "/dev/lp" : "/dev/ttyS";
    destinations[port] = {Kind::kDevice, device + std::to_string(port % 4), {}};
  }
  return destinations;
}

void read_ports_file(const uint8_t* data, size_t size, const std::string& folder,
                     PortDestinations& destinations) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // A byte-order mark, as editors that save UTF-8 may put first, is no part
  // of the first line.
  size_t start = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const int port = port_of(trimmed(line.substr(0, equals)));
    const std::string_view value = trimmed(line.substr(equals + 1));
    // A port given no destination keeps its own device.
    if (port >= 0 && !value.empty()) destinations[port] = destination_of(value, folder);
  }
}

PortDestinations load_port_destinations() {
  PortDestinations destinations = default_port_destinations();
  const std::string path = platform::kept_file_read_path(kPortsFileName);
  std::vector<uint8_t> bytes;
  bool cut = false;
  // A file that cannot be read is no error here: the job goes on with the default devices.
  if (!platform::read_whole_file(path, bytes, kLongestFileBytes, &cut)) return destinations;
  // A file cut at the limit loses its last, partial line.
  if (cut) {
    while (!bytes.empty() && bytes.back() != '\n') bytes.pop_back();
  }
  const size_t slash = path.find_last_of('/');
  // The slash is kept because path_of joins folder and path as they stand.
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  read_ports_file(bytes.data(), bytes.size(), folder, destinations);
  return destinations;
}

}  // namespace printing
