'use strict';
// The game in a real browser: Debian's chromium, headless with its software WebGL, at a
// phone's size with touch. From the splash through the menus into Milk level 1 by taps, a
// truck bought with videos on the way; then the gas held with one finger while another
// steers, then while the phone's tilt steers, and in full screen; a reload must still know
// the bought truck. The page's full-screen button stays off the HUD's controls at every
// phone shape; a damaged stored file is moved aside and the game saves afresh. Any page error or console error the test did not provoke fails.
//
//   node browser_test.js SITE_DIR [SHOTS_DIR]
// Prints "browser: ..." lines with the measured figures; exits 0 when every check passed.
// The test acts through touch events only; farmtruck_probe/farmtruck_state (app/host/
// BrowserProbe.cpp) are its eyes.

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2] || 'build-web/site');
const shots = process.argv[3] ? path.resolve(process.argv[3]) : null;
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
// A landscape phone (a 16:9 one: at 19.5:9 the rectangle banner still covers menu buttons,
// see the lead's note), 667 x 375 CSS pixels at twice the density.
const phone = { width: 667, height: 375, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };
const userAgent =
  'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36';

// Every finger its own pointer: until the engine's input has that, the second finger's steering
// is an expected failure, and a pass is reported as a problem too, so this line is flipped the
// moment it starts to work.
const multiTouch = true;

const problems = [];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
function say(text) {
  console.log('browser: ' + text);
}
function check(ok, what) {
  say((ok ? 'ok    ' : 'FAILED ') + what);
  if (!ok) problems.push(what);
  return ok;
}

