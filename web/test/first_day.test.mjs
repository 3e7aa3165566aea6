// The web build played on a touch phone in headless Chromium, as a child's first day: the menu
// draws, a held touch picks English, a tap opens A, stage one speaks and earns its medal, and after
// a reload the medal is still there; then Spanish is chosen and fetched. The page is served as it
// would be deployed (web/serve.mjs: nginx, compressed, cached), and what a first visit and a reload
// move over the network is measured. Waits count the browser's frames, never the clock.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { readFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const shotOnFailure = path.join(os.tmpdir(), 'abecedary-web-failure.png');
const buildDir = process.env.ABC_WEB_DIR || path.join(here, '..', '..', 'build-web');
// A phone held sideways, 16:9 like the game's scene, so scene units map straight to the page.
const phone = { width: 640, height: 360, deviceScaleFactor: 2 };
const scene = { width: 1024, height: 576 };
const at = (x, y) => ({ x: (x * phone.width) / scene.width, y: (y * phone.height) / scene.height });
// Where the things of the first day are, in scene units (as in the desktop's scripted first day).
const english = at(280, 46);
const letterA = at(512, 380);
const nextButton = at(884, 436);
const languageButton = at(60, 45);
const spanish = at(280, 115);

let server, browser, context, page, cdp, manifest;
const logs = [];
const packsFetched = [];
let received = 0;  // bytes over the network, headers included, as the browser counts them
// What a phone on a slow line can wait for: a first visit in one language, and a reload.
const firstVisitBudget = 7.5e6;
const reloadBudget = 100e3;

async function frames(n) {
  await page.evaluate((count) => new Promise((done) => {
    let left = count;
    const tick = () => (--left <= 0 ? done() : requestAnimationFrame(tick));
    requestAnimationFrame(tick);
  }), n);
}

async function open() {
  await page.goto(server.url);
  await page.waitForFunction(() => window.abcFirstFrameMs !== undefined, null, { timeout: 60_000 });
  return page.evaluate(() => window.abcFirstFrameMs);
}

// A stored file's map: the tag and checksum line, then the JSON body.
async function stored(file) {
  return page.evaluate((name) => {
    try {
      const text = Module.FS.readFile(`/data/${name}`, { encoding: 'utf8' });
      return JSON.parse(text.slice(text.indexOf('\n') + 1));
    } catch (e) {
      return null;
    }
  }, file);
}
const medals = (code) => stored(`${code}_medals_1.bin`);

// One finger held down and lifted again, as Playwright's tap has no hold.
async function touch(type, point) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [point] });
}

// Page errors and the game's lines about files it could not read, write or find.
const failures = () => logs.filter((l) => l.startsWith('pageerror') || /cannot|unreadable|doesn't exist/.test(l));

async function hold(point) {
  await touch('touchStart', point);
  await frames(12);
  await touch('touchEnd', point);
}

before(async () => {
  server = await serve(buildDir);
  browser = await chromium.launch({
    executablePath: process.env.ABC_CHROMIUM || '/usr/bin/chromium',
    args: ['--autoplay-policy=no-user-gesture-required', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
  });
  context = await browser.newContext({ viewport: { width: phone.width, height: phone.height },
    deviceScaleFactor: phone.deviceScaleFactor, isMobile: true, hasTouch: true, locale: 'en-US' });
  page = await context.newPage();
  cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  cdp.on('Network.loadingFinished', (e) => { received += e.encodedDataLength; });
  page.on('console', (m) => logs.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => logs.push(`pageerror: ${e.message}`));
  page.on('request', (r) => {
    const m = /\/content\/(.+)-[0-9a-f]+\.pack$/.exec(r.url());
    if (m) packsFetched.push(m[1]);
  });
});

after(async () => {
  if (process.env.ABC_WEB_LOG) console.log(logs.join('\n'));
  await browser?.close();
  server?.server.close();
});

test('a first day on a touch phone keeps its medal over a reload', async () => {
  const firstFrameMs = await open();
  console.log(`first frame drawn ${firstFrameMs.toFixed(0)} ms after the page began loading`);
  const shot = await page.locator('canvas').screenshot();
  assert.ok(shot.length > 10_000, 'the menu draws something');
  assert.notEqual((await medals('en'))?.['1'], 1, 'no medal before the first day');
  manifest = JSON.parse(readFileSync(path.join(buildDir, 'content', 'packs.json'), 'utf8'));
  assert.deepEqual(packsFetched.sort(), ['common', ...manifest.languages.en].sort(),
    'the first load brings what every language shares and the device language only');

  await frames(40);
  await hold(english);  // a held touch chooses the language
  await frames(90);
  await page.touchscreen.tap(letterA.x, letterA.y);  // press and release within one frame

  // The next button shows once stage one has spoken; until then taps on its corner do nothing.
  let earned = null;
  for (let tries = 0; tries < 80 && !earned?.['1']; ++tries) {
    await frames(40);
    await page.touchscreen.tap(nextButton.x, nextButton.y);
    earned = await medals('en');
  }
  if (earned?.['1'] !== 1) await page.screenshot({ path: shotOnFailure });
  assert.equal(earned?.['1'], 1, `stage one earns the medal of A (the page as it was: ${shotOnFailure})`);
  const audio = await page.evaluate(() => Module.SDL2?.audioContext?.state);
  assert.equal(audio, 'running', 'the voices play through a running audio context');

  const fetchedBefore = packsFetched.length;
  const firstVisit = received;
  console.log(`a first visit in English moved ${(firstVisit / 1e6).toFixed(2)} MB`);
  assert.ok(firstVisit < firstVisitBudget, `a first visit moves ${firstVisit} bytes, over ${firstVisitBudget}`);
  const againMs = await open();
  console.log(`after a reload, first frame drawn ${againMs.toFixed(0)} ms after the page began loading`);
  await frames(30);
  const reload = received - firstVisit;
  console.log(`the reload moved ${(reload / 1e3).toFixed(1)} KB`);
  assert.ok(reload < reloadBudget, `a reload moves ${reload} bytes, over ${reloadBudget}`);
  assert.equal(packsFetched.length, fetchedBefore, 'after a reload the packs come from the browser\'s cache');
  const kept = await medals('en');
  assert.equal(kept?.['1'], 1, 'the medal is still there after a reload');
  assert.deepEqual(failures(), [], 'nothing failed on the way');
});

// Goes on from the reloaded page of the first day.
test('another language is fetched when it is chosen, only what it adds to the first', async () => {
  const fetchedBefore = packsFetched.length;
  await frames(60);
  await page.touchscreen.tap(languageButton.x, languageButton.y);
  await frames(30);
  await hold(spanish);
  await page.waitForFunction(() => localStorage.getItem('abecedary.language') === 'es', null, { timeout: 60_000 });
  await frames(30);
  assert.equal((await stored('config_new.bin'))?.language, 'es', 'Spanish is chosen once its content is there');
  const added = manifest.languages.es.filter((p) => !manifest.languages.en.includes(p));
  assert.deepEqual(packsFetched.slice(fetchedBefore).sort(), added.sort());
  assert.deepEqual(failures(), [], 'nothing failed on the way');
});
