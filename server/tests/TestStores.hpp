#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Store.hpp"

namespace servertest {

// The stores every contract test runs against, by name.
inline const char* const kStoreKinds[] = {"Sqlite", "Postgres"};

// A fresh, empty store of the kind: a new SQLite file in the build tree, or a new database of the
// throwaway PostgreSQL. Null, with `skip` saying why, when PostgreSQL cannot be started here.
std::unique_ptr<server::Store> OpenFreshStore(const std::string& kind, std::string& skip);
// A file name in the build tree no other test uses; the file is removed when the tests end.
std::string UniqueTestFile(const std::string& stem, const std::string& extension = "");

}  // namespace servertest
