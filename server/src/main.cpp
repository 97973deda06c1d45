/*
 * Passes the arguments to ServerMain, leaving out the program name.
 */
#include "ServerMain.hpp"

int main(int argc, char** argv) {
  return server::ServerMain(std::vector<std::string>(argv + 1, argv + argc));
}
