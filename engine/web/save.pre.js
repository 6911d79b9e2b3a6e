// Before the game starts: the save folder is kept in the browser's database (IndexedDB), and what it
// held at the end of the last visit is loaded into the page's file system first.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('atlas-save');
  FS.syncfs(true, function(error) {
    if (error) console.warn('[warning] The browser keeps no save for this page (' + error + '): progress lasts until the page closes');
    removeRunDependency('atlas-save');
  });
});
