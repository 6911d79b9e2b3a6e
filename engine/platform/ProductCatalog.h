#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a store shows of a product in one language.
struct ProductMetadata {
  std::string localizedTitle;
  std::string localizedDescription;
  std::string localizedPriceString;
};

// One payout of a product: its kind and the data text the game reads.
struct ProductPayout {
  std::string type;
  std::string data;
};

enum class ProductType { Consumable, NonConsumable };

// One product of the catalogue: its id, its type, its payouts (the first one is what the game credits)
// and its store texts per language ("EN", "TR", ...).
struct CatalogProduct {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::vector<ProductPayout> payouts;
  std::map<std::string, ProductMetadata, std::less<>> metadata;

  // The texts of `language`, else of "EN", else empty ones.
  const ProductMetadata& metadataFor(std::string_view language) const;
};

// The product catalogue of the game (assets/catalog.json):
//   {"products": [{"id": "...", "type": "consumable",
//                  "payouts": [{"type": "jokers", "data": "0 5 1 5 2 5"}],
//                  "store": {"EN": {"title": "...", "description": "...", "price": "$0.99"}, "TR": {...}}}]}
// Reading never throws: what is wrong is listed in `problems` and the products that could be read are kept.
struct ProductCatalog {
  std::vector<CatalogProduct> products;
  std::vector<std::string> problems;

  static ProductCatalog parse(std::string_view json);
  static ProductCatalog fromJson(const nlohmann::json& root);
  const CatalogProduct* find(std::string_view id) const;
};

}  // namespace engine
