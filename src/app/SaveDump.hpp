#pragma once
#include <string>

#include "platform/core/SaveStore.hpp"

namespace app {

// Every stored key in byte order, as JSON: {"KEY": {"kind": "int", "value": 5}, …}. The account's
// credential shows only as its length ({"kind": "string", "length": 32}) unless `showSecrets`.
std::string SaveDumpJson(const platform::SaveStore& store, bool showSecrets);

}  // namespace app
