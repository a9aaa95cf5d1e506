// What stands around the grid: the layout, the keypad, "Ma position", the pointing panel and
// the screen-reader mirror, each told after every frame what the screen now shows.
import { startKeypad } from './keypad.js';
import { startLayout } from './layout.js';
import { startMirror } from './mirror.js';
import { startPanel } from './panel.js';
import { startPosition } from './position.js';
import { readScreen, screenKind } from './screen_state.js';

const program = window.orbical;
const { terminal, events } = program;

startLayout(terminal);
const keypad = startKeypad(program);
startPosition(program);
const mirror = startMirror();
events.addEventListener('refusal', () => mirror.refused());

// The figures of one site, satellite, date and offset (none: NaN) as the command line's JSON,
// from the program's own figures library; the text is the page's to free.
function figuresJson(module, query) {
  const text = module._orbical_figures_json(query.longitude, query.latitude, query.satellite,
    query.year, query.month, query.day, query.offset ?? NaN);
  try {
    return module.UTF8ToString(text);
  } finally {
    module._free(text);
  }
}

// The sky view's figures (src/browser/sky_export.cpp), the same way; the list of positions
// goes in as a text in the module's memory. (ccall would wait for the program's run, which
// waits for a key.)
function skyJson(module, q) {
  const list = q.positions.join(',');
  const size = module.lengthBytesUTF8(list) + 1;
  const positions = module._malloc(size);
  module.stringToUTF8(list, positions, size);
  const text = module._orbical_sky_json(q.longitude, q.latitude, q.satellite, positions, q.dayStart, q.now, q.diameter);
  module._free(positions);
  try {
    return module.UTF8ToString(text);
  } finally {
    module._free(text);
  }
}

const module = await program.module;
// The sky view's code is loaded when it is first opened.
async function openSky(site) {
  const [{ openSkyView }, { todaysSatellites }] = await Promise.all([import('./sky_view.js'), import('./sky_satellites.js')]);
  return openSkyView({ site, satellites: todaysSatellites, skyFigures: q => JSON.parse(skyJson(module, q)) });
}
const panel = startPanel({ figuresFor: query => JSON.parse(figuresJson(module, query)), openSky });

// Looked at once the frame is drawn, so that the frame itself waits for none of this.
let pending = false;
function look() {
  pending = false;
  const screen = readScreen(terminal);
  const shown = screenKind(screen);
  keypad.show(shown);
  mirror.show(screen, shown.kind);
  panel.show(shown.kind === 'results' ? program.site() : null);
}
terminal.onWriteParsed(() => {
  if (pending) return;
  pending = true;
  requestAnimationFrame(look);
});
look();

// Once the title waits for its key, a run nobody sees goes through every screen, so that the
// first key of each is answered by code the browser has compiled already.
await program.idle();
if (module._orbical_warm_up() !== 0) console.error('ORBICAL : le tour de préparation s\u2019est arrêté avant la fin');
