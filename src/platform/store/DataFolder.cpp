/*
 * Derives the data folder from the environment, with the user's account entry and then /tmp as
 * fallbacks for the home folder.
 */
#include "platform/store/DataFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace morvane {
namespace {

std::filesystem::path homeFolder() {
  // An empty HOME counts as unset; it would give a relative path.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
  return "/tmp";
}

}  // namespace

std::filesystem::path dataFolder() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else {
    base = homeFolder() / ".local" / "share";
  }
  return base / "Morvane";
}

}  // namespace morvane
