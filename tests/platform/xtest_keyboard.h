// SPDX-License-Identifier: GPL-2.0-or-later
// A keyboard for tests and benchmarks that type into a real window: key
// presses and releases sent through the X server with its XTEST extension,
// as a person's keyboard sends them. Keys are named as the key scripts name
// them ("type akhah", "key Enter", "key F8", "key Ctrl+Left", "key Alt+0");
// characters are typed by the position of the key whose US keycap shows
// them, with Shift held where the keycap's upper character is meant. Held
// modifiers: Shift, Ctrl, the left Alt ("Alt+"), and the right Alt as the
// ISO level-3 key ("AltGr+").
#pragma once

#include <X11/Xlib.h>
#include <X11/keysym.h>

#if KAVIRON_HAVE_XTEST
#include <X11/extensions/XTest.h>
#endif

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace xtest {

// X key codes of the keys of a PC keyboard on a server with evdev key codes
// (the Linux input code plus 8), which is what Xvfb and Xorg use.
enum PcKey : unsigned {
  kEsc = 9,
  kBackspace = 22,
  kTab = 23,
  kEnter = 36,
  kLeftCtrl = 37,
  kLeftShift = 50,
  kLeftAlt = 64,
  kSpace = 65,
  kF1 = 67,  // F1 to F10 follow one another
  kF11 = 95,
  kF12 = 96,
  kRightAlt = 108,
  kHome = 110,
  kUp = 111,
  kPageUp = 112,
  kLeft = 113,
  kRight = 114,
  kEnd = 115,
  kDown = 116,
  kPageDown = 117,
  kInsert = 118,
  kDelete = 119,
};

// The main block's rows by their US keycaps, unshifted and shifted, and the
// key code of the row's first key; the keys of a row have codes one apart.
struct KeyRow {
  const char* lower;
  const char* upper;
  unsigned first;
};
constexpr KeyRow kKeyRows[] = {
    {"1234567890-=", "!@#$%^&*()_+", 10},
    {"qwertyuiop[]", "QWERTYUIOP{}", 24},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 38},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", 51},
};

// The key that types a character and whether Shift is held for it.
struct KeyPosition {
  unsigned code = 0;
  bool shift = false;
};

inline bool key_of_character(char c, KeyPosition& key) {
  if (c == ' ') return key = {kSpace, false}, true;
  for (const KeyRow& row : kKeyRows) {
    if (const char* at = std::strchr(row.lower, c); at && c) {
      return key = {row.first + static_cast<unsigned>(at - row.lower), false}, true;
    }
    if (const char* at = std::strchr(row.upper, c); at && c) {
      return key = {row.first + static_cast<unsigned>(at - row.upper), true}, true;
    }
  }
  return false;
}

// A key with the modifiers held for it.
struct Chord {
  std::vector<unsigned> modifiers;
  unsigned code = 0;
};

// The key that types a character, with Shift where it is held for it.
inline bool chord_of_character(char c, Chord& chord) {
  KeyPosition key;
  if (!key_of_character(c, key)) return false;
  chord = {key.shift ? std::vector<unsigned>{kLeftShift} : std::vector<unsigned>{}, key.code};
  return true;
}

