// Test support: a fresh temporary game folder per test, and fatal errors caught inside the test.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/state_test.h"
#include "tools/bytes.h"

namespace testsupport {

// Resets the game's state, makes a temporary folder the game folder, clears the exit handlers,
// and makes the end of the process throw host::ProcessEnded instead of ending the test program.
class GameFolderTest : public StateTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The native path of a folder-relative path.
  std::string Native(const std::string& relative) const;
  void WriteFile(const std::string& relative, const tools::Bytes& data) const;
  void WriteText(const std::string& relative, const std::string& text) const;
  std::string ReadText(const std::string& relative) const;
  bool Exists(const std::string& relative) const;
  // Copies the game folder's graphics container into this folder and opens it as "c:\gfx\",
  // for screens that start the view window's default clip; closed again at TearDown.
  void UseGameGraphics();

  std::string folder_;
  bool ownsGfx_ = false;
};

// Copies a whole folder tree (the default game folder into a test's folder, say); links are
// copied as links.
void CopyFolder(const std::string& from, const std::string& to);

// Opens the data, graphics and clip containers of the game folder (their directories set to
// "c:\data\", "c:\gfx\" and "c:\flics\"); a container that is missing stays null.
void OpenGameContainers();

// Compares a text picture with the golden file at `relative` (from the source folder); with
// KV_UPDATE_GOLDEN set it writes the file afresh and skips the test.
void CompareWithGoldenText(const std::string& picture, const std::string& relative);

// Runs `body`, which must end the process through the fatal report; returns the exit code it
// ended with (-1 when it returned normally).
int RunToExit(const std::function<void()>& body);

// Runs `body`, expects the fatal report, and returns the error log's text ("" when none).
std::string ExpectFatal(const std::function<void()>& body);

}  // namespace testsupport