// The site, from this machine only; every request is noted so the test can tell that the
// page asked nothing of any other host.
function serve(dir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const server = http.createServer((req, res) => {
    let p = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    if (p === '/') p = '/index.html';
    if (p === '/blank') {
      // A page of the site's origin without the game: its storage can be edited at rest.
      res.writeHead(200, { 'Content-Type': 'text/html' });
      res.end('<!doctype html><title>blank</title><link rel="icon" href="data:,">');
      return;
    }
    const file = path.join(dir, path.normalize(p).replace(/^(\.\.[/\\])+/, ''));
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404);
        res.end();
        return;
      }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      res.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

class Game {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    // The page's full-screen button, seen while each full-screen ad was up and after it
    // closed: it must keep off the ad and come back.
    this.buttonUnderAds = { hidden: 0, shown: 0, back: 0, notBack: 0 };
  }
  buttonDisplay() {
    return this.page.evaluate(() => ({
      none: getComputedStyle(document.getElementById('fullscreen')).display === 'none',
      full: !!document.fullscreenElement,
    }));
  }
  state() {
    return this.page.evaluate(() =>
      window.Module && Module.calledRun ? JSON.parse(Module.ccall('farmtruck_state', 'string', [], [])) : {});
  }
  probe(ref) {
    return this.page.evaluate(
      (r) => (window.Module && Module.calledRun ? JSON.parse(Module.ccall('farmtruck_probe', 'string', ['string'], [r])) : {}),
      ref);
  }
  async until(what, test, seconds) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const v = await test();
      if (v) return v;
      if (Date.now() > end) throw new Error('timed out waiting for ' + what);
      await sleep(100);
    }
  }
  // Drawable pixels to CSS pixels of the page.
  css(p) {
    return { x: p[0] / phone.deviceScaleFactor, y: p[1] / phone.deviceScaleFactor };
  }
  // Every finger on the glass, as the browser reports them: each event lists all of them.
  touches(type, points) {
    return this.cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }
  async tapAt(p) {
    await this.touches('touchStart', [{ ...p, id: 0 }]);
    await sleep(80);
    await this.touches('touchEnd', []);
  }
  // Taps a button once it is on screen; full-screen test ads on the way are closed first.
  // With `done`, taps again (an ad that came up just then took the tap) until it holds. The
  // waits are long because a loaded CI machine runs the page's first minute unoptimised.
  async tap(ref, done = null, seconds = 30) {
    for (let attempt = 0; attempt < 5; ++attempt) {
      const o = await this.until(ref + ' on screen', async () => {
        await this.closeAds();
        const p = await this.probe(ref);
        return p.found && p.active && p.screen ? p : null;
      }, seconds);
      const at = await this.uncovered(o);
      if (!at) throw new Error(ref + ' is covered by a banner');
      await this.tapAt(this.css(at));
      await sleep(250);
      if (!done) return;
      const ok = await this.until('the tap on ' + ref, done, 5).catch(() => false);
      if (ok) return;
    }
    throw new Error('tapping ' + ref + ' had no effect');
  }
  // Where a finger would press a control: its centre, or, where a banner lies over that,
  // the nearest point of the control that no banner covers.
  async reachable(o) {
    const p = await this.uncovered(o);
    return p !== null;
  }
  async uncovered(o) {
    const banners = (await this.state()).banners || [];
    const covered = (x, y) =>
      banners.some(({ rect: [bx, by, bw, bh] }) => x >= bx && y >= by && x <= bx + bw && y <= by + bh);
    const [cx, cy] = o.screen;
    if (!covered(cx, cy)) return o.screen;
    if (!o.size) return null;
    let best = null;
    for (let i = -4; i <= 4; ++i) {
      for (let j = -4; j <= 4; ++j) {
        const x = cx + (i / 5) * (o.size[0] / 2), y = cy + (j / 5) * (o.size[1] / 2);
        const d = Math.hypot(x - cx, y - cy);
        if (!covered(x, y) && (!best || d < best.d)) best = { d, p: [x, y] };
      }
    }
    return best ? best.p : null;
  }
  async inScene(name) {
    return (await this.state()).scene === name;
  }
  // Closes a full-screen test ad by its close button, after a rewarded ad's countdown.
  // Returns how many it closed.
  async closeAds() {
    let closed = 0;
    for (let tries = 0; tries < 400; ++tries) {
      const s = await this.state();
      if (!s.ad) return closed;
      if (s.ad.countdown > 0) {
        await sleep(250);
        continue;
      }
      await sleep(200);
      ++this.buttonUnderAds[(await this.buttonDisplay()).none ? 'hidden' : 'shown'];
      await this.tapAt(this.css(s.ad.close));
      await sleep(300);
      if (!(await this.state()).ad) {
        ++closed;
        const b = await this.buttonDisplay();
        ++this.buttonUnderAds[!b.none || b.full ? 'back' : 'notBack'];
      }
    }
    throw new Error('a test ad would not close');
  }
  async scene(name, seconds = 15) {
    await this.until('scene ' + name, async () => {
      await this.closeAds();
      return (await this.state()).scene === name;
    }, seconds);
  }
  async shot(name) {
    if (!shots) return;
    fs.mkdirSync(shots, { recursive: true });
    await this.page.screenshot({ path: path.join(shots, name) });
    say('screenshot ' + path.join(shots, name));
  }
}

function flat(a, b) {
  return Math.hypot(a[0] - b[0], a[2] - b[2]);
}
function headingDegrees(f) {
  return (Math.atan2(f[0], f[2]) * 180) / Math.PI;
}
function turned(a, b) {
  let d = headingDegrees(b) - headingDegrees(a);
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}

// The phone as a player holds it in landscape (screen.orientation.angle 90: its top to the
// left), tipped back 45 degrees; `lean` degrees of beta lower its right side (beta grows as
// the device's bottom edge, now on the right, goes down). Through the sensor's own override,
// so the page's deviceorientation listener hears it as from a phone.
function holdPhone(game, lean) {
  return game.cdp.send('DeviceOrientation.setDeviceOrientationOverride', { alpha: 0, beta: lean, gamma: -45 });
}

