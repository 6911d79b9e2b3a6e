// Before the game starts: the page's services file (the campaign server's address and credentials),
// served beside the page as services.toml, is put where the game looks for it. A page served without
// one (an empty answer) has no campaign codes, as a desktop without the file.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  ENV['XDG_CONFIG_HOME'] = '/config';
  addRunDependency('atlas-services');
  fetch('services.toml', {cache: 'no-store', credentials: 'same-origin'})
    .then(function(response) { return response.ok ? response.text() : ''; })
    .catch(function() { return ''; })
    .then(function(text) {
      if (text) {
        FS.mkdirTree('/config/atlasrace');
        FS.writeFile('/config/atlasrace/services.toml', text);
      }
      removeRunDependency('atlas-services');
    });
});
