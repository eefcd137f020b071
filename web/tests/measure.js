// The web build's figures in headless Chromium (SwiftShader's WebGL, so the CPU draws): the download, the time to
// the first frame, the memory, and the frames a second that the browser runs and that the game presents, idle in
// the game scene and during a sale at ×4. A measurement, not a test: `make bench-web` prints it.
//   SOLODEV_WEB_DIR=build-web NODE_PATH=<puppeteer> node web/tests/measure.js
'use strict';
const path = require('node:path');
const { serve } = require('./static_server');
const { launch, GamePage, sleep, signIn, enterSlot, sellTitle, setSpeed } = require('./game_page');

const webDir = process.env.SOLODEV_WEB_DIR || path.join(__dirname, '../../build-web');
const kSeconds = 10;

// Frames the browser ran (its animation frames) and frames the game presented, a second, over kSeconds.
async function rates(game) {
  const before = await game.page.evaluate('Module._solodev_presented_frames()');
  const ran = await game.page.evaluate((seconds) => new Promise((resolve) => {
    let frames = 0;
    const end = performance.now() + seconds * 1000;
    const step = (now) => (now >= end ? resolve(frames) : (++frames, requestAnimationFrame(step)));
    requestAnimationFrame(step);
  }), kSeconds);
  const presented = (await game.page.evaluate('Module._solodev_presented_frames()')) - before;
  return { 'browser frames/s': +(ran / kSeconds).toFixed(1), 'presented frames/s': +(presented / kSeconds).toFixed(1) };
}

async function memory(game) {
  const m = await game.page.metrics();
  const wasm = await game.page.evaluate('Module.HEAP8.length');
  return { 'wasm heap (MiB)': +(wasm / 1048576).toFixed(1), 'JS heap used (MiB)': +(m.JSHeapUsedSize / 1048576).toFixed(1) };
}

(async () => {
  const server = await serve(webDir);
  const browser = await launch();
  const figures = {};
  try {
    const context = await browser.createBrowserContext();
    const game = await GamePage.open(context, server.url);
    figures['download (bytes)'] = server.sent.bytes;
    figures['download by file (bytes)'] = { ...server.sent.files };
    figures['first frame (ms)'] = game.firstFrameMs;
    figures['menu, memory'] = await memory(game);
    const click = (target) => game.click(target);
    await signIn(game, click, 'Ming');
    await enterSlot(game, click, 0);
    await sleep(2000);
    figures['game scene idle at ×1'] = { ...(await rates(game)), ...(await memory(game)) };
    await sellTitle(game, click);
    await setSpeed(game, click, '×4');
    figures['game scene during a sale at ×4'] = { ...(await rates(game)), ...(await memory(game)) };
    await context.close();
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(JSON.stringify(figures, null, 2));
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
