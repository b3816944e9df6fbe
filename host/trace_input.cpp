#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "host/events.h"
#include "host/host.h"

namespace host {
namespace {

std::string fedList;        // the list the entries below belong to
std::vector<size_t> fedAt;  // where in it the entries already fed start

void Feed(const std::string& input) {
  char keyName[32];
  int x = 0, y = 0;
  if (std::sscanf(input.c_str(), "key %31[^\n]", keyName) == 1) {
    FeedKey(keyName, true);
    // A letter or digit key types its character too, as a press without Shift does.
    if (keyName[1] == '\0' && std::isalnum(static_cast<unsigned char>(keyName[0]))) {
      const char typed[2] = {static_cast<char>(std::tolower(static_cast<unsigned char>(keyName[0]))), '\0'};
      FeedText(typed);
    }
    FeedKey(keyName, false);
  } else if (std::sscanf(input.c_str(), "click %d %d", &x, &y) == 2) {
    FeedMouseMove(x, y);
    FeedMouseButton(MouseButton::kLeft, true, x, y);
    FeedMouseButton(MouseButton::kLeft, false, x, y);
  }
}

}  // namespace

void ForgetFedTraceInput() {
  fedList.clear();
  fedAt.clear();
}

void FeedInputForTrace(const std::string& line) {
  const std::string& list = Options().traceInput;
  if (list != fedList) {
    fedList = list;
    fedAt.clear();
  }
  for (size_t at = 0; at < list.size();) {
    size_t end = list.find(';', at);
    if (end == std::string::npos) end = list.size();
    const size_t equals = list.find('=', at);
    if (equals < end && list.compare(at, equals - at, line) == 0 &&
        std::find(fedAt.begin(), fedAt.end(), at) == fedAt.end()) {
      fedAt.push_back(at);
      Feed(list.substr(equals + 1, end - equals - 1));
      return;
    }
    at = end + 1;
  }
}

}  // namespace host
