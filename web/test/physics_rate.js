'use strict';
// The browser build's speed beside the desktop's: the autopilot plays a level headless in
// the page (?headless=1&autoplay=1&stats=1) and the game prints its "stats:" line; the
// physics steps per second follow from the mean frame time (a headless frame is 1/60 s of
// game time, a physics step 0.02 s).
//   node physics_rate.js SITE_DIR [QUERY]      prints "web: ... steps/s"
const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2] || 'build-web/site');
const query = process.argv[3] || 'mode=1&level=0&truck=0&seed=1';
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

const server = http.createServer((req, res) => {
  let p = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
  if (p === '/') p = '/index.html';
  fs.readFile(path.join(site, path.normalize(p)), (err, data) => {
    res.writeHead(err ? 404 : 200, { 'Content-Type': types[path.extname(p)] || 'application/octet-stream' });
    res.end(err ? undefined : data);
  });
});

server.listen(0, '127.0.0.1', async () => {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args });
  const page = await browser.newPage();
  let stats = null;
  let outcome = '';
  page.on('console', (m) => {
    const t = m.text();
    if (t.startsWith('stats:')) stats = t;
    if (t.includes('autoplay:')) outcome += t + '\n';
  });
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html?headless=1&autoplay=1&stats=1&${query}`);
  const end = Date.now() + 600000;
  while (!stats && Date.now() < end) await new Promise((r) => setTimeout(r, 200));
  await browser.close();
  server.close();
  process.stdout.write(outcome);
  if (!stats) {
    console.log('web: no stats line');
    process.exit(1);
  }
  const ms = parseFloat(/frame time ([0-9.]+) ms mean/.exec(stats)[1]);
  console.log(stats);
  console.log(`web: ${((1000 / ms) * (1 / 60 / 0.02)).toFixed(0)} physics steps/s`);
});
