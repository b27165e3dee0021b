// The game's side of the page, run inside the module before main(): the store in the browser's
// persistent storage, the trace on the console, and the hooks the C++ platform layer calls
// (engine/web). page.js sets up Module before this runs.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // SDL's video driver here is the browser's; the runtime asks for one by name.
  ENV.SDL_VIDEODRIVER = 'emscripten';
  // The page's language (page.js fetched its package) is the game's locale, as a desktop's LANG.
  ENV.LANG = Module.language || 'en';
  atelierStore.mount();
  atelierTrace.install();
});

// --trace /dev/atelier-trace: each line on the console as "atelier-trace <line>", at once. The
// page adds lines of its own to the game's: "store written" once every write-back asked for is in
// the browser's storage.
var atelierTrace = {
  on: false,
  line: function (kind, what) {
    if (!this.on) return;
    var now = Module._atelier_seconds ? Module._atelier_seconds() : 0;
    console.log('atelier-trace ' + now.toFixed(2) + ' ' + kind + ' ' + what);
  },
  install: function () {
    this.on = (Module.arguments || []).indexOf('/dev/atelier-trace') >= 0;
    var pending = [];
    var device = FS.makedev(64, 0);
    FS.registerDevice(device, {
      open: function () {},
      close: function () {},
      read: function () { return 0; },
      write: function (stream, buffer, offset, length) {
        for (var i = 0; i < length; ++i) {
          var c = buffer[offset + i];
          if (c === 10) {
            console.log('atelier-trace ' + UTF8ArrayToString(pending, 0));
            pending = [];
          } else {
            pending.push(c);
          }
        }
        return length;
      },
    });
    FS.mkdev('/dev/atelier-trace', device);
  },
};

// The SQLite store and the album's photos live in memory (MEMFS) under /persist, mirrored in
// IndexedDB (IDBFS): loaded before the game starts, written back after each commit and each photo
// kept or deleted. One write-back runs at a time; what changes meanwhile is all carried by the
// next one. Where the browser refuses its storage (private modes, quotas) the game plays from
// memory and says so once.
var atelierStore = {
  refused: false,
  loaded: false,  // no write-back before the load: it would write the empty folder over the stored one
  said: false,
  running: false,
  queued: false,
  waiting: [],

  refuse: function (why) {
    if (!this.said) console.log('atelier: the browser refuses storage (' + why + '); playing from memory, progress lasts for this visit only');
    this.said = true;
  },

  // Every load and write-back holds the store lock, so a tab taking over from one that just
  // closed reads what that one last wrote.
  locked: function (work) {
    if (!navigator.locks) return work(function () {});
    navigator.locks.request('tiny-atelier-store', function () {
      return new Promise(function (release) { work(release); });
    }).catch(function () {});
  },

  mount: function () {
    var self = this;
    FS.mkdir('/persist');
    // IDBFS stops the whole module when there is no IndexedDB at all: ask first.
    var available = false;
    try {
      available = typeof indexedDB !== 'undefined' && !!indexedDB;
    } catch (e) {}
    if (!available) {
      self.refused = true;
      self.refuse('no IndexedDB');
      return;
    }
    try {
      FS.mount(IDBFS, {}, '/persist');
    } catch (e) {
      self.refused = true;
      self.refuse(e);
      return;
    }
    addRunDependency('atelier-store');
    self.locked(function (release) {
      try {
        FS.syncfs(true, function (err) {
          if (err) {
            self.refused = true;
            self.refuse(err);
          } else {
            self.loaded = true;
          }
          release();
          removeRunDependency('atelier-store');
        });
      } catch (e) {
        self.refused = true;
        self.refuse(e);
        release();
        removeRunDependency('atelier-store');
      }
    });
  },

  writeBack: function () {
    var self = this;
    if (self.refused || !self.loaded) return;
    if (self.running) {
      self.queued = true;
      return;
    }
    self.running = true;
    self.queued = false;
    self.locked(function (release) {
      FS.syncfs(false, function (err) {
        if (err) self.refuse(err);
        release();
        self.running = false;
        if (self.queued) {
          self.writeBack();
        } else {
          if (!err) atelierTrace.line('store', 'written');
          var waiting = self.waiting;
          self.waiting = [];
          waiting.forEach(function (fn) { fn(); });
        }
      });
    });
  },

  isStored: function () { return !this.running && !this.queued; },
  whenStored: function (fn) {
    if (this.isStored()) fn();
    else this.waiting.push(fn);
  },
};

// Whatever else reached the files is written back when the page is hidden, the last moment a
// browser promises a page (the game asks after each commit and each photo kept or deleted).
document.addEventListener('visibilitychange', function () {
  if (document.hidden) atelierStore.writeBack();
});

// What engine/web and page.js call.
Module.atelierPage = {
  writeBack: function () { atelierStore.writeBack(); },
  isStored: function () { return atelierStore.isStored(); },
  whenStored: function (fn) { atelierStore.whenStored(fn); },
  storageRefused: function () { return atelierStore.refused; },
  firstFrameAt: 0,
  gameOver: function () {
    if (Module.onGameOver) Module.onGameOver();
  },
};
Module.preMainLoop = function () {
  if (!Module.atelierPage.firstFrameAt) Module.atelierPage.firstFrameAt = performance.now();
};
