// Folders of assets the page fetches apart from its main data, so that a visit downloads only what it
// uses (see app/web/pack.mjs): Module.atlasPacks.load(NAME) fetches NAME.pack beside the page and
// unpacks it into /assets/NAME, once; a file read before its pack has arrived is empty, as a picture
// that cannot be decoded.
Module['atlasPacks'] = {
  loaded: {},
  load: function(name) {
    var packs = Module['atlasPacks'];
    if (packs.loaded[name]) return packs.loaded[name];
    packs.loaded[name] = fetch(name + '.pack')
      .then(function(response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      })
      .then(function(buffer) {
        var bytes = new Uint8Array(buffer);
        var length = new DataView(buffer).getUint32(0, true);
        var index = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + length)));
        var at = 4 + length;
        var folder = '/assets/' + name;
        FS.mkdirTree(folder);
        index.forEach(function(entry) {
          FS.writeFile(folder + '/' + entry[0], bytes.subarray(at, at + entry[1]));
          at += entry[1];
        });
        console.log('[info] ' + name + ': ' + index.length + ' files arrived');
      })
      .catch(function(error) {
        delete packs.loaded[name];
        console.error('[error] The assets ' + name + ' did not arrive (' + error.message + ')');
      });
    return packs.loaded[name];
  }
};
// Before the game starts, every file of every pack is there (packs.json lists them), empty until its
// pack has arrived, so that the game knows the files that are on their way; the packs named in
// Module.startPacks arrive first.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  addRunDependency('atlas-packs');
  fetch('packs.json')
    .then(function(response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.json();
    })
    .then(function(manifest) {
      Object.keys(manifest).forEach(function(name) {
        FS.mkdirTree('/assets/' + name);
        manifest[name].forEach(function(file) { FS.writeFile('/assets/' + name + '/' + file, new Uint8Array(0)); });
      });
    })
    .catch(function(error) { console.error('[error] The list of asset packs did not arrive (' + error.message + ')'); })
    .then(function() {
      return Promise.all((Module['startPacks'] || []).map(function(name) { return Module['atlasPacks'].load(name); }));
    })
    .then(function() { removeRunDependency('atlas-packs'); });
});
