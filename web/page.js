// The page around the game: checks for WebGL, makes sure no other tab plays on the same saves, shows the
// download's progress, loads the game (solodev.js), offers full screen, and hands a phone keyboard's typing to the
// game through a hidden field.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var bar = document.querySelector('#bar div');
  var status = document.getElementById('status');
  var fullscreen = document.getElementById('fullscreen');
  var typing = document.getElementById('typing');
  // What the browser tests read: whether the game runs, how many write-backs of the saves have finished, and
  // whether the page waits for another tab of the game to close.
  var page = (window.solodevPage = { started: false, synced: 0, problem: '', elsewhere: false });

  // The page's own texts that follow the browser's language: Chinese for a Chinese browser, else English.
  var texts = {
    elsewhere: {
      zh: '独立游戏工作室已在另一个标签页或窗口中打开。请先在那里关闭它，然后重新载入本页。',
      en: 'Solo Studio is already open in another tab or window. Close it there, then reload this page.',
    },
    retry: { zh: '重试', en: 'Try again' },
  };
  var language = /^zh\b/i.test(navigator.language || '') ? 'zh' : 'en';
  function say(key) { return texts[key][language]; }

  function showProblem(text) {
    page.problem = text;
    loading.hidden = true;
    document.getElementById('problem-text').textContent = text;
    document.getElementById('problem').hidden = false;
  }

  function webglWorks() {
    try {
      var probe = document.createElement('canvas');
      return !!(window.WebGLRenderingContext && (probe.getContext('webgl2') || probe.getContext('webgl')));
    } catch (e) {
      return false;
    }
  }
  if (!webglWorks()) {
    showProblem('这个浏览器不能显示 WebGL，游戏无法运行。请打开浏览器的硬件加速，或换一个较新的浏览器（Chrome、Firefox、Safari、Edge）。' +
      ' — This browser cannot show WebGL, which the game draws with. Turn on hardware acceleration or use a current browser.');
    return;
  }

  // One tab at a time plays on this address's saves: each tab reads the data folder from IndexedDB as it starts
  // and writes its own copy back, so a second tab would overwrite the first one's progress. The page holds this
  // lock from before the data folder is read for as long as it is open (the browser lets it go when the tab
  // closes); a page that cannot have it downloads and starts nothing, and says why.
  var kDataLock = 'solodev /data';  // the game's data folder, /data in IndexedDB
  var elsewhere = document.getElementById('elsewhere');
  var retry = document.getElementById('retry');
  document.getElementById('elsewhere-text').textContent = say('elsewhere');
  retry.textContent = say('retry');
  var asking = false;  // a request for the lock is under way, or the lock is held
  function showElsewhere(on) {
    page.elsewhere = on;
    retry.disabled = false;
    elsewhere.hidden = !on;
    loading.hidden = on;
  }
  // `patience`: milliseconds to wait for the lock, as after the button, pressed maybe just as the other tab closes
  // (the browser lets its lock go a moment later); else the lock is taken only if it is free now.
  function withDataLock(start, patience) {
    if (asking) return;
    asking = true;
    retry.disabled = true;
    var unlocked = function (why) {
      console.warn('solodev: no lock on the saves (' + why + '): a second tab of the game could overwrite them');
      start();
    };
    if (!navigator.locks) return unlocked('this browser has no navigator.locks; it needs https or localhost');
    var waits = patience && window.AbortSignal && AbortSignal.timeout;
    var answered = false;
    navigator.locks.request(kDataLock, waits ? { signal: AbortSignal.timeout(patience) } : { ifAvailable: true },
      function (lock) {
        answered = true;
        asking = !!lock;
        showElsewhere(!lock);
        if (!lock) return;
        start();
        return new Promise(function () {});  // held until the page goes
      }).catch(function (e) {
      if (answered) return;
      if (waits && e && (e.name === 'TimeoutError' || e.name === 'AbortError')) {
        asking = false;
        showElsewhere(true);
      } else {
        unlocked(e && e.message);
      }
    });
  }
  retry.addEventListener('click', function () { withDataLock(startGame, 2000); });

  function megabytes(bytes) { return (bytes / 1048576).toFixed(1) + ' MB'; }

  // The address's options are the game's: ?seed=7&scene=SampleScene&debug plays as `--seed 7 --scene SampleScene --debug`.
  var options = [];
  new URLSearchParams(location.search).forEach(function (value, key) {
    options.push('--' + key);
    if (value) options.push(value);
  });

  window.Module = {
    canvas: canvas,
    arguments: options,
    // Emscripten says "Running..." and then nothing once the program runs.
    setStatus: function (text) {
      if (!text) bar.style.width = '100%';
    },
    onGame: {
      started: function () {
        page.started = true;
        loading.hidden = true;
        fullscreen.hidden = !document.fullscreenEnabled;
      },
      synced: function () { page.synced++; },
      fatal: function (text) { showProblem('游戏无法继续 — The game cannot go on: ' + text); },
      typing: function (on) { wantText(on === '1'); },
    },
    onAbort: function (what) { showProblem('游戏出错停止了 — The game stopped with an error: ' + what); },
    printErr: function (text) { console.warn(text); },
  };
  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault();
    showProblem('WebGL 的画面丢失了，请重新载入页面（游戏已保存）。 — The browser took WebGL away: reload the page (the game is saved).');
  });
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // The full-screen button sits in a letterbox bar where there is one (a phone's long screen), else in the free
  // space of the game's top bar between the fans and the date (the 1280x720 screen's x 325-365).
  function placeFullscreen() {
    var w = innerWidth, h = innerHeight, scale = Math.min(w / 1280, h / 720);
    var barX = (w - 1280 * scale) / 2, barY = (h - 720 * scale) / 2, size = 44, style = fullscreen.style;
    style.left = style.top = style.right = style.bottom = '';
    if (barX >= size + 8) {
      style.right = (barX - size) / 2 + 'px';
      style.top = '8px';
    } else if (barY >= size + 8) {
      style.right = '8px';
      style.top = (barY - size) / 2 + 'px';
    } else {
      size = Math.max(28, 40 * scale);
      style.left = barX + 345 * scale - size / 2 + 'px';
      style.top = barY + 32 * scale - size / 2 + 'px';
    }
    style.width = style.height = size + 'px';
  }
  addEventListener('resize', placeFullscreen);
  placeFullscreen();

  fullscreen.addEventListener('click', function () {
    var done = function () {
      // A phone in full screen stays in landscape where the browser allows it.
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function () {});
    };
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen({ navigationUI: 'hide' }).then(done, function () {});
    canvas.focus();
  });

  // The game's 1280x720 screen letterboxed into the canvas: a point of the page on it, and back.
  function screenMap() {
    var box = canvas.getBoundingClientRect(), scale = Math.min(box.width / 1280, box.height / 720);
    return { scale: scale, left: box.left + (box.width - 1280 * scale) / 2, top: box.top + (box.height - 720 * scale) / 2 };
  }
  page.toReference = function (x, y) {
    var m = screenMap();
    return { x: (x - m.left) / m.scale, y: (y - m.top) / m.scale };
  };
  page.fromReference = function (x, y) {
    var m = screenMap();
    return { x: m.left + x * m.scale, y: m.top + y * m.scale, scale: m.scale };
  };

  // A phone shows its keyboard only for a field focused during the player's touch: a finger lifted off one of the
  // game's text fields focuses a hidden field, whose typing goes to the game. The field keeps one space, so that
  // deleting it is seen as a backspace. The game says when its field loses the focus.
  var touched = false;
  function focusTyping() {
    typing.value = ' ';
    typing.focus({ preventScroll: true });
  }
  canvas.addEventListener('touchstart', function () { touched = true; }, { passive: true });
  canvas.addEventListener('mousedown', function () { touched = false; });
  canvas.addEventListener('touchend', function (e) {
    var touch = e.changedTouches[0], at = page.toReference(touch.clientX, touch.clientY);
    if (Module._solodev_text_field_at && Module._solodev_text_field_at(at.x, at.y)) focusTyping();
  });
  function wantText(on) {
    if (on && touched && document.activeElement !== typing) focusTyping();
    else if (!on && document.activeElement === typing) typing.blur();
  }
  typing.addEventListener('input', function () {
    var text = typing.value;
    if (text.length === 0) Module._solodev_key_backspace();
    else if (text.length > 1) Module.ccall('solodev_type_text', null, ['string'], [text.slice(1)]);
    typing.value = ' ';
  });
  // The keys themselves reach the game through SDL's listeners on the window; only the text is taken from the field.
  typing.addEventListener('keypress', function (e) { e.stopPropagation(); });

  // The program and its files download side by side, with one progress bar for both; the game's script then
  // takes them from here instead of fetching them again.
  var downloads = { 'solodev.wasm': { loaded: 0, total: 0 }, 'solodev.data': { loaded: 0, total: 0 } };
  function showProgress() {
    var loaded = 0, total = 0;
    Object.keys(downloads).forEach(function (name) {
      loaded += downloads[name].loaded;
      total += downloads[name].total;
    });
    bar.style.width = (total ? 100 * loaded / total : 0) + '%';
    status.textContent = '正在下载 ' + megabytes(loaded) + (total ? ' / ' + megabytes(total) : '');
  }
  function download(name) {
    return new Promise(function (resolve, reject) {
      var xhr = new XMLHttpRequest();
      xhr.open('GET', name);
      xhr.responseType = 'arraybuffer';
      xhr.onprogress = function (e) {
        downloads[name].loaded = e.loaded;
        if (e.lengthComputable) downloads[name].total = e.total;
        showProgress();
      };
      xhr.onload = function () { xhr.status === 200 ? resolve(xhr.response) : reject(new Error(name + ': ' + xhr.status)); };
      xhr.onerror = function () { reject(new Error(name)); };
      xhr.send();
    });
  }
  function downloadFailed() {
    showProblem('游戏文件下载失败，请检查网络后重新载入。 — The game could not be downloaded: reload the page.');
  }
  function startGame() {
    Promise.all([download('solodev.wasm'), download('solodev.data')]).then(function (files) {
      Module.wasmBinary = files[0];
      Module.getPreloadedPackage = function () { return files[1]; };
      status.textContent = '正在启动…';
      var script = document.createElement('script');
      script.src = 'solodev.js';
      script.onerror = downloadFailed;
      document.body.appendChild(script);
    }, downloadFailed);
  }
  withDataLock(startGame);
})();
