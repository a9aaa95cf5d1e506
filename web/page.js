// The program in the page: an 80x25 xterm.js terminal opened at the font the layout computes,
// its key bytes handed to the program, WebAudio tones, the restart button and the offline
// cache. The build bundles this script and what it imports inline in the page. What stands
// around the grid (keypad, panel, screen-reader mirror, pointing view) is phone_page.js,
// loaded once the title is drawn, which reaches this through window.orbical (afterFrame's
// queue too, so that there is one).
import { afterFrame } from './after_frame.js';
import { decimalText } from './decimal_text.js';
import { fontFamily, pageFont, startLayout } from './layout.js';

const columns = 80;
const rows = 25;
const bellFrequency = 800;   // Hz, the PC's short console bell
const bellSeconds = 0.25;
const volume = 0.1;

const screen = document.getElementById('screen');
const restart = document.getElementById('restart');
const failure = document.getElementById('failure');
const encoder = new TextEncoder();
// What the rest of the page hears: "refusal" (a beep or a refusal tone).
const events = new EventTarget();
// The run's site and satellite, as the program hands them over after a frame that changed
// them: the floats it holds, written as decimals only when they are asked for.
let site = null;
const siteTexts = () => site && {
  longitude: decimalText(site.longitude), latitude: decimalText(site.latitude), satellite: decimalText(site.satellite),
};
const tell = (type, detail) => events.dispatchEvent(new CustomEvent(type, { detail }));

// The title screen's bytes as the program writes them first (the build runs the program to
// its first frame): on the terminal as soon as it is open, so that the title shows before
// the program has loaded. The program's own first frame is then left out when it is the
// same, or drawn on a terminal made blank again, as the program expects it, when it is not.
const titleFrame = TITLE_FRAME;
let titleWritten = encoder.encode(titleFrame);
function sameBytes(a, b) {
  return a.length === b.length && a.every((byte, i) => byte === b[i]);
}

// The browser's first allocation of a buffer after a pause takes some 40 microseconds, where
// filling one it has takes one: a key's bytes and the frame that answers it go in buffers the
// page already holds. A key's bytes (nearly always ASCII) go in a typed array small enough to
// live on the script's own heap; a frame's are copied out of the program's memory into the
// page's frame buffer, free again once xterm.js has parsed them (within the write, for the
// frame that answers a key). A frame written before that gets a copy of its own.
function keyBytes(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) {
    const code = text.charCodeAt(i);
    if (code > 0x7f) return encoder.encode(text);
    bytes[i] = code;
  }
  return bytes;
}
const frameBufferBytes = 16384;  // a whole screen redrawn takes less
let frameBuffer = null;
let frameBufferFree = true;
function writeFrame(bytes) {
  if (!frameBufferFree) {
    terminal.write(bytes.slice());
    return;
  }
  if (!frameBuffer || frameBuffer.length < bytes.length) frameBuffer = new Uint8Array(Math.max(bytes.length, frameBufferBytes));
  frameBuffer.set(bytes);
  frameBufferFree = false;
  terminal.write(frameBuffer.subarray(0, bytes.length), () => { frameBufferFree = true; });
}

// The warm-up runs' frames go to a terminal nobody sees, so that the browser has optimized
// xterm.js's reading of the program's bytes, as the runs have its own code, before a person's
// first key: the list's answer was then parsed in 150 microseconds rather than 225. The page
// lets it go once the runs are over.
let practice = null;
function endPractice() {
  const done = practice;
  practice = null;
  done?.write('', () => done.dispose());
}

// What the program's terminal calls: see src/browser/browser_terminal.cpp and warm_up.cpp.
const page = {
  write(bytes) {
    if (titleWritten) {
      const same = sameBytes(bytes, titleWritten);
      titleWritten = null;
      if (same) return;
      terminal.reset();
    }
    writeFrame(bytes);
  },
  warmUpWrite(bytes) {
    practice ??= new Terminal({ cols: columns, rows, scrollback: 0 });
    practice.write(bytes.slice());  // read in a task of its own, once the run is over
  },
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
  waitForInput(wakeUp) {
    if (input.length) return wakeUp();
    settled();
    wake = wakeUp;
  },
  startTone(frequency, seconds) {
    tell('refusal');
    startTone(frequency, seconds);
  },
  stopTone,
  bell() {
    tell('refusal');
    startTone(bellFrequency, bellSeconds);
  },
  site(longitude, latitude, satellite) { site = { longitude, latitude, satellite }; },
};

