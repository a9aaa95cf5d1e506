// What stands around the grid: the layout, the keypad, "Ma position", the pointing panel and
// the screen-reader mirror, each told after every frame what the screen now shows; and the
// pointing view, the page's own.
import { startKeypad } from './keypad.js';
import { startLayout } from './layout.js';
import { startMirror } from './mirror.js';
import { startPanel } from './panel.js';
import { startPosition } from './position.js';
import { figures, screens, sky } from './program_calls.js';
import { readScreen, screenKind, useScreens } from './screen_state.js';

const program = window.orbical;
const { terminal, events } = program;

startLayout(terminal);
const keypad = startKeypad(program);
startPosition(program);
const mirror = startMirror();
events.addEventListener('refusal', () => mirror.refused());

const module = await program.module;
useScreens(screens(module));
// The pointing view is a module of its own, which a page could load later.
const { addViewButton, onPointing, startPointingView } = await import('./pointing_view.js');
const view = startPointingView(module);
// The sky view, from what the pointing view points at; its code comes when first opened.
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
const panel = startPanel({ figuresFor: query => figures(module, query), openView: site => view.point(site) });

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