// Tilt steering, chosen on the pause card by taps; the level is then restarted from the
// pause card (the choice lasts for the run), for the road from the truck's start is clear.
// With the gas held by one finger, the truck turns left while the phone leans left and right
// while it leans right.
async function driveByTilt(game) {
  await game.tap('#Pause_Button', async () => (await game.probe('#PausePanel')).active);
  await game.tap('#Tile', async () => !(await game.probe('#PausePanel')).active);
  const asked = await game.page.evaluate(() => window.tiltPermission);
  if (asked === 'not asked') say('this browser gives the orientation sensor without asking');
  else check(asked && asked.inTap && asked.state === 'granted',
    'the page asked for the orientation sensor inside a tap and was granted it (' + JSON.stringify(asked) + ')');
  await game.tap('#Pause_Button', async () => (await game.probe('#PausePanel')).active);
  await game.tap('#Restart_Button', async () => !(await game.probe('#VehicleControls')).active);
  await game.scene('gp', 20);
  await sleep(500);
  await game.closeAds();
  if (!check(await walkToTruck(game), 'after the restart the driver walked to the truck again')) return;
  const arrows = (await game.probe('#SteerRight')).active || (await game.probe('#SteerLeft')).active;
  check(!arrows, 'with TILT chosen the truck has no steering arrows, after the restart too');
  const gas = game.css((await game.probe('#Gas')).screen);
  const heading = async () => (await game.probe('tag:truck')).forward;
  await game.touches('touchStart', [{ ...gas, id: 0 }]);
  await sleep(1200);
  const turns = {};
  for (const [side, lean] of [['left', -25], ['right', 25]]) {
    await holdPhone(game, 0);
    await sleep(800);
    const before = await heading();
    await holdPhone(game, lean);
    await sleep(2000);
    turns[side] = turned(before, await heading());
  }
  await holdPhone(game, 0);
  await game.touches('touchEnd', []);
  await stopTruck(game);
  check(turns.left < -5 && turns.right > 5,
    `tilt steering: the truck turned ${turns.left.toFixed(1)} degrees with the phone leaning left ` +
    `and ${turns.right.toFixed(1)} leaning right`);
}

// Holds the brake until the truck stands: left rolling, it can reach the river (and end
// the level) during the checks that follow.
async function stopTruck(game) {
  const brake = await game.probe('#Brake');
  if (!brake.active || !brake.screen) return;
  await game.touches('touchStart', [{ ...game.css(brake.screen), id: 0 }]);
  let last = (await game.probe('tag:truck')).world;
  for (let i = 0; i < 40; ++i) {
    await sleep(250);
    const now = (await game.probe('tag:truck')).world;
    const still = flat(last, now) < 0.05;
    last = now;
    if (still) break;
  }
  await game.touches('touchEnd', []);
}

// The page's full-screen button, tapped: the page goes full screen (where the button hides),
// asks for the landscape lock there (headless chromium refuses it, as desktops do), and the
// game plays on (the arrows are chosen again there). The canvas keeps its size: an emulated
// phone's screen is its viewport.
async function fullScreen(game) {
  const page = game.page;
  await page.evaluate(() => {
    window.lockAsked = [];
    const lock = screen.orientation.lock.bind(screen.orientation);
    screen.orientation.lock = (o) => {
      lockAsked.push({ o, full: !!document.fullscreenElement });
      return lock(o);
    };
  });
  const r = await page.evaluate(() => {
    const b = document.getElementById('fullscreen').getBoundingClientRect();
    return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
  });
  await game.tapAt(r);
  const full = await game.until('full screen', () => page.evaluate(() => {
    const e = document.fullscreenElement;
    return e && { id: e.id, button: getComputedStyle(document.getElementById('fullscreen')).display };
  }), 5).catch(() => null);
  check(full && full.id === 'stage' && full.button === 'none',
    'the full-screen button put the page in full screen and hid itself (' + JSON.stringify(full) + ')');
  await sleep(300);
  const lock = await page.evaluate(() => window.lockAsked);
  check(lock.length === 1 && lock[0].o === 'landscape' && lock[0].full,
    'in full screen the page asked to lock landscape (' + JSON.stringify(lock) + ')');
  await game.tap('#Pause_Button', async () => (await game.probe('#PausePanel')).active);
  await game.tap('#Arrow', async () => (await game.probe('#SteerRight')).active);
  check(await page.evaluate(() => !!document.fullscreenElement),
    'in full screen the game plays on: its pause card took taps and ARROWS brought the arrows back');
  await page.evaluate(() => document.exitFullscreen());
  await game.until('the end of full screen', () => page.evaluate(() =>
    !document.fullscreenElement && getComputedStyle(document.getElementById('fullscreen')).display !== 'none'), 5);
}

