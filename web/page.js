// The page around the program: an 80x25 xterm.js terminal, its key bytes handed to the
// program, WebAudio tones, the restart button, the on-screen keys and the offline cache.
'use strict';

(function () {
  const columns = 80;
  const rows = 25;
  const largestFontSize = 20;  // px; the grid is scaled down from it to fit the width
  const bellFrequency = 800;   // Hz, the PC's short console bell
  const bellSeconds = 0.25;
  const volume = 0.1;

  // The bytes a keyboard sends for the keys a touch keyboard lacks.
  const keyBytes = {
    esc: '\x1b', tab: '\t', backtab: '\x1b[Z', left: '\x1b[D', right: '\x1b[C',
    backspace: '\x7f', delete: '\x1b[3~', enter: '\r',
  };

  const screen = document.getElementById('screen');
  const restart = document.getElementById('restart');
  const failure = document.getElementById('failure');
  const encoder = new TextEncoder();

  // What the program's terminal calls: see src/web/browser_terminal.cpp.
  const page = {
    write(bytes) { terminal.write(bytes); },
    takeInput(buffer) {
      if (input.length === 0) return 0;
      const piece = input[0];
      pieceCut = piece.length > buffer.length;
      if (pieceCut) {
        buffer.set(piece.subarray(0, buffer.length));
        input[0] = piece.subarray(buffer.length);
        return buffer.length;
      }
      buffer.set(piece);
      input.shift();
      return piece.length;
    },
    // Whether the rest of the piece last taken, cut for want of room, still waits.
    pieceGoesOn() { return pieceCut && input.length > 0; },
    sleep(milliseconds) { return new Promise(resolve => { setTimeout(resolve, milliseconds); }); },
    waitForInput() {
      return input.length ? Promise.resolve() : new Promise(resolve => { wake = resolve; });
    },
    startTone,
    stopTone,
    bell() { startTone(bellFrequency, bellSeconds); },
  };

  // The program compiles while the terminal is being set up.
  const program = createOrbical({ page });

  const terminal = new Terminal({
    cols: columns,
    rows: rows,
    fontFamily: 'monospace',
    fontSize: largestFontSize,
    scrollback: 0,
    customGlyphs: true,
    minimumContrastRatio: 1,
    drawBoldTextInBrightColors: false,
    cursorBlink: true,
    theme: { background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa' },
  });
  terminal.open(screen);

  // The largest font size (in quarter pixels) at which the 80 columns fit the page's width.
  function fit() {
    const room = document.documentElement.clientWidth;
    const width = () => screen.querySelector('.xterm-screen').getBoundingClientRect().width;
    let size = largestFontSize;
    terminal.options.fontSize = size;
    if (width() > room) {
      size = Math.floor(size * room / width() * 4) / 4;
      terminal.options.fontSize = size;
      while (width() > room && size > 4) terminal.options.fontSize = size -= 0.25;
    }
  }

  // WebGL draws box and block characters pixel-exact; the DOM renderer only where it is missing.
  try {
    const webgl = new WebglAddon.WebglAddon();
    webgl.onContextLoss(() => webgl.dispose());
    terminal.loadAddon(webgl);
  } catch (error) {
    console.warn('WebGL indisponible, rendu DOM :', error);
  }
  fit();
  window.addEventListener('resize', fit);

  // Key bytes, one piece per key press (or per reply of the terminal), in order.
  const input = [];
  let pieceCut = false;
  let wake = null;
  function send(text) {
    input.push(encoder.encode(text));
    if (wake) {
      const resume = wake;
      wake = null;
      resume();
    }
  }
  terminal.onData(send);

  // Audio may start only after a user's key or touch. Making the context takes a few
  // milliseconds, so it is made once the key's own frame is drawn, or at once by a tone that
  // comes first.
  let audio = null;
  let sounding = null;
  let activated = false;
  function unlockAudio() {
    if (!audio) audio = new AudioContext();
    if (audio.state === 'suspended') audio.resume();
  }
  function gesture() {
    activated = true;
    requestAnimationFrame(() => setTimeout(unlockAudio));
  }
  for (const type of ['keydown', 'pointerdown', 'touchstart'])
    window.addEventListener(type, gesture, { capture: true, passive: true });

  function stopTone() {
    if (sounding) sounding.stop();
    sounding = null;
  }
  function startTone(frequency, seconds) {
    stopTone();
    if (!activated) return;  // no key yet: nothing may sound
    unlockAudio();
    const oscillator = audio.createOscillator();
    const gain = audio.createGain();
    oscillator.type = 'square';
    oscillator.frequency.value = frequency;
    gain.gain.value = volume;
    oscillator.connect(gain).connect(audio.destination);
    const start = audio.currentTime;
    oscillator.start(start);
    oscillator.stop(start + seconds);
    oscillator.onended = () => { if (sounding === oscillator) sounding = null; };
    sounding = oscillator;
  }

  // A tap on the terminal focuses it (xterm.js does that), which opens the touch keyboard;
  // the on-screen keys leave the focus where it is.
  for (const button of document.querySelectorAll('#keys button')) {
    button.addEventListener('pointerdown', event => event.preventDefault());
    button.addEventListener('click', () => send(keyBytes[button.dataset.key]));
  }

  function fail(error) {
    failure.textContent = 'ORBICAL s\u2019est arrêté : ' + error;
    failure.hidden = false;
  }

  // One run from the title screen to the closing screen, which stays until the button. A
  // run that fails says so under the screen (its reason is on the console).
  function run(module) {
    restart.hidden = true;
    failure.hidden = true;
    terminal.focus();
    module.ccall('orbical_run', 'number', [], [], { async: true }).then(status => {
      if (status !== 0) fail('erreur interne');
      restart.hidden = false;
      restart.focus();
    }, fail);
  }

  program.then(module => {
    restart.addEventListener('click', () => {
      terminal.reset();
      input.length = 0;
      run(module);
    });
    run(module);
  }, fail);

  // The page and everything it loads are kept for use without a network.
  if ('serviceWorker' in navigator)
    navigator.serviceWorker.register('sw.js').catch(error => console.warn('Pas de cache hors ligne :', error));

  window.orbical = { terminal };
})();
