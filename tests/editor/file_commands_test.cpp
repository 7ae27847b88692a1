// SPDX-License-Identifier: GPL-2.0-or-later
// Choosing a file by pattern, and the File menu's commands with their
// questions, run through key scripts on the headless screen. Every dialog
// drops the keys typed before it opens, so each answer waits a moment first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/document_file.h"
#include "editor/file_chooser.h"
#include "editor/file_commands.h"
#include "editor/file_menu.h"
#include "editor/name_pattern.h"
#include "platform/directory.h"
#include "platform/files.h"
#include "tests/editor/buffer_fixture.h"
#include "tests/harness/script_steps.h"

namespace {

using script::answer;

using editor_test::BufferScreen;
using toolkit::MenuResult;

// Answers one dialog: a moment, then the keys.
const std::string kEnter = answer("key Enter\n");

// A folder of document files for a test.
std::string folder_with(const std::string& name, const std::vector<std::string>& files) {
  // Names are appended straight to the folder, which therefore ends with a slash. Every file holds
  // one soft line, the letter t, and reads back as "t|s".
  const std::string dir = harness::scratch_dir("files-" + name);
  for (const std::string& file : files) harness::write_text_file(dir + file, "\x80\n \n");
  return dir;
}

std::string chosen(const std::string& start) {
  toolkit::ScreenRestore restore = toolkit::ScreenRestore::kRestored;
  return editor::choose_file(start, restore).path;
}

// Letter case is ignored, and a star may stand for no characters at all. A pattern ending in ".*"
// also takes a name without a dot: "LETTER.*" matches LETTER but not LETTERS, where another letter
// follows instead of a dot or the end.
TEST(NamePattern, MatchesAsTheFileListsDo) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"*.KAV", "lesson4.kav", true},
      {"*.KAV", "A.KAV", true},
      {"*.KAV", "a.kavx", false},
      {"*.kav", "NOTES.KAV", true},
      {"?.KAV", "A.KAV", true},
      {"?.KAV", "AB.KAV", false},
      {"*.*", "README", true},
      {"*.*", "a.b.c", true},
      {"LETTER.*", "LETTER", true},
      {"LETTER.*", "LETTERS", false},
      {"L*R", "LETTER", true},
      {"L*R", "LETTERS", false},
      {"*", "x.y", true},
      {"", "a", false},
      {"a**b", "ab", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(editor::name_matches(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

TEST(ChooseFile, SeveralMatchesAreListedByNameToPickFrom) {
  const std::string dir = folder_with("several", {"b.kav", "A.KAV", "c.txt", ".hidden.kav"});
  platform::make_directories(dir + "d.kav");
  BufferScreen screen(false, kEnter + answer("shot $DIR/list.png\nkey Down\nkey Enter\n"));
  // The first Enter accepts the pattern, then Down and Enter take the second name. Were
  // .hidden.kav listed, it would sort first and Down would stop at A.KAV. The folder d.kav would
  // come after b.kav, so the picture is what would show it.
  EXPECT_EQ(chosen(dir + "*.KAV"), dir + "b.kav");
  EXPECT_EQ(harness::compare_with_golden(screen.dir() + "list.png", "editor_file_list"), "");
}

TEST(ChooseFile, OneMatchIsChosenWithoutAMenu) {
  const std::string dir = folder_with("one", {"A.KAV", "B.TXT"});
  // One answer is scripted, for the pattern dialog; the single match needs no second one. The
  // result carries the name as it is on disk, A.KAV, not in the pattern's letter case.
  BufferScreen screen(false, kEnter);
  EXPECT_EQ(chosen(dir + "*.kav"), dir + "A.KAV");
}

// Each block has its own screen and key script, sized to the dialogs that its way out opens. Where
// a message follows the pattern, a second Enter closes it.
TEST(ChooseFile, NothingChosen) {
  const std::string dir = folder_with("none", {"A.TXT"});
  {
    BufferScreen screen(false, kEnter + kEnter);
    EXPECT_EQ(chosen(dir + "*.KAV"), "") << "no file matches";
  }
  {
    BufferScreen screen(false, answer("key Esc\n"));
    EXPECT_EQ(chosen(dir + "*.KAV"), "") << "Esc at the pattern";
  }
  {
    // Two matching files are needed here, since a single one would be chosen without opening the
    // list.
    const std::string many = folder_with("esc", {"A.KAV", "B.KAV"});
    BufferScreen screen(false, kEnter + answer("key Esc\n"));
    EXPECT_EQ(chosen(many + "*.KAV"), "") << "Esc in the list";
  }
  {
    // The folder's path and a long name pass the 79 characters of a path.
    const std::string name = std::string(80, 'n') + ".KAV";
    // The name alone has 84 characters, so the result does not depend on how long the scratch
    // folder's path is. As the single match it is picked without a list and then refused with a
    // message.
    const std::string long_dir = folder_with("long", {name});
    BufferScreen screen(false, kEnter + kEnter);
    EXPECT_EQ(chosen(long_dir + "*.KAV"), "") << "a path too long";
  }
}

TEST(ChooseFile, GivesThePatternAsTheUserLeftIt) {
  const std::string dir = folder_with("typed", {"A.KAV"});
  // End goes onto the last character, which the typed V replaces.
  BufferScreen screen(false, answer("key End\ntype V\nkey Enter\n"));
  toolkit::ScreenRestore restore = toolkit::ScreenRestore::kRestored;
  const editor::ChosenFile chosen = editor::choose_file(dir + "*.KAX", restore);
  EXPECT_EQ(chosen.path, dir + "A.KAV");
  EXPECT_EQ(chosen.pattern, dir + "*.KAV");
}

TEST(FileCommands, OpenKeepsThePatternAFileWasChosenWith) {
  const std::string dir = folder_with("setting", {"A.KAV"});
  {
    BufferScreen screen(false, answer("key End\ntype V\nkey Enter\n"));
    screen.session().search_pattern = dir + "*.KAX";
    EXPECT_EQ(editor::open_command(screen.session()), MenuResult::kClose);
    EXPECT_EQ(screen.session().search_pattern, dir + "*.KAV");
  }
  {
    BufferScreen screen(false, kEnter + kEnter);
    screen.session().search_pattern = dir + "*.TXT";
    EXPECT_EQ(editor::open_command(screen.session()), MenuResult::kStay);
    EXPECT_EQ(screen.session().search_pattern, dir + "*.TXT") << "nothing was chosen";
  }
}

TEST(ChooseFile, TextFilesAreListedWhenThePatternAsksForThem) {
  const std::string dir = harness::scratch_dir("text-chooser");
  for (const char* name : {"psalm.txt", "B.KAV", "notes.TXT"}) {
    harness::write_text_file(dir + name, "\n");
  }
  editor_test::BufferScreen screen(false, "wait 50\nkey Enter\nwait 50\nkey Down\nkey Enter\n");
  toolkit::ScreenRestore restore = toolkit::ScreenRestore::kRestored;
  EXPECT_EQ(editor::choose_file(dir + "*.txt", restore).path, dir + "psalm.txt");
}

TEST(ChooseFile, AtMost249NamesAreListed) {
  std::vector<std::string> files;
  for (int i = 0; i < 260; ++i) {
    const std::string number = std::to_string(1000 + i);
    files.push_back("F" + number + ".KAV");
  }
  const std::string dir = folder_with("many", files);
  std::string pages;
  for (int i = 0; i < 30; ++i) pages += "key PgDn\n";
  // The last page shows the last nine names; its ninth is the last listed.
  BufferScreen screen(false, kEnter + answer(pages + "type 9\nkey Enter\n"));
  EXPECT_EQ(chosen(dir + "*.KAV"), dir + "F1248.KAV");
}

TEST(FileCommands, OpenAsksToSaveAndEscLeavesEverything) {
  BufferScreen screen(false, answer("shot $DIR/question.png\nkey Esc\n"));
  screen.fill({{"abc"}});
  screen.document().set_name("LETTER.KAV");
  screen.document().set_modified(true);
  EXPECT_EQ(editor::open_command(screen.session()), MenuResult::kStay);
  EXPECT_EQ(screen.describe(), "abc|s");
  EXPECT_EQ(screen.document().name(), "LETTER.KAV");
  EXPECT_TRUE(screen.document().modified());
  EXPECT_FALSE(screen.session().text_redraw_pending);
  EXPECT_EQ(harness::compare_with_golden(screen.dir() + "question.png", "editor_save_question"),
            "");
}

TEST(FileCommands, OpenReadsTheChosenFile) {
  const std::string dir = folder_with("open", {"A.KAV"});
  BufferScreen screen(false, kEnter);
  screen.session().search_pattern = dir + "*.KAV";
  EXPECT_EQ(editor::open_command(screen.session()), MenuResult::kClose);
  EXPECT_EQ(screen.document().name(), dir + "A.KAV");
  EXPECT_EQ(screen.describe(), "t|s");
  EXPECT_TRUE(screen.session().text_redraw_pending);
}

TEST(FileCommands, SaveOfAnUnnamedDocument) {
  const std::string dir = folder_with("save", {"OLD.KAV"});
  {
    // The overwrite declined: nothing is written and the document stays
    // unnamed, so the next Save asks for a name again.
    BufferScreen screen(
        false, answer("type " + dir + "OLD.KAV\nkey Enter\n") + answer("type n\nkey Enter\n"));
    screen.fill({{"abc"}});
    screen.document().set_modified(true);
    EXPECT_EQ(editor::save_command(screen.session()), MenuResult::kStay);
    EXPECT_EQ(screen.document().name(), "");
    EXPECT_EQ(harness::read_text_file(dir + "OLD.KAV"), "\x80\n \n");
    EXPECT_TRUE(screen.document().modified());
  }
  {
    BufferScreen screen(false, answer("type " + dir + "NEW.KAV\nkey Enter\n"));
    screen.fill({{"abc"}});
    screen.document().set_modified(true);
    EXPECT_EQ(editor::save_command(screen.session()), MenuResult::kClose);
    EXPECT_EQ(screen.document().name(), dir + "NEW.KAV");
    EXPECT_EQ(harness::read_text_file(dir + "NEW.KAV"), "\x99\x90\x81\n   \n");
    EXPECT_FALSE(screen.document().modified());
  }
  {
    BufferScreen screen(false, answer("key Esc\n"));
    EXPECT_EQ(editor::save_command(screen.session()), MenuResult::kStay) << "Esc at the name";
    EXPECT_EQ(screen.document().name(), "");
  }
}

TEST(FileCommands, SaveAs) {
  const std::string dir = folder_with("save-as", {"OTHER.KAV"});
  {
    BufferScreen screen(false, answer("key Esc\n"));
    screen.document().set_name(dir + "MINE.KAV");
    EXPECT_EQ(editor::save_as_command(screen.session()), MenuResult::kStay);
    EXPECT_EQ(screen.document().name(), dir + "MINE.KAV") << "Esc keeps the old name";
    EXPECT_FALSE(platform::path_exists(dir + "MINE.KAV"));
  }
  {
    // The current name is offered; Enter saves under it, and as the file
    // exists the overwrite is asked first.
    BufferScreen screen(false, kEnter + answer("type n\nkey Enter\n"));
    screen.document().set_name(dir + "OTHER.KAV");
    EXPECT_EQ(editor::save_as_command(screen.session()), MenuResult::kStay);
    EXPECT_EQ(screen.document().name(), dir + "OTHER.KAV");
    EXPECT_EQ(harness::read_text_file(dir + "OTHER.KAV"), "\x80\n \n");
  }
  {
    // Backspaces over "MINE.KAV" and types the new name.
    std::string keys;
    for (int i = 0; i < 8; ++i) keys += "key Backspace\n";
    BufferScreen screen(false, answer("key End\nkey Right\n" + keys + "type NEW.KAV\nkey Enter\n"));
    screen.fill({{"c"}});
    screen.document().set_name(dir + "MINE.KAV");
    EXPECT_EQ(editor::save_as_command(screen.session()), MenuResult::kClose);
    EXPECT_EQ(screen.document().name(), dir + "NEW.KAV");
    EXPECT_EQ(harness::read_text_file(dir + "NEW.KAV"), "\x81\n \n");
  }
}

TEST(FileCommands, NewEmptiesTheBufferAfterTheSaveQuestion) {
  BufferScreen screen(false, answer("type n\nkey Enter\n"));
  screen.fill({{"abc"}, {"b"}});
  screen.document().set_name("LETTER.KAV");
  screen.document().set_modified(true);
  EXPECT_EQ(editor::new_command(screen.session()), MenuResult::kClose);
  EXPECT_EQ(screen.describe(), "|s");
  EXPECT_EQ(screen.document().name(), "");
  EXPECT_FALSE(screen.document().modified());
  EXPECT_TRUE(screen.session().text_redraw_pending);
  EXPECT_FALSE(platform::path_exists("LETTER.KAV")) << "not saved";
}

TEST(FileCommands, ChangeDirectory) {
  // The current directory belongs to the whole process, so it is kept here and put back at the end
  // for the tests that follow.
  const std::string start = platform::current_directory();
  const std::string dir = folder_with("cd", {});
  // The current directory is offered; Del takes it away a character at a time.
  const auto erase = [](size_t length) {
    std::string keys;
    for (size_t i = 0; i < length; ++i) keys += "key Del\n";
    return keys;
  };
  // One script serves both commands. By the second, the directory on offer is dir without its
  // closing slash, hence dir.size() - 1. The last answer closes the message about the failed
  // change.
  BufferScreen screen(false,
                      answer(erase(start.size()) + "type " + dir + "\nkey Enter\n") +
                          answer(erase(dir.size() - 1) + "type /nonexistent/x\nkey Enter\n") +
                          answer("shot $DIR/cannot.png\nkey Enter\n"));
  EXPECT_EQ(editor::change_directory_command(), MenuResult::kClose);
  EXPECT_EQ(platform::current_directory() + "/", dir);
  // The command returns kClose even when the change fails, so the directory is what tells success
  // from failure.
  EXPECT_EQ(editor::change_directory_command(), MenuResult::kClose);
  EXPECT_EQ(platform::current_directory() + "/", dir) << "a failed change stays";
  EXPECT_EQ(harness::compare_with_golden(screen.dir() + "cannot.png", "editor_cannot_change"), "");
  platform::change_directory(start);
}

TEST(FileMenu, ItsItemsAndWhatClosesIt) {
  {
    BufferScreen screen(false, answer("shot $DIR/menu.png\nkey Esc\n"));
    screen.fill({{"abc"}});
    EXPECT_EQ(editor::file_menu(screen.session()), MenuResult::kStay);
    EXPECT_EQ(harness::compare_with_golden(screen.dir() + "menu.png", "editor_file_menu"), "");
  }
  {
    BufferScreen screen(false, answer("type 6\nkey Enter\n"));
    EXPECT_EQ(editor::file_menu(screen.session()), MenuResult::kClose) << "Previous menu";
  }
  {
    BufferScreen screen(false, answer("type 2\nkey Enter\n"));
    screen.fill({{"abc"}});
    EXPECT_EQ(editor::file_menu(screen.session()), MenuResult::kClose) << "New";
    EXPECT_EQ(screen.describe(), "|s");
  }
}

}  // namespace
