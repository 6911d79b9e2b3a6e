/*
 * Reports the data manager's language to the page's JavaScript hook when it differs from the last
 * one told, doing nothing while no manager exists.
 */
#include "app/web/PageLanguage.h"

#include <emscripten/emscripten.h>

#include <string>

#include "game/content/DataManager.h"

EM_JS(void, atlas_page_language, (const char* name), {
  if (Module["onLanguage"]) Module["onLanguage"](UTF8ToString(name));
});

void PageLanguage::update() {
  const atlas::DataManager* data = atlas::DataManager::instance;
  if (!data || told_ == data->lang) return;
  told_ = data->lang;
  atlas_page_language(std::string(atlas::languageName(data->lang)).c_str());
}
