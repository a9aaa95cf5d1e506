// What stands around the grid: the keypad, "Ma position", the pointing panel and the
// screen-reader mirror, each told what the screen now shows once its frame is drawn, so that
// neither a key's way to the program nor the frame waits for any of them; and the pointing
// view and the sky view, the page's own. What the title does not need comes after it: this
// module (the build bundles it with what it imports, and with the panel, its compass and
// sensors, the position and the pointing view, whose code runs once the warm-up is over);
// the sky view's code when it is first opened.
import { startKeypad } from './keypad.js';
import { startMirror } from './mirror.js';
import { figures, screens, sky } from './program_calls.js';
import { readScreen, screenKind, useScreens } from './screen_state.js';

const program = window.orbical;
const { terminal, events, afterFrame } = program;

const keypad = startKeypad(program);
const mirror = startMirror();
events.addEventListener('refusal', () => mirror.refused());
let panel = null;

let pending = false;
function look() {
  pending = false;
  const screen = readScreen(terminal);
  const shown = screenKind(screen);
  keypad.show(shown);
  mirror.show(screen, shown.kind);
  panel?.show(shown.kind === 'results' ? program.site() : null);
}
function lookSoon() {
  if (pending) return;
  pending = true;
  afterFrame(look);
}
terminal.onWriteParsed(lookSoon);

const module = await program.module;
useScreens(screens(module));
lookSoon();

// Once the title waits for its key and is drawn, a run nobody sees goes through every screen,
// so that the first key of each is answered by code the browser has compiled already; the
// figures are asked once, and a key's way to the program's wait run once, for the same
// reason; and the runs' frames are read by a terminal nobody sees (page.js), for xterm.js's
// own code. More such runs follow once the rest is started: the browser optimizes a function
// once it has run a while, and after a single run the first results took 0.3 ms longer than
// the next ones. Each run (about 2 ms, and 3 ms for xterm.js to read its 20 KB of frames,
// after it) has a task of its own, so that a key typed meanwhile waits for one at most. So has
// each step before them, which in one task held the page up for 31-39 ms: the first run with
// the key's way (8-12 ms), the first figures (5 ms), the start of the modules that come after
// the title (10 ms) and that of the views (7-10 ms).
const nextTask = () => new Promise(afterFrame);
const warmUpRuns = 6;
function warmUp() {
  if (module._orbical_warm_up() === 0) return true;
  console.error('ORBICAL : le tour de préparation s\u2019est arrêté avant la fin');
  return false;
}
await program.idle();
await nextTask();
const warm = warmUp();
program.warmKeyWay();
await nextTask();
const figuresFor = query => figures(module, query);
const now = new Date();
figuresFor({ longitude: '6', latitude: '48', satellite: '19.2', date: { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() } });
await nextTask();
const [{ startPanel }, { startPosition }, { addViewButton, onPointing, startPointingView }] =
  await Promise.all([import('./panel.js'), import('./position.js'), import('./pointing_view.js')]);
await nextTask();
startPosition(program);
const view = startPointingView(module);
// The sky view, from what the pointing view points at.
const skyButton = document.createElement('button');
Object.assign(skyButton, { type: 'button', className: 'to-sky', textContent: 'Vue du ciel', disabled: true });
let pointed = null;
onPointing(state => {
  pointed = state.site && state.satellite ? state : null;
  skyButton.disabled = pointed === null;
});
skyButton.addEventListener('click', async () => {
  if (!pointed) return;
  const { openSkyView } = await import('./sky_view.js');
  const { latitude, longitude } = pointed.site;
  openSkyView({ site: { latitude, longitude, satellite: pointed.satellite.position }, skyFigures: q => sky(module, q),
    onClose: () => skyButton.focus() });
});
addViewButton(skyButton);
panel = startPanel({ figuresFor, openView: site => view.point(site) });
lookSoon();
for (let run = 1; warm && run < warmUpRuns; run++) {
  await nextTask();
  if (!warmUp()) break;
}
program.endPractice();