const terminal = new Terminal({
  cols: columns,
  rows: rows,
  fontFamily,
  fontSize: pageFont(),
  scrollback: 0,
  customGlyphs: true,
  minimumContrastRatio: 1,
  drawBoldTextInBrightColors: false,
  cursorBlink: false,  // the program asks for steady shapes; a blinking one costs every frame
  theme: { background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa' },
});
terminal.open(screen);
startLayout(terminal);
terminal.textarea.setAttribute('aria-label', 'Saisie au clavier d\u2019ORBICAL');
// The phone's own keyboard opens only when asked for, by the keypad's switch.
terminal.textarea.setAttribute('inputmode', 'none');
// Keys typed on the title before the program has loaded wait for it.
terminal.focus();

// WebGL draws box and block characters pixel-exact; the DOM renderer only where it is missing.
try {
  const webgl = new WebglAddon.WebglAddon();
  webgl.onContextLoss(() => webgl.dispose());
  terminal.loadAddon(webgl);
} catch (error) {
  console.warn('WebGL indisponible, rendu DOM :', error);
}

// Key bytes, one piece per key press (or per reply of the terminal), in order. A program that
// waits for them answers within send, before the key's event is over.
const input = [];
let pieceCut = false;
let wake = null;
function resumeProgram() {
  const resume = wake;
  wake = null;
  resume?.();
}
function send(text) {
  waiting = false;
  if (text) input.push(keyBytes(text));
  resumeProgram();
}
// The whole way of a key, from xterm.js's keydown handler through its data and the page to the
// program's wait, run once before a person's first key, with a key that xterm.js ignores and
// data that is empty: the program, woken with no key, reads none and waits again. The browser
// compiles that way's code when it first runs it: the first key's bytes reached the program
// 0.55 ms after its keydown, where later keys' take 0.2 ms.
function warmKeyWay() {
  terminal.textarea.dispatchEvent(new KeyboardEvent('keydown', { key: 'Shift', code: 'ShiftLeft', keyCode: 16 }));
  terminal.input('', true);
}
// What xterm.js hands over goes to the program, or first through the page's route for it
// (the keypad's, while the phone's own keyboard is open).
let route = null;
terminal.onData(data => (route ? route(data) : send(data)));
// A character key goes to the program on its keydown rather than on the keypress that
// xterm.js waits for, so that the answer starts sooner; Enter, Escape, Tab and Backspace
// too, as the bytes xterm.js gives them, without its key handling, whose first run (on the
// first of them, after the character keys) held that key up by half a millisecond. With a
// modifier, a dead key or a touch keyboard's input a key takes xterm.js's own way.
const namedKeys = { Enter: '\r', Escape: '\x1b', Tab: '\t', Backspace: '\x7f' };
terminal.attachCustomKeyEventHandler(event => {
  if (event.type !== 'keydown' || event.ctrlKey || event.altKey || event.metaKey || event.isComposing) return true;
  const bytes = event.key.length === 1 ? event.key : !event.shiftKey && namedKeys[event.key];
  if (!bytes) return true;
  event.preventDefault();
  terminal.input(bytes, true);
  return false;
});

// Resolves once the program waits for a key with none left to read and its last frame is
// on the terminal: what a sequence of keys that looks at the screen between keys waits for.
let waiting = false;
let idlers = [];
function settled() {
  waiting = true;
  const resolved = idlers;
  idlers = [];
  if (resolved.length) terminal.write('', () => { for (const resolve of resolved) resolve(); });
}
function idle() {
  return new Promise(resolve => {
    if (waiting && input.length === 0) terminal.write('', resolve);
    else idlers.push(resolve);
  });
}

// Audio may start only after a user's key or touch. Making the context takes a few
// milliseconds, so it is made once the key's own frame is drawn, or at once by a tone that
// comes first. The frame is asked for as the key comes, before the program answers it: that
// costs the key's first byte some 40 microseconds, but its frame comes a few tenths of a
// millisecond sooner than when xterm.js asks for it after the answer.
let audio = null;
let sounding = null;
let activated = false;
function unlockAudio() {
  if (!audio) audio = new AudioContext();
  if (audio.state === 'suspended') audio.resume();
}
function gesture(event) {
  if (!event.isTrusted) return;  // the page's own warm-up key is not a person's
  activated = true;
  afterFrame(unlockAudio);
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
    // The closing screen stays, without a cursor left under it.
    terminal.write('\x1b[?25l');
    if (status !== 0) fail('erreur interne');
    restart.hidden = false;
    restart.focus();
  }, fail);
}

// Once the title is drawn, the program's glue runs, and its code, compiled since the page's
// head at a low priority, is made ready.
const titleDrawn = new Promise(resolve => terminal.write(titleFrame, () => afterFrame(resolve)));
const glueRun = titleDrawn.then(() => new Promise((resolve, reject) => {
  const glue = document.createElement('script');
  glue.src = 'orbical.js';
  glue.onload = resolve;
  glue.onerror = () => reject(new Error('orbical.js ne se charge pas'));
  document.body.append(glue);
}));
const program = glueRun.then(() => createOrbical({
  page,
  instantiateWasm(imports, receive) {
    window.orbicalCode.then(code => WebAssembly.instantiate(code, imports)).then(receive, fail);
    return {};
  },
}));

program.then(module => {
  restart.addEventListener('click', () => {
    terminal.reset();
    input.length = 0;
    run(module);
  });
  run(module);
}, fail);

// The page and everything it loads are kept for use without a network, from once the title
// is drawn.
if ('serviceWorker' in navigator) {
  titleDrawn.then(() => navigator.serviceWorker.register('sw.js'))
    .catch(error => console.warn('Pas de cache hors ligne :', error));
}

window.orbical = {
  terminal, send, idle, warmKeyWay, endPractice, events, module: program, site: siteTexts, afterFrame,
  routeInput(through) { route = through; },
};

// What stands around the grid, once the title is drawn.
titleDrawn.then(() => import('./phone_page.js')).catch(fail);
