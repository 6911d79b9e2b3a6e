#include "engine/web/BrowserSave.h"

#include <emscripten/emscripten.h>

#include "engine/io/Prefs.h"

// FS.syncfs copies every changed file of the IDBFS folder into IndexedDB. Copies run one at a time; what
// is written during one is picked up by the next.
EM_JS(void, atlas_sync_save, (), {
  var state = Module['atlasSave'] || (Module['atlasSave'] = {busy : false, again : false});
  if (state.busy) {
    state.again = true;
    return;
  }
  state.busy = true;
  var copy = function() {
    FS.syncfs(
        false, function(error) {
          if (error) console.error('[error] The save could not be kept in the browser: ' + error);
          if (state.again) {
            state.again = false;
            copy();
          } else {
            state.busy = false;
            if (Module['onSaveKept']) Module['onSaveKept']();
          }
        });
  };
  copy();
});

namespace engine {

void BrowserSave::keep(Prefs& prefs) {
  prefs.setAfterWrite([] { sync(); });
}

void BrowserSave::sync() { atlas_sync_save(); }

}  // namespace engine
