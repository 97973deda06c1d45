#include <cstdio>

#include "app/App.hpp"
#include "app/CommandLine.hpp"

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::fprintf(stderr, "valdrune: %s\n\n%s", parsed.error.c_str(), app::Usage().c_str());
    return 2;
  }
  if (parsed.options->help) {
    std::printf("%s", app::Usage().c_str());
    return 0;
  }
  if (parsed.options->version) {
    std::printf("valdrune %s\n", VALDRUNE_VERSION);
    return 0;
  }
  app::App game(*parsed.options);
  return game.Run();
}
