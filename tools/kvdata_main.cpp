// kvdata build <folder>: builds the default game folder and checks it.
// kvdata check <folder>: checks a built game folder.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/hooks.h"
#include "tools/generators.h"

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "build") != 0 && std::strcmp(argv[1], "check") != 0)) {
    std::fprintf(stderr, "usage: kvdata build|check <game folder>\n");
    return 2;
  }
  InstallHooks();
  std::string why;
  bool build = std::strcmp(argv[1], "build") == 0;
  bool ok = build ? tools::BuildGameFolder(argv[2], why) : tools::CheckGameFolder(argv[2], why);
  if (!ok) {
    std::fprintf(stderr, "kvdata: %s\n", why.c_str());
    return 1;
  }
  return 0;
}
