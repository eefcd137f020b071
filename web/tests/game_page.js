// The game's page in headless Chromium, driven as a player drives it: the browser tests find a control through
// the game (solodev_where), then click or tap its middle with real mouse or touch events on the canvas, type
// with the keyboard, and read the game's state through the runner's read-only commands (solodev_ask).
'use strict';
const assert = require('node:assert');
const puppeteer = require('puppeteer-core');

const chromium = process.env.SOLODEV_CHROMIUM || '/usr/bin/chromium';

function launch(extra = []) {
  const args = [...extra, '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium's sandbox refuses root
  return puppeteer.launch({ executablePath: chromium, headless: 'new', args });
}

const kSettleMs = 350;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class GamePage {
  constructor(page) { this.page = page; this.errors = []; }

  // A new page in `context` (a browser context of its own has its own IndexedDB), the game started on it. The
  // browser's language is `language` (Chinese unless a test says otherwise: the game follows it).
  static async open(context, url, { width = 1280, height = 720, touch = false, language = 'zh-CN' } = {}) {
    const page = await context.newPage();
    const game = new GamePage(page);
    await page.evaluateOnNewDocument((lang) => {
      Object.defineProperty(navigator, 'language', { get: () => lang });
      Object.defineProperty(navigator, 'languages', { get: () => [lang] });
    }, language);
    page.on('pageerror', (e) => game.errors.push(e.message));
    await page.setViewport({ width, height, deviceScaleFactor: 1, hasTouch: touch, isMobile: touch });
    const start = Date.now();
    await page.goto(url);
    await page.waitForFunction('solodevPage.started || solodevPage.problem', { timeout: 60000 });
    const problem = await page.evaluate('solodevPage.problem');
    if (problem) throw new Error('the page says: ' + problem);
    await page.waitForFunction('Module._solodev_presented_frames() > 0', { timeout: 30000 });
    game.firstFrameMs = Date.now() - start;
    return game;
  }

  ask(command) {
    return this.page.evaluate((c) => Module.ccall('solodev_ask', 'string', ['string'], [c]), command)
      .then((answer) => answer.trim());
  }

  // The control's rectangle in the page's CSS pixels (the 1280x720 screen letterboxed into the canvas), or null.
  async where(target) {
    return this.page.evaluate((t) => {
      const answer = Module.ccall('solodev_where', 'string', ['string'], [t]);
      if (answer.startsWith('error')) return null;
      const [x, y, w, h, min, max, value] = answer.split(' ').map(Number);
      const at = solodevPage.fromReference(x, y);
      return { x: at.x, y: at.y, w: w * at.scale, h: h * at.scale, scale: at.scale, min, max, value };
    }, target);
  }

  // Waits until the control is shown and active, then for as long as the game lets a control that has just
  // appeared take no click (a quarter of a second), and gives its rectangle.
  async find(target, timeout = 15000) {
    await this.settled(target, timeout);
    await sleep(kSettleMs);
    return this.where(target);
  }

  async settled(target, timeout) {
    const end = Date.now() + timeout;
    for (;;) {
      const path = target.includes('.') ? null : target;
      const active = path ? (await this.ask('active ' + path)) === 'true' : true;
      const box = active ? await this.where(target) : null;
      if (box) return box;
      if (Date.now() > end) throw new Error(`${target} is not shown (${path ? await this.ask('active ' + path) : 'no control'})`);
      await sleep(100);
    }
  }

  async frames(n = 3) {
    await this.page.evaluate((count) => new Promise((resolve) => {
      const step = () => (--count <= 0 ? resolve() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }), n);
  }

  async click(target) {
    const b = await this.find(target);
    await this.page.mouse.click(b.x + b.w / 2, b.y + b.h / 2, { delay: 50 });
    await this.frames();
  }

  async tap(target) {
    const b = await this.find(target);
    await this.page.touchscreen.tap(b.x + b.w / 2, b.y + b.h / 2);
    await this.frames();
  }

  // Drags a finger from the middle of the object up by `dy` CSS pixels, in small steps as a finger moves.
  async swipe(target, dy) {
    const b = await this.find(target);
    const x = b.x + b.w / 2, y = b.y + b.h / 2;
    await this.page.touchscreen.touchStart(x, y);
    for (let i = 1; i <= 10; ++i) {
      await this.page.touchscreen.touchMove(x, y - (dy * i) / 10);
      await this.frames(1);
    }
    await this.page.touchscreen.touchEnd();
    await this.frames();
  }

  // Drags the slider's handle to `value` with the mouse, or with a finger. Its track leaves 10 pixels of the
  // 1280x720 screen free at each end.
  async slide(target, value, { touch = false } = {}) {
    const b = await this.find(target);
    const inset = 10 * b.scale;
    const at = (v) => b.x + inset + (b.w - 2 * inset) * Math.min(1, Math.max(0, (v - b.min) / (b.max - b.min)));
    const y = b.y + b.h / 2;
    if (touch) {
      await this.page.touchscreen.touchStart(at(b.value), y);
      await this.page.touchscreen.touchMove(at(value), y);
      await this.frames();
      await this.page.touchscreen.touchEnd();
    } else {
      await this.page.mouse.move(at(b.value), y);
      await this.page.mouse.down();
      await this.page.mouse.move(at(value), y, { steps: 8 });
      await this.frames();
      await this.page.mouse.up();
    }
    await this.frames();
  }

  // Waits until the runner's answer to `command` is `expected`.
  async until(command, expected, timeout = 60000) {
    const end = Date.now() + timeout;
    let answer;
    while ((answer = await this.ask(command)) !== expected) {
      if (Date.now() > end) throw new Error(`${command}: ${answer}, not ${expected}`);
      await sleep(200);
    }
  }

  // The canvas as a PNG data URL, as the player sees it.
  async picture() {
    const shot = await this.page.screenshot({ encoding: 'base64' });
    return 'data:image/png;base64,' + shot;
  }
}

// What a player does, by mouse (`press` clicks) or by touch (`press` taps).

// Types into the focused field: with the keyboard's keys, or as a phone's keyboard commits a word into the page's
// hidden field.
async function typeText(game, text, { touch = false } = {}) {
  if (touch) {
    await game.page.waitForFunction('document.activeElement && document.activeElement.id === "typing"', { timeout: 5000 });
    await game.page.keyboard.sendCharacter(text);
  } else {
    await game.page.keyboard.type(text, { delay: 30 });
  }
  await game.frames(5);
}

// Signs in with a typed name; `press` is click or tap. Without a name the account is the one remembered.
async function signIn(game, press, name, options) {
  await press('ZhanghaoDenglu.denlgu');
  if (name === undefined) return game.until('active Overlay/Denglujiemian', 'false');
  await press('AccountName');
  await typeText(game, name, options);
  assert.strictEqual(await game.ask('text AccountName'), name);
  await press('LocalLoginService.ConfirmSignIn');
}

async function enterSlot(game, press, slot) {
  await press('SlotChooser.Open');
  await press(`SlotCard${slot}/Enter`);
  await game.until('active TopBar', 'true', 30000);
}

// Develops a title on platform A, promotes it with a streamer, prices it at 30 and puts it on sale.
async function sellTitle(game, press, { touch = false } = {}) {
  await press('GameStartButton');
  await press('Pingtai_A');
  await press('Xiayibu');
  await press('GameName');
  await typeText(game, touch ? '剑之旅' : 'Sword', { touch });
  await press('YanFaButton.CloseGameStartPanel');
  await press('xuexi');  // the tutorial's hint asks for the study panel; development goes on meanwhile
  await game.until('active TuiGuangPanel', 'true', 120000);
  await press('toggles_zhubo');
  await press('GameTuiGuang.WanchengButton');
  await game.until('active MoneyShezhi_panel', 'true');
  await game.slide('TuoDongTiao', 30, { touch });
  assert.strictEqual(await game.ask('text MoneyShow'), '30');
  await press('JinDuTiaoPanel.jiageshezhiWancheng');
  await game.until('print ShiFouZhengZaiFaShou', 'true');
}

// Clicks the speed button until the game runs at `speed` (×1..×4), the speeds unlocked for good first through the
// record, as the desktop's scripts do with `set` (a player earns them and watches a video for each).
async function setSpeed(game, press, speed) {
  await game.ask('set YongJiuJieSuo_SuDu true');
  await game.ask('set Gamesudu_level 4');
  for (let turn = 0; turn < 4 && (await game.ask('text GamesuduShow')) !== speed; ++turn) await press('TimeSudu.sudu');
  assert.strictEqual(await game.ask('text GamesuduShow'), speed);
}

module.exports = { launch, GamePage, sleep, typeText, signIn, enterSlot, sellTitle, setSpeed };
