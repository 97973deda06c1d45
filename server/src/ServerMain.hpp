#pragma once
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.hpp"
#include "Store.hpp"

namespace server {

// The chosen store, opened; throws StoreError saying why it cannot be.
std::unique_ptr<Store> OpenStore(const StoreChoice& choice, int connections);

// The operators' commands on a store: their report goes to `out`. Exit status 0, or 1 when the
// player does not exist.
int RunOperatorCommand(const Command& command, Store& store, std::string& out);

// The whole program: exit 0, 1 on a failure at run time, 2 on a usage error.
int ServerMain(const std::vector<std::string>& args);

}  // namespace server
