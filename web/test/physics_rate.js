'use strict';
// The browser build's physics rate beside the desktop build's, measured in one run with the
// two strictly alternated so that the machine's load falls on both alike. Each run is the
// autopilot playing the same level headless REPEAT times from a fresh start (in the page:
// ?headless=1&autoplay=1&stats=1&repeat=REPEAT, in a browser context of its own, so nothing
// compiled by an earlier run is reused); a headless frame is 1/60 s of game time and a
// physics step 0.02 s, so the steps per second follow from the frame time that the game's
// "stats:" line prints after each play. The first play is the cold one: in the browser it
// runs while the engine compiles the code and then optimises what is hot. The plays after
// it show the sustained rate.
//   node physics_rate.js SITE_DIR [NATIVE_BINARY] [RUNS] [QUERY] [REPEAT]
// Without NATIVE_BINARY (or with "-") only the page is measured. The page is served with
// cross-origin isolation, which gives its clock a fine grain (5 us instead of 100 us).
// CHROMIUM picks the browser; CHROMIUM_FLAGS adds flags to it (as for an experiment).
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2] || 'build-web/site');
const native = process.argv[3] && process.argv[3] !== '-' ? path.resolve(process.argv[3]) : null;
const runs = parseInt(process.argv[4] || '5', 10);
const query = process.argv[5] || 'mode=1&level=1&truck=0&seed=1';
const repeat = Math.max(2, parseInt(process.argv[6] || '6', 10));
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const stepsPerFrame = 1 / 60 / 0.02;

// One run's "stats:" lines: the first play, and the later plays together.
function figures(lines) {
  const plays = lines.map((l) => /stats: (\d+) frames, frame time ([0-9.]+) ms mean/.exec(l)).filter(Boolean)
    .map((m) => ({ frames: parseInt(m[1], 10), ms: parseFloat(m[2]) }));
  if (plays.length !== repeat) return null;
  const later = plays.slice(1);
  const frames = later.reduce((n, p) => n + p.frames, 0);
  const ms = later.reduce((t, p) => t + p.frames * p.ms, 0) / frames;
  const rate = (msPerFrame) => (1000 / msPerFrame) * stepsPerFrame;
  return { frames: plays[0].frames, cold: rate(plays[0].ms), coldMs: plays[0].ms, warm: rate(ms), warmMs: ms };
}

// The desktop build with the same level, truck and seed as the page's query, its
// preferences and log in a folder of its own.
const nativeDir = fs.mkdtempSync(path.join(os.tmpdir(), 'physics-rate-'));
process.on('exit', () => fs.rmSync(nativeDir, { recursive: true, force: true }));
function runNative() {
  const prefs = path.join(nativeDir, 'prefs.sqlite');
  const args = ['--headless', '--autoplay', '--stats', '--repeat', String(repeat), '--prefs', prefs];
  for (const [k, v] of new URLSearchParams(query)) args.push('--' + k, v);
  const out = execFileSync(native, args, { encoding: 'utf8' });
  return figures(out.split('\n'));
}

async function runWeb(browser, port) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => {
    if (m.text().startsWith('stats:')) lines.push(m.text());
  });
  await page.goto(`http://127.0.0.1:${port}/index.html?headless=1&autoplay=1&stats=1&repeat=${repeat}&${query}`);
  const end = Date.now() + 600000;
  while (lines.length < repeat && Date.now() < end) await new Promise((r) => setTimeout(r, 50));
  await context.close();
  return figures(lines);
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const show = (f) => `first play ${f.coldMs.toFixed(4)} ms/frame ${f.cold.toFixed(0)} steps/s, ` +
  `later plays ${f.warmMs.toFixed(4)} ms/frame ${f.warm.toFixed(0)} steps/s (${f.frames} frames a play)`;

const server = http.createServer((req, res) => {
  let p = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
  if (p === '/') p = '/index.html';
  fs.readFile(path.join(site, path.normalize(p)), (err, data) => {
    res.writeHead(err ? 404 : 200, {
      'Content-Type': types[path.extname(p)] || 'application/octet-stream',
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
      'Cache-Control': 'no-store',
    });
    res.end(err ? undefined : data);
  });
});

server.listen(0, '127.0.0.1', async () => {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  if (process.env.CHROMIUM_FLAGS) args.push(...process.env.CHROMIUM_FLAGS.split(' ').filter(Boolean));
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args });
  const web = [];
  const nat = [];
  let failed = false;
  for (let i = 0; i < runs && !failed; ++i) {
    const w = await runWeb(browser, server.address().port);
    const n = native ? runNative() : null;
    if (!w || (native && !n)) failed = true;
    if (w) web.push(w);
    if (n) nat.push(n);
    console.log(`run ${i + 1}: web ${w ? show(w) : 'no stats lines'}`);
    if (native) console.log(`       native ${n ? show(n) : 'no stats lines'}`);
  }
  await browser.close();
  server.close();
  if (failed) process.exit(1);
  for (const [what, key] of [['first play', 'cold'], ['later plays', 'warm']]) {
    const webRate = median(web.map((r) => r[key]));
    let line = `${what}: web ${webRate.toFixed(0)} physics steps/s (median of ${web.length})`;
    if (native) {
      const natRate = median(nat.map((r) => r[key]));
      const ratios = web.map((w, i) => w[key] / nat[i][key]);
      line += `, native ${natRate.toFixed(0)}, ratio ${(webRate / natRate).toFixed(2)} (median of the pairs' ratios ${median(ratios).toFixed(2)})`;
    }
    console.log(line);
  }
});