// The page's full-screen button lies over the canvas: it must sit on the corner the game's
// layouts keep for it (farmtruck_state's platformButton), be the element a finger meets
// there, and leave every control of the HUD to the game: at each control's centre the
// finger meets the canvas, and no control's box meets the button's.
const hudControls = ['#Pause_Button', '#LevelBadge', '#CoinPill', '#TimerPill', '#Dial', '#MilkTag',
  '#Minimap', '#CameraViewButton', '#HornButton', '#SteerLeft', '#SteerRight', '#Gas', '#Brake',
  '#Handbrake'];
async function checkPageButton(game, shape) {
  const page = game.page;
  const button = await page.evaluate(() => {
    const b = document.getElementById('fullscreen');
    const r = b.getBoundingClientRect();
    const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
    return { rect: [r.x, r.y, r.width, r.height], shown: getComputedStyle(b).display !== 'none' && !b.hidden,
             hit: hit && hit.closest('#fullscreen') === b };
  });
  const slot = ((await game.state()).platformButton || [0, 0, 0, 0]).map((v) => v / phone.deviceScaleFactor);
  const off = Math.max(...button.rect.map((v, i) => Math.abs(v - slot[i])));
  check(button.shown && button.hit && off < 1.5,
    `${shape}: the full-screen button is shown and tappable on the corner the game keeps for it ` +
    `(${button.rect.map((v) => v.toFixed(1)).join(', ')} against ${slot.map((v) => v.toFixed(1)).join(', ')})`);
  const [bx, by, bw, bh] = button.rect;
  const faults = [];
  // A card over the HUD hides its controls: say which, so a failure tells its cause.
  for (const card of ['#PausePanel', '#CompletePanel', '#FailPanel', '#TimeOverPanel', '#RatePanel']) {
    if ((await game.probe(card)).active) faults.push(card + ' is up');
  }
  for (const ref of hudControls) {
    const o = await game.probe(ref);
    if (!o.found || !o.active || !o.screen) {
      faults.push(ref + ' not on screen');
      continue;
    }
    const c = game.css(o.screen);
    const w = o.size[0] / phone.deviceScaleFactor, h = o.size[1] / phone.deviceScaleFactor;
    const hit = await page.evaluate((x, y) => {
      const e = document.elementFromPoint(x, y);
      return e ? e.id || e.tagName : 'nothing';
    }, c.x, c.y);
    if (hit !== 'canvas') faults.push(`${ref}'s centre is under ${hit}`);
    if (c.x - w / 2 < bx + bw && bx < c.x + w / 2 && c.y - h / 2 < by + bh && by < c.y + h / 2)
      faults.push(ref + ' meets the button');
  }
  check(faults.length === 0, `${shape}: every HUD control is clear of the page's button` +
    (faults.length ? ': ' + faults.join('; ') : ''));
}

// The page at another size (CSS pixels), once the game has drawn a few frames at it.
async function resize(game, width, height) {
  await game.page.setViewport({ ...phone, width, height, isLandscape: width > height });
  await game.until(`the canvas at ${width} x ${height}`, () => game.page.evaluate(
    (w, h) => {
      const c = document.getElementById('canvas');
      return c.width === w && c.height === h;
    }, width * phone.deviceScaleFactor, height * phone.deviceScaleFactor), 5);
  await sleep(400);
}

// Walks the driver to his truck's door with the on-screen joystick, aiming the finger at
// the door from where the driver faces, until the driving controls come up.
async function walkToTruck(game) {
  const stick = await game.until('the joystick', async () => {
    const p = await game.probe('#Joystick');
    return p.found && p.active && p.screen ? p : null;
  }, 10);
  const centre = game.css(stick.screen);
  const reach = (stick.size[0] / phone.deviceScaleFactor) * 0.45;
  await game.touches('touchStart', [{ ...centre, id: 0 }]);
  const end = Date.now() + 45000;
  let inside = false;
  while (Date.now() < end) {
    const controls = await game.probe('#VehicleControls');
    if (controls.active) {
      inside = true;
      break;
    }
    const driver = await game.probe('#MilkDriver');
    const door = await game.probe('#DriverDoor');
    if (!driver.found || !door.found) break;
    const d = [door.world[0] - driver.world[0], door.world[2] - driver.world[2]];
    const fwd = d[0] * driver.forward[0] + d[1] * driver.forward[2];
    const right = d[0] * driver.right[0] + d[1] * driver.right[2];
    const len = Math.hypot(fwd, right) || 1;
    await game.touches('touchMove', [{ x: centre.x + (right / len) * reach, y: centre.y - (fwd / len) * reach, id: 0 }]);
    await sleep(120);
  }
  await game.touches('touchEnd', []);
  return inside;
}

