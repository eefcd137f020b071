// What the game asks of the page and of the browser's storage (linked with --js-library): the data folder kept in
// IndexedDB, and the page told of the game's start, its write-backs and a fatal error (index.html listens).
mergeInto(LibraryManager.library, {
  // SDL's audio and timers call these from its own JavaScript, which does not bring them in itself.
  solodev_mount_data__deps: ['$autoResumeAudioContext', '$dynCall'],
  // Mounts the data folder on IndexedDB and reads it in; solodev_data_ready follows, also when it cannot be read.
  solodev_mount_data: function (folder) {
    var path = UTF8ToString(folder);
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function (err) {
      if (err) console.warn('solodev: the browser storage could not be read, the game starts without saves: ' + err);
      Module._solodev_data_ready();
    });
  },
  // Writes the data folder's changes to IndexedDB; solodev_synced follows.
  solodev_write_back: function () {
    FS.syncfs(false, function (err) {
      if (err) console.warn('solodev: the saves could not be written to the browser storage: ' + err);
      Module._solodev_synced();
    });
  },
  solodev_tell_page: function (what, text) {
    var handler = Module.onGame && Module.onGame[UTF8ToString(what)];
    if (handler) handler(UTF8ToString(text));
  },
});
