#include "app/SaveDump.hpp"

#include <nlohmann/json.hpp>

#include "boot/SaveKeys.hpp"

namespace app {

std::string SaveDumpJson(const platform::SaveStore& store, bool showSecrets) {
  // A sorted map: each key goes in by a search, not a scan of the keys before it.
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : store.Values()) {
    if (const auto* i = std::get_if<int32_t>(&value))
      out[key] = {{"kind", "int"}, {"value", *i}};
    else if (const auto* f = std::get_if<float>(&value))
      out[key] = {{"kind", "float"}, {"value", *f}};
    else if (const auto& s = std::get<std::string>(value); showSecrets || !boot::keys::IsSecret(key))
      out[key] = {{"kind", "string"}, {"value", s}};
    else
      out[key] = {{"kind", "string"}, {"length", s.size()}};
  }
  return out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
