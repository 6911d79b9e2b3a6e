// The page around the game: the loading bar while the game and its assets arrive, the page's address as
// the game's options, the game's log in the console, the text box for the phone's keyboard, and
// window.atlas for scripts and tests (the automation protocol).
(function () {
  'use strict';

  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.querySelector('#bar div');
  const progress = document.getElementById('bar');
  const status = document.getElementById('status');
  const textBox = document.getElementById('text');

  // The page speaks before the game's own texts are loaded: in the browser's language, English or Turkish.
  const turkish = (navigator.language || '').toLowerCase().startsWith('tr');
  const words = turkish
    ? { loading: 'Yükleniyor…', starting: 'Başlıyor…', failed: 'Oyun başlatılamadı:' }
    : { loading: 'Loading…', starting: 'Starting…', failed: 'The game cannot start:' };
  status.textContent = words.loading;

  // ?seed=7&scene=GameScreen&country=4&pro&quiet: the options the desktop game takes on its command line;
  // fixedScale keeps the 3D picture at its full share while the page is played.
  const params = new URLSearchParams(location.search);
  const args = [];
  for (const key of ['seed', 'scene', 'country']) if (params.has(key)) args.push('--' + key, params.get(key));
  for (const flag of ['pro', 'quiet']) if (params.has(flag)) args.push('--' + flag);
  if (params.has('fixedScale')) args.push('--fixed-scale');

  let ready = false;
  function showProgress(fraction) {
    const percent = Math.round(Math.max(0, Math.min(1, fraction)) * 100);
    bar.style.width = percent + '%';
    progress.setAttribute('aria-valuenow', String(percent));
  }
  function fail(message) {
    status.textContent = words.failed + ' ' + message;
    status.classList.add('error');
  }
  // The game's log lines start with their level; errors and warnings go to the console as such.
  function log(line) {
    if (line.startsWith('[error]')) {
      console.error(line);
      if (!ready) fail(line.slice(8));
    } else if (line.startsWith('[warning]')) {
      console.warn(line);
    } else {
      console.log(line);
    }
  }

  // The neighbour maps of the language last played in (English on a first visit) come with the game;
  // those of the other language only when the player changes to it.
  const LANGUAGE_KEY = 'atlasrace-language';
  const remembered = (function () {
    try {
      return localStorage.getItem(LANGUAGE_KEY);
    } catch (e) {
      return null;
    }
  })();

  const Module = {
    arguments: args,
    startPacks: ['Neighbour' + (remembered === 'TR' ? 'TR' : 'EN')],
    onLanguage: function (name) {
      Module.atlasPacks.load('Neighbour' + name);
      try {
        localStorage.setItem(LANGUAGE_KEY, name);
      } catch (e) {
        // A page without storage fetches the maps again on the next visit.
      }
    },
    canvas: canvas,
    print: log,
    printErr: log,
    // "Downloading data... (loaded/total)" while the assets arrive.
    setStatus: function (text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m && Number(m[2]) > 0) showProgress(Number(m[1]) / Number(m[2]));
      else if (text === '') status.textContent = words.starting;
    },
    onGameReady: function () {
      ready = true;
      showProgress(1);
      loading.classList.add('done');
    },
    onTextFocus: function (on) {
      if (on) {
        textBox.value = '';
        textBox.focus({ preventScroll: true });
      } else {
        textBox.blur();
      }
    },
    onAbort: function (what) {
      fail(String(what));
    },
  };
  window.Module = Module;

  textBox.addEventListener('input', function () {
    const typed = textBox.value;
    textBox.value = '';
    if (typed) Module.ccall('atlas_type_text', null, ['string'], [typed]);
  });

  // window.atlas.command({do: 'state'}) answers one automation request (see the README).
  window.atlas = {
    command: function (request) {
      return JSON.parse(Module.ccall('atlas_command', 'string', ['string'], [JSON.stringify(request)]));
    },
    isReady: function () {
      return ready;
    },
    // The 3D picture's share of the screen's width and height (render.autoScale may lower it).
    renderScale: function () {
      return Module.ccall('atlas_render_scale', 'number', [], []);
    },
  };

  if (!window.WebGL2RenderingContext) {
    fail('this browser has no WebGL 2.');
    return;
  }
  const script = document.createElement('script');
  script.src = 'atlasrace.js';
  script.async = true;
  script.onerror = function () {
    fail('atlasrace.js did not load.');
  };
  document.body.appendChild(script);
})();