// From the main menu: the second truck, bought with three rewarded videos.
async function buyTruck2(game, when = '') {
  await game.tap('#Play_Button', () => game.inScene('TruckSelection'));
  await game.tap('#Next_Truck_Button', async () => (await game.state()).prefs['vehicle'] === 1);
  const watched = async () => (await game.state()).prefs['Total_Videos_Watched1'] || 0;
  for (let v = 0; v < 6 && (await game.state()).prefs['vehicle1lock'] !== 1; ++v) {
    const before = await watched();
    await game.tap('#WatchVideoVehicle', async () => (await game.state()).ad);
    await game.closeAds();
    await sleep(300);
    await game.closeAds();
    // The reward lands in the frames after the close and the showroom unlocks the truck in
    // a frame after that; a tap before it would meet the Play button in the video's place.
    await game.until('the video counted', async () => (await watched()) > before, 5).catch(() => {});
    const now = await watched();
    say(`videos watched for truck 2: ${now}`);
    if (now >= 3)
      await game.until('the unlock', async () => (await game.state()).prefs['vehicle1lock'] === 1, 3).catch(() => {});
  }
  const bought = (await game.state()).prefs;
  check(bought['vehicle1lock'] === 1, `truck 2 bought with videos${when} (vehicle1lock ${bought['vehicle1lock']})`);
}

async function saved(game) {
  await game.until('the preferences saved', () => game.page.evaluate(() => window.farmtruckSaving === false), 10)
    .catch(() => check(false, 'the preferences were copied to the browser storage'));
}

// Overwrites the stored preferences file in the browser's storage (IndexedDB, as the
// emscripten file system keeps it) with bytes that are no database; run on a page of the
// site's origin where the game is not running.
function spoilStoredPrefs() {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open('/prefs');
    open.onerror = () => reject(new Error('no preferences database: ' + open.error));
    open.onsuccess = () => {
      const db = open.result;
      const tx = db.transaction('FILE_DATA', 'readwrite');
      const store = tx.objectStore('FILE_DATA');
      const get = store.get('/prefs/prefs.sqlite');
      get.onsuccess = () => {
        if (!get.result) return tx.abort();
        const junk = new TextEncoder().encode('this is not a database. '.repeat(200));
        store.put({ ...get.result, timestamp: new Date(), contents: junk }, '/prefs/prefs.sqlite');
      };
      tx.oncomplete = () => {
        db.close();
        resolve();
      };
      tx.onabort = () => reject(new Error('no stored preferences file to spoil'));
    };
  });
}

// Console errors the test provokes on purpose: each must appear exactly as often as it says.
const expectedErrors = [];

