// The game's page in headless Chromium (SwiftShader's WebGL): it draws the menu and the game scene as the desktop
// does, plays a title from development to sale by mouse and by touch, keeps the save across a reload, and takes a
// typed name. The figures it measures (download, first frame, memory, frames a second) go to web-figures.json.
//   SOLODEV_WEB_DIR=build-web SOLODEV_DESKTOP_GAME=build/solodev NODE_PATH=<puppeteer> node --test browser_test.js
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { serve } = require('./static_server');
const { launch, GamePage, sleep, signIn, enterSlot, sellTitle } = require('./game_page');

const webDir = process.env.SOLODEV_WEB_DIR || path.join(__dirname, '../../build-web');
const desktopGame = process.env.SOLODEV_DESKTOP_GAME;
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'solodev-web-'));
const figures = {};
let server, browser;

before(async () => {
  server = await serve(webDir);
  browser = await launch();
});
after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
  fs.writeFileSync(path.join(webDir, 'web-figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log('figures: ' + JSON.stringify(figures));
  fs.rmSync(scratch, { recursive: true, force: true });
});

// A page of the game in a browser context of its own, so with an empty IndexedDB.
async function freshGame(query = '', options = {}) {
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, server.url + query, options);
  return { context, game };
}

// The share of pixels of two pictures of the same size that differ by more than `threshold` in a channel, and
// the mean difference over all channels; measured in the page with a 2D canvas.
async function compare(page, first, second, threshold = 64) {
  return page.evaluate(async (a, b, limit) => {
    const load = (src) => new Promise((resolve, reject) => {
      const image = new Image();
      image.onload = () => resolve(image);
      image.onerror = reject;
      image.src = src;
    });
    const [x, y] = await Promise.all([load(a), load(b)]);
    if (x.width !== y.width || x.height !== y.height) return { size: `${x.width}x${x.height} ${y.width}x${y.height}` };
    const pixels = (image) => {
      const c = document.createElement('canvas');
      c.width = image.width, c.height = image.height;
      const g = c.getContext('2d');
      g.drawImage(image, 0, 0);
      return g.getImageData(0, 0, c.width, c.height).data;
    };
    const p = pixels(x), q = pixels(y);
    let differing = 0, total = 0;
    for (let i = 0; i < p.length; i += 4) {
      const d = Math.max(Math.abs(p[i] - q[i]), Math.abs(p[i + 1] - q[i + 1]), Math.abs(p[i + 2] - q[i + 2]));
      total += Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]);
      if (d > limit) differing++;
    }
    return { differing: differing / (p.length / 4), mean: total / (p.length / 4 * 3) };
  }, first, second, threshold);
}

