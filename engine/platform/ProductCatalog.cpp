/*
 * Turns catalogue JSON into a list of products plus a list of readable problems. Text goes through
 * parse(), which hands valid JSON to fromJson(), and that checks each entry and uses find() to
 * spot repeated ids. An entry without a usable id is left out, while smaller faults are only noted
 * and the product stays.
 */
#include "engine/platform/ProductCatalog.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// A missing key and a value that is not a string both give empty text, so callers need a single
// emptiness check.
std::string text(const json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

const ProductMetadata& CatalogProduct::metadataFor(std::string_view language) const {
  // Static, so the reference handed back for a product without texts stays valid after the call.
  static const ProductMetadata none;
  if (auto it = metadata.find(language); it != metadata.end()) return it->second;
  if (auto it = metadata.find("EN"); it != metadata.end()) return it->second;
  return none;
}

ProductCatalog ProductCatalog::parse(std::string_view jsonText) {
  // The last argument turns off exceptions: bad text gives a discarded value instead.
  const json root = json::parse(jsonText, nullptr, false);
  if (root.is_discarded()) {
    ProductCatalog c;
    c.problems.push_back("the catalogue is not valid JSON");
    return c;
  }
  return fromJson(root);
}

ProductCatalog ProductCatalog::fromJson(const json& root) {
  ProductCatalog c;
  if (!root.is_object() || !root.contains("products") || !root["products"].is_array()) {
    c.problems.push_back("the catalogue is not a JSON object with a \"products\" list");
    return c;
  }
  size_t index = 0;
  for (const json& p : root["products"]) {
    // The index counts rejected entries too, so "product 2" is the third entry of the list.
    const std::string where = fmt::format("product {}", index++);
    if (!p.is_object()) {
      c.problems.push_back(where + " is not an object");
      continue;
    }
    CatalogProduct product;
    product.id = text(p, "id");
    if (product.id.empty()) {
      c.problems.push_back(where + " has no \"id\"");
      continue;
    }
    // Looks only at products already accepted, so the first one with an id wins.
    if (c.find(product.id)) {
      c.problems.push_back(fmt::format("the id \"{}\" is used twice", product.id));
      continue;
    }
    const std::string type = text(p, "type");
    if (type == "nonconsumable") {
      product.type = ProductType::NonConsumable;
    } else if (type != "consumable") {
      // The product is still kept, with the default type Consumable; a missing type lands here as
      // empty text.
      c.problems.push_back(
          fmt::format("\"{}\": the type \"{}\" is neither consumable nor nonconsumable", product.id, type));
    }
    if (auto it = p.find("payouts"); it != p.end() && it->is_array()) {
      for (const json& pay : *it) {
        if (pay.is_object() && pay.contains("data") && pay["data"].is_string())
          product.payouts.push_back({text(pay, "type"), pay["data"].get<std::string>()});
        else
          c.problems.push_back(fmt::format("\"{}\": a payout without a \"data\" text", product.id));
      }
    }
    if (auto it = p.find("store"); it != p.end() && it->is_object()) {
      for (const auto& [language, m] : it->items()) {
        if (!m.is_object()) continue;
        product.metadata[language] = {text(m, "title"), text(m, "description"), text(m, "price")};
      }
    }
    c.products.push_back(std::move(product));
  }
  return c;
}

// The pointer leads into products, so changing that list can invalidate it.
const CatalogProduct* ProductCatalog::find(std::string_view id) const {
  for (const CatalogProduct& p : products)
    if (p.id == id) return &p;
  return nullptr;
}

}  // namespace engine