async function main() {
  const server = await serve(site);
  const origin = 'http://127.0.0.1:' + server.address().port;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'farmtruck-browser-'));
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile });
  let game = null;
  try {
    const page = await browser.newPage();
    await page.emulate({ viewport: phone, userAgent });
    game = new Game(page, await page.createCDPSession());
    const foreign = [];
    page.on('request', (req) => {
      const u = new URL(req.url());
      if (!['data:', 'blob:'].includes(u.protocol) && u.origin !== origin) foreign.push(req.url());
    });
    page.on('console', (m) => {
      const expected = m.type() === 'error' && expectedErrors.find((e) => e.pattern.test(m.text()));
      if (expected) ++expected.seen;
      else if (m.type() === 'error') problems.push('console error: ' + m.text());
      if (process.env.FARMTRUCK_BROWSER_LOG) console.log('page: ' + m.text());
    });
    page.on('pageerror', (e) => problems.push('page error: ' + e.message));

    // The first frame, and the splash.
    const wall = Date.now();
    await page.goto(origin + '/index.html');
    const first = await game.until('the first frame', () => page.evaluate(() => window.farmtruckFirstFrameMs), 30);
    say(`first frame ${(first / 1000).toFixed(2)} s after the page load began (${((Date.now() - wall) / 1000).toFixed(2)} s wall)`);
    const dpr = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return c.width / c.getBoundingClientRect().width;
    });
    check(Math.abs(dpr - phone.deviceScaleFactor) < 0.01, `the canvas follows the device pixel ratio (${dpr})`);
    await game.until('the splash button', async () => (await game.probe('#SplashTapToContinue')).active, 15);
    await game.shot('splash.png');
    await game.tap('#SplashTapToContinue', () => game.inScene('MainMenu'));
    const audio = await game.until('sound', () =>
      page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running'), 5)
      .catch(() => false);
    check(audio, 'Web Audio runs after the first tap');

    await game.scene('MainMenu');
    await sleep(1500);
    await game.closeAds();
    await game.shot('mainmenu.png');

    await buyTruck2(game);

    // Towards Milk level 1 by taps, as far as the screens let a finger through.
    await game.tap('#Play_Button', () => game.inScene('ModeSelection'));
    await game.until('the mode screen', async () => !(await game.probe('#loadingPanelFor3Sec')).active, 8);
    await game.tap('#MilkMode', () => game.inScene('LevelSelection'));
    const level1 = await game.until('the level buttons', async () => {
      await game.closeAds();
      const p = await game.probe('#MilkLevelBtn0');
      return p.active ? p : null;
    }, 10);
    const reachable = await game.reachable(level1);
    say(reachable ? 'level 1 can be tapped' : 'level 1 is under the rectangle banner: the level starts by URL');
    if (reachable) {
      await game.tap('#MilkLevelBtn0', async () => (await game.probe('#loading_img')).active);
      await game.tap('#LoadingTapToContinue', () => game.inScene('gp'), 15);
    }

    // The purchase survives a reload; the level by the URL's --mode/--level/--truck.
    await saved(game);
    // A phone's sensor, held level, and the page's question for it recorded: phones (and
    // this chromium) let a page read it only after DeviceOrientationEvent.requestPermission.
    await holdPhone(game, 0);
    await page.evaluateOnNewDocument(() => {
      const ask = DeviceOrientationEvent.requestPermission;
      if (typeof ask !== 'function') {
        window.tiltPermission = 'not asked';  // the browser offers the sensor unasked
        return;
      }
      DeviceOrientationEvent.requestPermission = function () {
        const inTap = navigator.userActivation.isActive;
        return ask.call(this).then((state) => {
          window.tiltPermission = { inTap, state };
          return state;
        });
      };
    });
    await page.goto(origin + '/index.html?mode=1&level=0&truck=1');
    await game.until('the first frame after the reload', () => page.evaluate(() => window.farmtruckFirstFrameMs), 30);
    const kept = (await game.state()).prefs;
    check(kept['vehicle1lock'] === 1, `after a reload truck 2 is still bought (vehicle1lock ${kept['vehicle1lock']})`);
    await game.scene('gp', 20);
    await sleep(500);
    await game.closeAds();

    check(await walkToTruck(game), 'the driver walked to the truck with the joystick and got in');

    // Gas with one finger, then steering with a second while the first stays down.
    const gas = game.css((await game.probe('#Gas')).screen);
    const steer = game.css((await game.probe('#SteerRight')).screen);
    const start = await game.probe('tag:truck');
    await game.touches('touchStart', [{ ...gas, id: 0 }]);
    await sleep(1500);
    const rolling = await game.probe('tag:truck');
    await game.touches('touchStart', [{ ...gas, id: 0 }, { ...steer, id: 1 }]);
    await sleep(1500);
    await game.shot('level.png');
    await sleep(1000);
    const after = await game.probe('tag:truck');
    await game.touches('touchEnd', [{ ...gas, id: 0 }]);
    await game.touches('touchEnd', []);
    const moved = flat(start.world, after.world);
    const turn = turned(rolling.forward, after.forward);
    check(moved > 3, `the truck moved ${moved.toFixed(1)} m with the gas held`);
    const steered = `the truck turned ${turn.toFixed(1)} degrees right while a second finger steered`;
    if (multiTouch) {
      check(turn > 5, steered);
    } else if (turn > 5) {
      check(false, steered + ', but multiTouch is still false in this test: set it to true');
    } else {
      say('expected failure (no multi-touch yet): ' + steered);
    }

    await driveByTilt(game);
    await fullScreen(game);

    // The page's button at each phone shape while driving, and held upright, where the
    // game asks to be turned sideways and full screen (which locks landscape) is offered.
    const shapes = [['16:9', 667, 375], ['19.5:9', 812, 375], ['20:9', 800, 360], ['4:3', 1024, 768]];
    for (const [name, w, h] of shapes) {
      await resize(game, w, h);
      await checkPageButton(game, name);
      if (name === '4:3') await game.shot('level-4x3.png');  // the narrowest: the HUD is tightest
    }
    await resize(game, phone.height, phone.width);
    const upright = await page.evaluate(() => {
      const b = document.getElementById('fullscreen');
      const r = b.getBoundingClientRect();
      const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
      return { notice: getComputedStyle(document.getElementById('rotate')).display !== 'none',
               hit: !!hit && hit.closest('#fullscreen') === b };
    });
    check(upright.notice && upright.hit,
      'held upright: the notice asks to turn the phone and the full-screen button is tappable over it');
    await game.shot('portrait.png');
    await resize(game, phone.width, phone.height);

    // A damaged preferences file in the browser's storage: moved aside with one error line,
    // the game starts with the defaults, and a purchase is saved again.
    await saved(game);
    await page.goto(origin + '/blank');
    await page.evaluate(spoilStoredPrefs);
    const corrupt = {
      pattern: /^error: prefs: \/prefs\/prefs\.sqlite is not a usable preferences store \(.+\); moved it to \/prefs\/prefs\.sqlite\.corrupt-[0-9-]+ and started a fresh store$/,
      seen: 0,
    };
    expectedErrors.push(corrupt);
    await page.goto(origin + '/index.html?scene=MainMenu');
    await game.until('the first frame after the damage', () => page.evaluate(() => window.farmtruckFirstFrameMs), 30);
    check(corrupt.seen === 1, `the damaged store was reported by one error line (${corrupt.seen} seen)`);
    const fresh = await game.state();
    const aside = await page.evaluate(() => FS.readdir('/prefs').filter((f) => /^prefs\.sqlite\.corrupt-[0-9-]+$/.test(f)));
    check(aside.length === 1 && fresh.prefs['vehicle1lock'] !== 1,
      `the damaged store was moved aside (${aside.join(', ')}) and the game started afresh (vehicle1lock ${fresh.prefs['vehicle1lock']})`);
    await game.scene('MainMenu');
    await buyTruck2(game, ' in the fresh store');
    await saved(game);
    await page.goto(origin + '/index.html?scene=MainMenu');
    await game.until('the first frame after the fresh purchase', () => page.evaluate(() => window.farmtruckFirstFrameMs), 30);
    const again = (await game.state()).prefs;
    check(again['vehicle1lock'] === 1 && corrupt.seen === 1,
      `after a reload the fresh store keeps the purchase (vehicle1lock ${again['vehicle1lock']}), with no new error`);

    const u = game.buttonUnderAds;
    check(u.hidden > 0 && u.shown === 0 && u.notBack === 0,
      `the page's full-screen button kept off every full-screen ad (hidden under ${u.hidden}, shown over ${u.shown}) and came back after (${u.back} of ${u.back + u.notBack})`);
    check(foreign.length === 0, 'the page loaded nothing from another host' + (foreign.length ? ': ' + foreign.join(', ') : ''));
  } catch (e) {
    problems.push(e.message);
    if (game) await game.shot('failure.png').catch(() => {});
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  for (const p of problems) say('problem: ' + p);
  say(problems.length ? `${problems.length} problem(s)` : 'all checks passed');
  process.exit(problems.length ? 1 : 0);
}

main();
