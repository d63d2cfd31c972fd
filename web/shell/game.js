// The page's side of the game: the emscripten Module (canvas, command line from the URL,
// the preferences' lasting storage), tilt from the orientation sensor, the full-screen
// button with the landscape lock, and the first frame's time for the budget checks.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const statusBox = document.getElementById('status');
  const fullscreenButton = document.getElementById('fullscreen');
  const rotateNotice = document.getElementById('rotate');
  const phone = window.matchMedia('(pointer: coarse)').matches;
  const prefsDir = '/prefs';

  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // URL parameters mirror the command line: ?mode=1&level=0&truck=0 goes straight into a
  // level, ?scene=MainMenu starts there, ?headless=1&autoplay=1&stats=1 plays without drawing.
  function commandLine() {
    const args = ['--prefs', prefsDir + '/prefs.sqlite'];
    const q = new URLSearchParams(window.location.search);
    for (const name of ['mode', 'level', 'truck', 'scene', 'seed', 'frames', 'memory-mb', 'repeat']) {
      if (q.has(name)) args.push('--' + name, q.get(name));
    }
    for (const flag of ['headless', 'autoplay', 'stats', 'mobile']) {
      if (q.get(flag) === '1') args.push('--' + flag);
    }
    // A phone's browser is a phone: the game sizes its view distance and shadows by memory.
    if (phone && !args.includes('--mobile')) {
      args.push('--mobile');
      if (navigator.deviceMemory && !q.has('memory-mb')) {
        args.push('--memory-mb', String(Math.round(navigator.deviceMemory * 1024)));
      }
    }
    return args;
  }

  function showStatus(text) {
    statusBox.textContent = text;
    statusBox.hidden = !text;
  }

  // Writes to the preferences file land in memory; each committed write asks for a copy to
  // IndexedDB. One copy runs at a time, and writes made during it get one more.
  let flushing = false;
  let flushAgain = false;
  function flushPrefs() {
    window.farmtruckSaving = true;
    if (flushing) {
      flushAgain = true;
      return;
    }
    flushing = true;
    FS.syncfs(false, (err) => {
      flushing = false;
      if (err) console.error('farmtruck: could not save the preferences to the browser\'s storage: ' + err);
      if (flushAgain) {
        flushAgain = false;
        flushPrefs();
      } else {
        window.farmtruckSaving = false;
      }
    });
  }

  // Gravity in the screen's axes (x right, y up, in g) from the sensor's angles: the device
  // frame first (W3C: Z-X'-Y'' by alpha, beta, gamma), then turned by the screen's angle.
  function onOrientation(e) {
    if (e.beta === null || e.gamma === null || !Module.calledRun) return;
    const d = Math.PI / 180;
    const b = e.beta * d, g = e.gamma * d;
    const dx = Math.cos(b) * Math.sin(g), dy = -Math.sin(b), dz = -Math.cos(b) * Math.cos(g);
    const angle = ((screen.orientation && screen.orientation.angle) || window.orientation || 0) * d;
    const x = dx * Math.cos(angle) - dy * Math.sin(angle);
    const y = dx * Math.sin(angle) + dy * Math.cos(angle);
    Module._farmtruck_set_tilt(x, y, dz);
  }

  // Phones ask before a page may read the sensor, and only inside a tap.
  let tiltAsked = false;
  function askForTilt() {
    if (tiltAsked || typeof DeviceOrientationEvent === 'undefined') return;
    tiltAsked = true;
    if (typeof DeviceOrientationEvent.requestPermission === 'function') {
      DeviceOrientationEvent.requestPermission()
        .then((state) => {
          if (state === 'granted') window.addEventListener('deviceorientation', onOrientation);
        })
        .catch(() => {});
    } else {
      window.addEventListener('deviceorientation', onOrientation);
    }
  }
  window.addEventListener('touchend', askForTilt, { once: true });
  window.addEventListener('click', askForTilt, { once: true });

  // Browsers start a page's sound suspended until the player's first tap or key. SDL's audio
  // asks the page for this when it opens its Web Audio context.
  window.autoResumeAudioContext = (ctx) => {
    const events = ['touchend', 'pointerup', 'mousedown', 'keydown'];
    const resume = () => {
      if (ctx.state !== 'suspended') return;
      ctx.resume().then(() => {
        if (ctx.state === 'running')
          for (const e of events) window.removeEventListener(e, resume, true);
      }, () => {});
    };
    for (const e of events) window.addEventListener(e, resume, true);
  };

  function enterFullscreen() {
    const stage = document.getElementById('stage');
    const request = stage.requestFullscreen || stage.webkitRequestFullscreen;
    if (!request) return;
    Promise.resolve(request.call(stage, { navigationUI: 'hide' }))
      .then(() => {
        // Phones play sideways; the lock holds only in full screen, and desktops refuse it.
        if (phone && screen.orientation && screen.orientation.lock)
          return screen.orientation.lock('landscape').catch(() => {});
      })
      .catch(() => {});
  }
  fullscreenButton.addEventListener('click', (e) => {
    e.stopPropagation();
    enterFullscreen();
  });
  if (!(document.fullscreenEnabled || document.webkitFullscreenEnabled)) fullscreenButton.hidden = true;

  // The game pauses with the tab; its preferences are folded into the file then (the
  // checkpoint's commit flushes them).
  window.addEventListener('pagehide', () => {
    if (Module.calledRun) flushPrefs();
  });

  window.Module = {
    canvas: canvas,
    arguments: commandLine(),
    preRun: [
      () => {
        ENV.FARMTRUCK_ASSETS = '/assets';
        FS.mkdir(prefsDir);
        FS.mount(IDBFS, {}, prefsDir);
        // The stored preferences must be in place before the game opens them.
        Module.addRunDependency('prefs');
        FS.syncfs(true, (err) => {
          if (err) console.error('farmtruck: could not read the preferences from the browser\'s storage: ' + err);
          Module.removeRunDependency('prefs');
        });
      },
    ],
    print: (text) => console.log(text),
    // The game logs to stderr, errors with an "error: " prefix.
    printErr: (text) => (text.startsWith('error: ') ? console.error(text) : console.log(text)),
    setStatus: (text) => showStatus(text ? 'Loading…' : ''),
    monitorRunDependencies: () => {},
    flushPrefs: flushPrefs,
    onGameFrame: () => {
      window.farmtruckFirstFrameMs = performance.now();
      showStatus('');
    },
    // A full-screen ad covers the whole canvas: the page's button keeps off it.
    onAdCover: (covers) => fullscreenButton.classList.toggle('under-ad', covers),
    onGameQuit: () => showStatus('Thanks for playing! Reload the page to play again.'),
    onAbort: (what) => {
      console.error('farmtruck: the game stopped: ' + what);
      showStatus('The game stopped. Reload the page to start again.');
    },
  };

  function checkOrientation() {
    rotateNotice.hidden = !(phone && window.innerHeight > window.innerWidth);
  }
  window.addEventListener('resize', checkOrientation);
  checkOrientation();
})();
