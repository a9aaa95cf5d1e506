// What stands around the grid: the layout, the keypad, "Ma position", the pointing panel and
// the screen-reader mirror, each told after every frame what the screen now shows.
import { startKeypad } from './keypad.js';
import { startLayout } from './layout.js';
import { startMirror } from './mirror.js';
import { startPanel } from './panel.js';
import { startPosition } from './position.js';
import { figures, screens } from './program_calls.js';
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
const panel = startPanel({ figuresFor: query => figures(module, query) });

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
