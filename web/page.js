'use strict';
// The page around the game: fits the stage to the screen, lets one tab play at a time, shows the
// game's own loading bar while the game downloads, starts it with the page's address options
// (?trace, ?seed=N, ?start=SCENE, ?pause=SECONDS), unlocks sound on the first touch, makes the
// browser's back the game's back key, and shows the "play again" screen once the game has ended.
// The game's side of the page is pre.js, inside the module.
(function () {
  const VERSION = '@VERSION@';
  // The languages with words and voices of their own (English is in the game itself).
  const LANGUAGES = @LANGUAGES@;
  const CANVAS_W = 640, CANVAS_H = 1096;
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('canvas');
  const screens = {
    loading: document.getElementById('loading'),
    elsewhere: document.getElementById('elsewhere'),
    again: document.getElementById('again'),
  };
  const bar = screens.loading.querySelector('.bar');

  function log(text) { console.log('atelier: ' + text); }

  // The canvas is always laid out (the game reads its size); the other screens cover it.
  function show(name) {
    for (const [key, el] of Object.entries(screens)) el.hidden = key !== name;
  }

  // The largest box of the canvas's shape that fits the viewport, in whole CSS pixels; SDL reads
  // the canvas's CSS size and backs it with as many pixels as the screen has (sharp on high-DPI).
  function fit() {
    const vw = window.innerWidth, vh = window.innerHeight;
    let w = Math.floor(Math.min(vw, vh * CANVAS_W / CANVAS_H));
    let h = Math.floor(w * CANVAS_H / CANVAS_W);
    if (h > vh) { h = Math.floor(vh); w = Math.floor(h * CANVAS_W / CANVAS_H); }
    stage.style.width = w + 'px';
    stage.style.height = h + 'px';
  }
  // Registered before the game's own resize handler, so that one sees the new size.
  window.addEventListener('resize', fit);
  fit();

  function setProgress(fraction) {
    const shown = Math.max(0, Math.min(1, fraction));
    bar.style.clipPath = 'inset(0 ' + ((1 - shown) * 100).toFixed(2) + '% 0 0)';
  }

  // Only what the address may ask for reaches the game's command line, each part checked.
  // ?pause=SECONDS stops the game's clock at that moment (a still frame to compare with the
  // desktop's snapshot of the same moment): a one-line script, written before the game starts.
  const preRun = [];
  function gameArguments() {
    const params = new URLSearchParams(location.search);
    const args = ['--store', '/persist/settings.db', '--ads', 'none'];
    if (params.has('trace')) args.push('--trace', '/dev/atelier-trace');
    const seed = params.get('seed');
    if (seed !== null) {
      if (/^[0-9]{1,18}$/.test(seed)) args.push('--seed', seed);
      else log('?seed must be a whole number; ignored');
    }
    const start = params.get('start');
    if (start !== null) {
      if (/^[A-Za-z0-9_]{1,64}$/.test(start)) args.push('--start', start);
      else log('?start must name a screen; ignored');
    }
    const pause = params.get('pause');
    if (pause !== null) {
      if (/^[0-9]{1,4}(\.[0-9]{1,3})?$/.test(pause)) {
        preRun.push(function () { FS.writeFile('/pause.script', pause + ' background\n'); });
        args.push('--script', '/pause.script');
      } else {
        log('?pause must be a number of seconds; ignored');
      }
    }
    return args;
  }

  // Browsers start sound only from a touch, a click or a key: the first one starts it. Until then
  // the sound engine is held still, so nothing that should play is lost, the music included.
  function audioContext() { return window.Module && Module.SDL2 && Module.SDL2.audioContext; }
  let gameOver = false;
  function unlockSound() {
    const ctx = audioContext();
    if (ctx && ctx.state === 'suspended' && !document.hidden && !gameOver) ctx.resume();
  }
  for (const type of ['touchend', 'pointerup', 'mouseup', 'keydown', 'keyup'])
    document.addEventListener(type, unlockSound, true);
  // A hidden page is the background: its sound stops with the game and comes back with it.
  document.addEventListener('visibilitychange', function () {
    const ctx = audioContext();
    if (!ctx) return;
    if (document.hidden) ctx.suspend();
    else unlockSound();
  });
  document.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });

  // The browser's language, when the game speaks it: the game reads it as its locale.
  function language() {
    for (const tag of navigator.languages || [navigator.language || '']) {
      const code = String(tag).slice(0, 2).toLowerCase();
      if (code === 'en') return 'en';
      if (LANGUAGES.includes(code)) return code;
    }
    return 'en';
  }

  // While the game plays, the browser's back (Android's back button, a back gesture) is the game's
  // back key, as Escape is: the page keeps an entry of its own on top of the history, and a back
  // that takes it away puts it back and hands the game its key. Once the game has ended the entry
  // goes, and back leaves the page as it would any other.
  const BACK_MARK = 'tiny-atelier-back-' + Math.random().toString(36).slice(2);
  let trappingBack = false;
  function keepBack() {
    trappingBack = true;
    history.pushState({ atelierBack: BACK_MARK }, '');
  }
  window.addEventListener('popstate', function () {
    if (!trappingBack) return;
    history.pushState({ atelierBack: BACK_MARK }, '');
    if (window.Module && Module._atelier_back_key) Module._atelier_back_key();
  });
  function releaseBack() {
    if (!trappingBack) return;
    trappingBack = false;
    if (history.state && history.state.atelierBack === BACK_MARK) history.back();
  }

  function loadScript(src, then) {
    const script = document.createElement('script');
    script.src = src + '?v=' + VERSION;
    script.onload = then;
    document.body.appendChild(script);
  }

  function startGame() {
    show('loading');
    setProgress(0);
    const lang = language();
    window.Module = {
      language: lang,
      canvas: canvas,
      arguments: gameArguments(),
      preRun: preRun,
      locateFile: function (path) { return path + '?v=' + VERSION; },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      // The package loader reports "Downloading data... (loaded/total)".
      setStatus: function (text) {
        const m = /\((\d+)\/(\d+)\)/.exec(text || '');
        if (m && Number(m[2]) > 0) setProgress(0.95 * Number(m[1]) / Number(m[2]));
      },
      // Just before the game's first scene: the canvas takes over.
      onRuntimeInitialized: function () { setProgress(1); show('game'); canvas.focus(); keepBack(); },
      onGameOver: function () {
        gameOver = true;
        releaseBack();
        const ctx = audioContext();
        if (ctx) ctx.suspend();
        show('again');
      },
      onAbort: function (what) { log('the game stopped: ' + what); },
    };
    // A language's package registers itself with the module before the game's own script runs.
    const game = function () { loadScript('atelier.js'); };
    if (lang === 'en') game();
    else loadScript('atelier-lang-' + lang + '.js', game);
  }

  // Play again: the game starts over from its title, once the last progress is safely stored.
  screens.again.querySelector('button').addEventListener('click', function () {
    const store = window.Module && Module.atelierPage;
    const restart = function () { location.reload(); };
    if (store) store.whenStored(restart);
    else restart();
  });

  // One tab plays; another waits, saying so, and starts when the first one closes. Two games on
  // one store would each write back their own progress over the other's.
  function waitingElsewhere() {
    show('elsewhere');
    log('the game is open in another tab; waiting for it to close');
  }

  function playWhenFree() {
    if (!navigator.locks) {
      playWhenFreeByMessages();
      return;
    }
    const forever = new Promise(function () {});
    navigator.locks.request('tiny-atelier-play', { ifAvailable: true }, function (lock) {
      if (lock) {
        startGame();
        return forever;
      }
      waitingElsewhere();
      return navigator.locks.request('tiny-atelier-play', function () {
        startGame();
        return forever;
      });
    });
  }

  // Where there are no Web Locks (a plain http address is not a secure one), tabs agree by
  // messages: a tab about to play asks, a playing tab answers, and of two tabs asking at once the
  // one with the smaller number plays. A playing tab says when it goes (and answers no more); a
  // waiting one asks again then, and every few seconds in case the other went without a word.
  const ASK_MS = 400;
  const ASK_AGAIN_MS = 2000;
  function playWhenFreeByMessages() {
    if (!window.BroadcastChannel) {
      log('this browser cannot tell other tabs of the game apart; playing');
      startGame();
      return;
    }
    const channel = new BroadcastChannel('tiny-atelier-play');
    const me = Math.random();
    let state = 'asking';
    let answered = false;
    let saidWaiting = false;
    channel.onmessage = function (event) {
      const m = event.data || {};
      if (m.ask !== undefined && (state === 'playing' || (state === 'asking' && me < m.ask))) {
        channel.postMessage({ playing: me });
      } else if (m.playing !== undefined && state === 'asking') {
        answered = true;
      } else if (m.gone !== undefined && state === 'waiting') {
        ask();
      }
    };
    function ask() {
      state = 'asking';
      answered = false;
      channel.postMessage({ ask: me });
      setTimeout(function () {
        if (answered) {
          if (!saidWaiting) waitingElsewhere();
          saidWaiting = true;
          state = 'waiting';
          setTimeout(function () { if (state === 'waiting') ask(); }, ASK_AGAIN_MS);
          return;
        }
        state = 'playing';
        startGame();
      }, ASK_MS);
    }
    window.addEventListener('pagehide', function () {
      if (state !== 'playing') return;
      state = 'gone';
      channel.postMessage({ gone: me });
    });
    ask();
  }

  // Offline after one visit, and installable (manifest.webmanifest).
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(function (e) { log('offline play is not available: ' + e); });
  }
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  playWhenFree();
})();