// What the browser does to a page when the player switches away from it or closes it.
function hide(page) {
  return page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

// The desktop game's frame of a scene (offscreen window, software renderer), as a PNG data URL.
function desktopFrame(scene, seed) {
  const file = path.join(scratch, `${scene}.png`);
  const script = path.join(scratch, `${scene}.script`);
  fs.writeFileSync(script, `scene ${scene}\nwait 2\nscreenshot ${file}\n`);
  execFileSync(desktopGame, ['--data-dir', path.join(scratch, 'desktop-' + scene), '--seed', String(seed),
    '--script', script], { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' } });
  return 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');
}

// At most 2% of the pixels may differ by more than a quarter of the range: the browser's WebGL draws text from one
// atlas scaled, the desktop's software renderer from a font made at each size, so glyph edges differ; a panel
// missing, moved or of another colour differs over far more.
const kMostDiffering = 0.02;

test('the menu and the game scene draw as on the desktop', { skip: !desktopGame && 'no desktop game given' }, async () => {
  for (const scene of ['CaiDan', 'SampleScene']) {
    const { context, game } = await freshGame(`?scene=${scene}&seed=7`);
    await sleep(2000);
    const difference = await compare(game.page, await game.picture(), desktopFrame(scene, 7));
    figures[`difference from the desktop, ${scene}`] = difference;
    assert.ok(difference.differing < kMostDiffering, `${scene}: ${JSON.stringify(difference)}`);
    assert.deepStrictEqual(game.errors, []);
    await context.close();
  }
});

test('a title goes from development to sale by mouse, and a reload finds the save', async () => {
  const before = { ...server.sent.files };
  const { context, game } = await freshGame();
  figures['first frame (ms)'] = game.firstFrameMs;
  figures['download by file (bytes)'] = {};
  for (const [name, bytes] of Object.entries(server.sent.files)) {
    figures['download by file (bytes)'][name] = bytes - (before[name] || 0);
  }
  figures['download (bytes)'] = Object.values(figures['download by file (bytes)']).reduce((a, b) => a + b, 0);
  const click = (target) => game.click(target);
  await signIn(game, click, 'Ming');
  await enterSlot(game, click, 0);
  await sellTitle(game, click);
  const sold = await game.ask('text GameNameShow');
  await game.page.waitForFunction('!Module._solodev_unsynced()', { timeout: 10000 });

  await game.page.reload();
  await game.page.waitForFunction('solodevPage.started', { timeout: 60000 });
  const again = new GamePage(game.page);
  await signIn(again, (target) => again.click(target));  // the account is remembered too
  await enterSlot(again, (target) => again.click(target), 0);
  assert.strictEqual(await again.ask('text GameNameShow'), sold);
  assert.strictEqual(await again.ask('print ShiFouZhengZaiFaShou'), 'true');
  assert.deepStrictEqual(game.errors, []);
  await context.close();
});

test('a title goes from development to sale by touch on a phone held sideways', async () => {
  const { context, game } = await freshGame('', { width: 844, height: 390, touch: true });
  const tap = (target) => game.tap(target);
  const sound = () => game.page.evaluate('Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state');
  figures['sound before the first tap'] = await sound();
  await signIn(game, tap, '小明', { touch: true });
  assert.strictEqual(await sound(), 'running');  // the browser lets sound start with the first tap
  await enterSlot(game, tap, 1);
  await sellTitle(game, tap, { touch: true });
  assert.strictEqual(await game.ask('text GameNameShow'), '剑之旅');

  // A finger dragged up over the achievements scrolls them, and presses nothing it went down on.
  await tap('ButtonOpenClose.OpenAchievementPanelShow');
  const list = 'Panels/AchievementPanel/Panel/AchievementList/AchievementRoot';
  const top = (await game.find(list)).y;
  await game.swipe('Panels/AchievementPanel/Panel/AchievementList', 120);
  const moved = top - (await game.where(list)).y;
  assert.ok(moved > 60, `the list moved ${moved} pixels for a drag of 120`);
  assert.strictEqual(await game.ask('active Panels/AchievementPanel'), 'true');
  assert.deepStrictEqual(game.errors, []);
  await context.close();
});

test('the game speaks the browser\'s language, and ?lang= chooses another', async () => {
  const cases = [['', 'en-US', 'Solo Studio'], ['', 'zh-CN', '独立游戏工作室'], ['?lang=zh-CN', 'en-GB', '独立游戏工作室'],
    ['', 'fr-FR', '独立游戏工作室']];
  for (const [query, language, title] of cases) {
    const context = await browser.createBrowserContext();
    const game = await GamePage.open(context, server.url + query, { language });
    assert.strictEqual(await game.ask('text Menu/Title'), title, `${language} ${query}`);
    await context.close();
  }
});

test('a tap beside a small control on a phone reaches it within a fingertip, a click there or a tap farther does not', async () => {
  const { context, game } = await freshGame('?scene=SampleScene&seed=4', { width: 844, height: 390, touch: true });
  const toggle = 'HideRoutine', on = () => game.ask('active HideRoutine/Checkmark');
  const b = await game.find(toggle);
  figures['the events-only toggle on a phone (CSS pixels)'] = `${b.w.toFixed(1)}x${b.h.toFixed(1)}`;
  assert.strictEqual(await on(), 'false');
  const below = async (gap, { mouse = false } = {}) => {
    const x = b.x + b.w / 2, y = b.y + b.h + gap;
    await (mouse ? game.page.mouse.click(x, y, { delay: 50 }) : game.page.touchscreen.tap(x, y));
    await game.frames();
    await sleep(400);  // the next tap is not the second of a double tap
  };
  await below(6, { mouse: true });  // a mouse click reaches only what is under it
  assert.strictEqual(await on(), 'false');
  // A CSS pixel of a phone is about 0.17 mm: the reach of 4.5 mm is 26 of them.
  await below(6);
  assert.strictEqual(await on(), 'true');
  await below(20);
  assert.strictEqual(await on(), 'false');
  await below(35);
  assert.strictEqual(await on(), 'false');
  assert.deepStrictEqual(game.errors, []);
  await context.close();
});

test('a browser without WebGL is told so instead of a blank page', async () => {
  const plain = await launch(['--disable-3d-apis']);
  try {
    const page = await plain.newPage();
    await page.goto(server.url);
    await page.waitForFunction('solodevPage.problem', { timeout: 10000 });
    assert.match(await page.$eval('#problem-text', (e) => e.textContent), /WebGL/);
    assert.strictEqual(await page.$eval('#problem', (e) => e.hidden), false);
  } finally {
    await plain.close();
  }
});

test('a damaged save in the browser storage is kept aside and the backup is played', async () => {
  const { context, game } = await freshGame('?scene=SampleScene&seed=5');
  const folder = '/data/Saves/0';
  const files = () => game.page.evaluate((f) => FS.readdir(f).filter((n) => !n.startsWith('.')), folder);
  const stored = () => game.page.waitForFunction('!Module._solodev_unsynced()', { timeout: 10000 });
  await game.page.waitForFunction((f) => FS.analyzePath(f + '/PlayerData.save.bak').exists, {}, folder);
  await stored();
  await game.page.evaluate((f) => FS.writeFile(f + '/PlayerData.save', '{"Money": 12'), folder);
  await stored();

  await game.page.reload();
  await game.page.waitForFunction('solodevPage.started || solodevPage.problem', { timeout: 60000 });
  assert.strictEqual(await game.page.evaluate('solodevPage.problem'), '');
  const kept = (await files()).filter((name) => name.startsWith('PlayerData.save.broken-'));
  assert.strictEqual(kept.length, 1, JSON.stringify(await files()));
  const broken = await game.page.evaluate((file) => FS.readFile(file, { encoding: 'utf8' }), `${folder}/${kept[0]}`);
  assert.strictEqual(broken, '{"Money": 12');
  assert.strictEqual(await game.ask('active TopBar'), 'true');
  assert.deepStrictEqual(game.errors, []);
  await context.close();
});

test('a page that is hidden saves the game and writes it to the browser storage at once', async () => {
  const { context, game } = await freshGame('?scene=SampleScene&seed=9');
  await game.page.waitForFunction('!Module._solodev_unsynced()', { timeout: 10000 });
  assert.strictEqual(await game.ask('set Money 4242'), '');  // changed in the record only, not yet saved
  await hide(game.page);
  await game.page.waitForFunction('!Module._solodev_unsynced()', { timeout: 10000 });
  await game.page.reload();
  await game.page.waitForFunction('solodevPage.started', { timeout: 60000 });
  assert.strictEqual(await game.ask('print Money'), '4242.0');
  await context.close();
});

test('a second tab of the game starts nothing until the first is closed, then plays on its save', async () => {
  const context = await browser.createBrowserContext();
  const url = server.url + '?scene=SampleScene&seed=9';
  const first = await GamePage.open(context, url);
  await first.page.waitForFunction('!Module._solodev_unsynced()', { timeout: 10000 });
  assert.strictEqual(await first.ask('set Money 4343'), '');

  // Pages of the same address share the lock on the saves: the second (and a Chinese one) says why it waits.
  const waiting = async (language) => {
    const page = await context.newPage();
    if (language) {
      await page.evaluateOnNewDocument((l) => Object.defineProperty(navigator, 'language', { get: () => l }), language);
    }
    await page.goto(url);
    await page.waitForFunction('solodevPage.elsewhere', { timeout: 10000 });
    assert.strictEqual(await page.$eval('#elsewhere', (e) => e.hidden), false);
    assert.strictEqual(await page.evaluate('solodevPage.started || "_solodev_presented_frames" in Module'), false);
    return page;
  };
  const wasmSent = server.sent.files['solodev.wasm'];
  const second = await waiting();
  assert.strictEqual(await second.$eval('#elsewhere-text', (e) => e.textContent),
    'Solo Studio is already open in another tab or window. Close it there, then reload this page.');
  assert.strictEqual(await second.$eval('#retry', (e) => e.textContent), 'Try again');
  const chinese = await waiting('zh-CN');
  assert.match(await chinese.$eval('#elsewhere-text', (e) => e.textContent), /^独立游戏工作室已在另一个标签页或窗口中打开/);
  assert.strictEqual(await chinese.$eval('#retry', (e) => e.textContent), '重试');
  await chinese.close();
  assert.strictEqual(server.sent.files['solodev.wasm'], wasmSent, 'a waiting page downloads nothing');
  await second.click('#retry');  // the first is still open
  await sleep(2500);
  assert.strictEqual(await second.evaluate('solodevPage.elsewhere && !solodevPage.started'), true);

  // The first tab, hidden behind the others, saved and wrote back when it was hidden (once more here, to be sure
  // of the order); the player closes it. A hidden page draws no frames: the wait polls on a timer.
  await hide(first.page);
  await first.page.waitForFunction('!Module._solodev_unsynced()', { polling: 100, timeout: 10000 });
  await first.page.close();
  await second.bringToFront();
  await second.click('#retry');
  await second.waitForFunction('solodevPage.started || solodevPage.problem', { polling: 100, timeout: 60000 });
  assert.strictEqual(await second.evaluate('solodevPage.problem'), '');
  assert.strictEqual(await second.$eval('#elsewhere', (e) => e.hidden), true);
  await second.waitForFunction('Module._solodev_presented_frames() > 0', { polling: 100, timeout: 30000 });
  assert.strictEqual(await new GamePage(second).ask('print Money'), '4343.0');
  assert.deepStrictEqual(first.errors, []);
  await context.close();
});

test('a browser without Web Locks starts the game as before, with a warning', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const warnings = [];
  page.on('console', (m) => m.type() === 'warn' && m.text().includes('lock') && warnings.push(m.text()));
  await page.evaluateOnNewDocument(() => Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined }));
  await page.goto(server.url + '?scene=SampleScene&seed=3');
  await page.waitForFunction('solodevPage.started || solodevPage.problem', { timeout: 60000 });
  assert.strictEqual(await page.evaluate('solodevPage.problem'), '');
  assert.strictEqual(warnings.length, 1, JSON.stringify(warnings));
  await context.close();
});