// A key by its script name: Enter, Esc, Backspace, Tab, Space, the arrows,
// Home, End, PgUp, PgDn, Ins, Del, F1 to F12, or one character of the main
// block; any of these after "Shift+", "Ctrl+", "Alt+" or "AltGr+" (a letter
// after a modifier names its key: "Ctrl+A" is Ctrl with the A key).
inline bool chord_of_name(std::string name, Chord& chord) {
  chord = {};
  static const std::pair<const char*, unsigned> kModifiers[] = {
      {"Shift+", kLeftShift}, {"Ctrl+", kLeftCtrl}, {"AltGr+", kRightAlt}, {"Alt+", kLeftAlt}};
  for (bool again = true; again && name.size() > 1;) {
    again = false;
    for (const auto& [prefix, code] : kModifiers) {
      if (name.rfind(prefix, 0) == 0 && name.size() > std::strlen(prefix)) {
        chord.modifiers.push_back(code);
        name = name.substr(std::strlen(prefix));
        again = true;
      }
    }
  }
  static const std::pair<const char*, unsigned> kNamed[] = {
      {"Enter", kEnter},   {"Esc", kEsc},     {"Backspace", kBackspace},
      {"Tab", kTab},       {"Space", kSpace}, {"Up", kUp},
      {"Down", kDown},     {"Left", kLeft},   {"Right", kRight},
      {"Home", kHome},     {"End", kEnd},     {"PgUp", kPageUp},
      {"PgDn", kPageDown}, {"Ins", kInsert},  {"Del", kDelete},
      {"F11", kF11},       {"F12", kF12}};
  for (const auto& [key_name, code] : kNamed) {
    if (name == key_name) return chord.code = code, true;
  }
  if (name.size() >= 2 && name[0] == 'F') {
    const int n = std::atoi(name.c_str() + 1);
    if (n >= 1 && n <= 10 && name.substr(1) == std::to_string(n)) {
      return chord.code = kF1 + static_cast<unsigned>(n - 1), true;
    }
  }
  if (name.size() != 1) return false;
  char c = name[0];
  if (!chord.modifiers.empty() && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  std::vector<unsigned> held = chord.modifiers;
  if (!chord_of_character(c, chord)) return false;
  held.insert(held.end(), chord.modifiers.begin(), chord.modifiers.end());
  chord.modifiers = held;
  return true;
}

// How a person types: a key is held a few milliseconds, and the next one
// comes after a gap.
struct Pace {
  int hold_ms = 8;
  int gap_ms = 40;
};

class Keyboard {
 public:
  Keyboard() = default;
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;
  ~Keyboard() {
    if (display_) XCloseDisplay(display_);
  }

  // Connects to the X server. False, with the reason, when it cannot be
  // reached, has no XTEST, or numbers its keys other than a PC keyboard
  // with evdev codes. The right Alt is made the ISO level-3 key, as on a
  // desktop whose layout types a third character with it.
  bool open(const std::string& display_name, std::string& why) {
#if KAVIRON_HAVE_XTEST
    // A window that went away while it was looked at is no reason to end
    // the test's process, as Xlib's own handler would.
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    display_ = XOpenDisplay(display_name.c_str());
    if (!display_) return why = "cannot connect to " + display_name, false;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
      return why = "the X server has no XTEST extension", false;
    }
    if (XKeysymToKeycode(display_, XK_a) != 38 || XKeysymToKeycode(display_, XK_Escape) != kEsc) {
      return why = "the X server's key codes are not a PC keyboard's evdev codes", false;
    }
    make_right_alt_level3();
    return true;
#else
    (void)display_name;
    return why = "built without the XTEST library (libxtst-dev)", false;
#endif
  }
  ::Display* display() const {
    return display_;
  }
  Pace pace;

  void press(unsigned code) {
    send(code, true);
  }
  void release(unsigned code) {
    send(code, false);
  }

  // Presses the chord's modifiers, taps its key, releases them, and waits
  // the gap.
  void tap(const Chord& chord) {
    for (unsigned m : chord.modifiers) press(m), sleep_ms(2);
    press(chord.code);
    sleep_ms(pace.hold_ms);
    release(chord.code);
    for (auto m = chord.modifiers.rbegin(); m != chord.modifiers.rend(); ++m) {
      sleep_ms(2), release(*m);
    }
    sleep_ms(pace.gap_ms);
  }
  bool key(const std::string& name) {
    Chord chord;
    if (!chord_of_name(name, chord)) return false;
    tap(chord);
    return true;
  }
  bool type(const std::string& text) {
    for (char c : text) {
      Chord chord;
      if (!chord_of_character(c, chord)) return false;
      tap(chord);
    }
    return true;
  }

  // Types a key script's keys: "type TEXT", "key NAME" and "wait MS" (real
  // milliseconds). Each key is sent through around_key when one is given (a
  // test looks at the screen before and after it there). False, with the
  // line, at a line it cannot type.
  using KeyHook = std::function<void(const std::function<void()>& send)>;
  bool run(const std::string& script, std::string& bad_line, const KeyHook& around_key = {}) {
    const auto send = [&](const std::function<void()>& key) {
      if (around_key) {
        around_key(key);
      } else {
        key();
      }
    };
    size_t start = 0;
    while (start < script.size()) {
      size_t end = script.find('\n', start);
      if (end == std::string::npos) end = script.size();
      const std::string line = script.substr(start, end - start);
      start = end + 1;
      const size_t space = line.find(' ');
      const std::string verb = line.substr(0, space);
      const std::string arg = space == std::string::npos ? "" : line.substr(space + 1);
      Chord chord;
      if (verb == "type") {
        for (char c : arg) {
          if (!chord_of_character(c, chord)) return bad_line = line, false;
          send([&] { tap(chord); });
        }
      } else if (verb == "key") {
        if (!chord_of_name(arg, chord)) return bad_line = line, false;
        send([&] { tap(chord); });
      } else if (verb == "wait") {
        sleep_ms(std::atoi(arg.c_str()));
      } else if (!line.empty()) {
        return bad_line = line, false;
      }
    }
    return true;
  }

  static void sleep_ms(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }

 private:
  void send(unsigned code, bool down) {
#if KAVIRON_HAVE_XTEST
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    XFlush(display_);
#else
    (void)code, (void)down;
#endif
  }

  // The right Alt types ISO_Level3_Shift, held on the fifth modifier.
  void make_right_alt_level3() {
    KeySym level3 = XK_ISO_Level3_Shift;
    XChangeKeyboardMapping(display_, kRightAlt, 1, &level3, 1);
    XModifierKeymap* map = XGetModifierMapping(display_);
    map = XDeleteModifiermapEntry(map, kRightAlt, Mod1MapIndex);
    map = XInsertModifiermapEntry(map, kRightAlt, Mod5MapIndex);
    XSetModifierMapping(display_, map);
    XFreeModifiermap(map);
    XSync(display_, False);
  }

  ::Display* display_ = nullptr;
};

}  // namespace xtest
